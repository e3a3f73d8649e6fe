#pragma once

#include "translateitemview.h"

#include <baseframelessdialog.h>

#include <QList>

class QLabel;
class QScrollArea;
class QSlider;
class QVBoxLayout;

// The listener's choice of an interpretation channel: close the channel or hear one language, keep or
// switch off the original audio and its volume. The original-audio rows take clicks only with a channel
// chosen. Confirming sends the choice through the interpretation adapter and reports
// sigTranslateDialogClose; the opener closes the dialog. GUI thread only.
class TranslationDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit TranslationDialog(QWidget *parent = nullptr);

    // Reads the adapter's channels, the engine's listening channel and the original switch again.
    void refresh();
    int chosenLanguageId() const { return m_languageId; }
    bool closesOriginal() const { return m_closeOriginal; }
    QList<TranslateItemView *> channelRows() const { return m_rows; }

public slots:
    void onCheckStateChanged(bool ischecked, TranslateItemView::Area area, int languageId);
    void on_sure_btn_clicked();
    void sliderValueChanged(int value);

signals:
    void sigTranslateDialogClose();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void rebuildChannelRows();
    void setOriginalRowsDisabled(bool disabled);
    void checkOriginal(bool close);
    void showVolumeControls();
    void fitChannelRows();

    TranslateItemView *m_closeTranslate = nullptr;
    TranslateItemView *m_closeOriginalRow = nullptr;
    TranslateItemView *m_openOriginalRow = nullptr;
    QScrollArea *m_areaScroll = nullptr;
    QVBoxLayout *m_areaLayout = nullptr;
    QLabel *m_voiceSmall = nullptr;
    QLabel *m_voiceBig = nullptr;
    QSlider *m_slider = nullptr;
    QList<TranslateItemView *> m_rows;
    int m_languageId = -1;
    bool m_closeOriginal = false;
};
