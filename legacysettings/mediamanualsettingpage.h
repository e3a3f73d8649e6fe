#pragma once

#include <ovmediamanualengine.h>
#include <ovmediamanualtype.h>

#include <QPointer>
#include <QWidget>

class MediaManualSettingForm;
class OvComboBox;
class OvDialog;

// The older settings stack's advanced media page: an expert's overrides of the engine's audio processing
// (audio sub-page) and video handling (video sub-page). Each choice is stored as its list index and engine
// value and goes to the engine at once; capture and render take effect at the next start, which the page
// offers, and restoring a sub-page's defaults restarts the client. GUI thread only.
class MediaManualSettingPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int restartDelayMs = 500;

    // The page owns the engine; null: one on the process-wide adaptor.
    explicit MediaManualSettingPage(QWidget *parent = nullptr, OvMediaManualEngine *engine = nullptr);
    ~MediaManualSettingPage() override;

    void showManualPage(OvMediaManualType type);
    OvMediaManualType manualType() const { return m_manualType; }
    void handleEnhanceVoiceAction(bool checked);
    void refreshVoicePrintHint();

signals:
    void mediaManualBack(OvMediaManualType type);

public slots:
    void onComboActivated(int index);
    void on_cb_enhanceVoice_stateChanged(int state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initComboBoxes();
    void fillComboTexts();
    void loadStoredChoices();
    OvComboBox *listBox(int list) const;
    void choose(int list, int index);
    void askRestoreDefaults();
    void onRestoreDefaultsConfirmed(int sign);
    void onEnhanceVoiceConsent(int sign);
    void askReanalyseVoice();
    void onReanalyseVoiceConfirmed(int sign);
    void setVoicePrintHint(bool found);

    MediaManualSettingForm *form;
    OvMediaManualEngine *m_engine;
    OvMediaManualType m_manualType = OvMediaManualAudio;
    QPointer<OvDialog> m_restoreDialog;
    bool m_asking = false;
};
