#pragma once

#include "meetingsettingspresenter.h"
#include "ovcloudconfiginterface.h"

#include <QWidget>

class MeetingSettingsHandler;
class OvFECCDialog;
class QToolButton;
struct OvViewConfig;
struct RemoteCameraTarget;
namespace Translate {
struct TranlationSource;
}

// The meeting's "more" menu: a column of nine entries above the toolbar's "更多" button. Most entries close
// the menu and emit a signal for the meeting window; the request to speak goes to the engine, the camera
// entry opens the far-end camera dialog. Tells the toolbar on the bus when it shows or hides, so the bar
// stays up under it. GUI thread only.
class MeetingSettings : public QWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    // Entry indexes, as setButtonVisible and setButtonEnabled take them.
    enum Entry {
        EntrySetting = 0,
        EntryKeyboard = 1,
        EntryRemoteCamera = 2,
        EntryAnnotation = 3,
        EntryFace = 4,
        EntryTranslate = 5,
        EntryModifyName = 6,
        EntryApplySpeak = 7,
        EntryAiVideo = 8,
    };

    MeetingSettings(QWidget *parent, MeetingSettingsHandler *handler, RookSdkAdaptor *adaptor = nullptr);
    ~MeetingSettings() override;

    void popUp(QWidget *anchor);
    void setButtonVisible(int index, bool visible);
    void setButtonEnabled(int index, bool enabled);
    // The earlier name of setButtonEnabled, kept for the meeting window's callers.
    void setItemEnabled(int index, bool enabled) { setButtonEnabled(index, enabled); }
    void setApplyMode(bool applyNext);
    // Whether the conference management disabled far-end camera control.
    void setConfMgmtInfo(bool feccIsDisabled);
    void applyViewConfig(const OvViewConfig &config);
    void onCloudConfigChanged(QMap<QString, QString> config) override;

    QToolButton *entry(int index) const;
    OvFECCDialog *cameraDialog() const { return m_cameraDialog; }

    enum TranslateEntryState { TranslateEntryHidden, TranslateEntryEnabled, TranslateEntryDisabled };
    // An interpreter sees the interpretation entry disabled; listeners see it while channels exist.
    static TranslateEntryState translateEntryState(const Translate::TranlationSource &source,
                                                   const QString &localCallUri);
    // The height that fits n visible entries with the given layout spacing and vertical margins.
    static int fittedHeight(int visibleEntries, int spacing, int topMargin, int bottomMargin);

signals:
    void pushAudioSet();
    void pushkeyboard();
    void pushFaceOptions();
    void pushAnnotation();
    void sigSendApplySpeakingRequest(bool isSpeak);
    void pushTranslate();
    void sigShowModifyDialog();
    void popAiVideoWidget();

public slots:
    void on_sigToolBarClickEvent(int type);
    void on_sigStreamChanged(bool noUsed);
    void on_sigMeetingwindowHideView(bool noUsed);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    // Moves the menu onto its window's overlay above native video, when the window has one.
    void standAboveVideo();
    void toggleApplySpeaking();
    void toggleRemoteCamera();
    void toggleCameraControl();
    void resetCameraEntry();
    void updateTranslateEntry();
    RemoteCameraTarget cameraTarget() const;
    void publishCapability(const RemoteCameraTarget &target);

    MeetingSettingsPresenter m_presenter;
    QToolButton *m_entries[9] = {};
    bool m_applyNext = true;
    bool m_remoteControlMode = false;
    bool m_cameraDialogShown = false;
    bool m_cameraControlDisabled = false;
    MeetingSettingsHandler *m_handler;
    OvFECCDialog *m_cameraDialog = nullptr;
};
