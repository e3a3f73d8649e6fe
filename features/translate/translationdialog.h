#pragma once

#include <QWidget>

class QButtonGroup;
class QRadioButton;
class QSlider;
class QVBoxLayout;

// The listener's choice of an interpretation channel: close the channel or hear one language, keep or
// switch off the original audio and its volume. Confirming sends the choice through the interpretation
// adapter; confirming or closing reports sigTranslateDialogClose. GUI thread only.
class TranslationDialog : public QWidget
{
    Q_OBJECT
public:
    explicit TranslationDialog(QWidget *parent = nullptr);

    // Reads the adapter's channels and the engine's listening channel again.
    void refresh();
    int chosenLanguageId() const { return m_languageId; }
    bool closesOriginal() const { return m_closeOriginal; }

signals:
    void sigTranslateDialogClose();

private:
    void rebuildChannelRows();
    void chooseChannel(int languageId);
    void chooseOriginal(bool close);
    void applyOriginalRows();
    void onSureClicked();

    QVBoxLayout *m_channelRows;
    QButtonGroup *m_channelGroup;
    QRadioButton *m_closeChannel;
    QRadioButton *m_closeOriginalRow;
    QRadioButton *m_openOriginalRow;
    QSlider *m_volume;
    int m_languageId = -1;
    bool m_closeOriginal = false;
};
