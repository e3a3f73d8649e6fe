#pragma once

#include "ovmediamanualengine.h"
#include "ovmediamanualtype.h"

#include <QWidget>

class OvBubbleWidget;
class OvDialog;
class OvLineEditDropBox;

namespace Ui {
class OvMediaManualSettingPage;
}

// The settings window's advanced media page: an expert's overrides of the engine's audio processing (audio
// section) and video handling (video section). Each choice is stored as its list index and its engine value
// and goes to the engine at once; the capture and render methods take effect at the next start, which the
// page offers, and restoring a section's defaults restarts the client. GUI thread only.
class OvMediaManualSettingPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int restartDelayMs = 500;

    // The page owns the engine.
    OvMediaManualSettingPage(QWidget *parent, OvMediaManualEngine *engine);
    ~OvMediaManualSettingPage() override;

    void showManualPage(int type);
    OvMediaManualType manualType() const { return OvMediaManualType(m_manualType); }

signals:
    void mediaManualBack(OvMediaManualType type);

public slots:
    void onComboActivated(const QString &data, int index);
    void on_cb_enhanceVoice_stateChanged(int state);
    void _handleRestoreLinkActived(const QString &link);
    void onClientConfigCallback();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override {}
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fillChoiceLists();
    void loadChoices();
    void applyUiCustomization();
    void setNoticeText(bool audio);
    void choose(int list, int index);
    void onRestoreConfirmed(int sign);
    void onDeclarationAnswered(int sign);
    void onReparseConfirmed(int sign);
    void closeDialog(OvDialog *&dialog);
    void handleEnhanceVoiceAction(bool on);
    void refreshVoicePrintLabel();
    void showInfoBubble();
    void hideInfoBubble();
    OvLineEditDropBox *listBox(int list) const;

    int m_manualType = OvMediaManualAudio;
    OvDialog *restoreDialog = nullptr;
    OvDialog *declarationDialog = nullptr;
    OvDialog *reparseDialog = nullptr;
    OvBubbleWidget *infoBubble = nullptr;
    Ui::OvMediaManualSettingPage *ui;
    OvMediaManualEngine *m_engine;
    bool infoHoverInstalled = false;
};
