#pragma once

#include <ovbasepagerwidget.h>
#include <ovcloudconfiginterface.h>

#include <QMap>

class ImageButton;
class OvBubbleWidget;
class OvSettingsPresenter;

namespace Ui {
class OvCommonSettingsPage;
}

// The height of the share section for the rows it shows: in a meeting it holds the two boxes only; English
// texts need more room than Chinese ones.
int commonShareSectionHeight(int mode, bool english, bool separateWindowPermitted, bool separateWindowOn);

// The general page of the settings window: call, face, sharing, language and energy-saving choices. Each
// choice takes effect when it is made: it goes to the engine, the settings store, the meeting windows' named
// events or the face manager, and every showing reads the stored choices again. GUI thread only.
class OvCommonSettingsPage : public OvBasePagerWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    // mode 1: signed in, 2: in a meeting.
    OvCommonSettingsPage(int mode, QWidget *parent, OvSettingsPresenter *settingsPresenter);
    ~OvCommonSettingsPage() override;

    void onPageCommand(int) override {}
    void onCloudConfigChanged(QMap<QString, QString> config) override;

public slots:
    void on_cb_no_disturb_in_call_stateChanged(int state);
    void on_cb_recall_stateChanged(int state);
    void on_cb_hostMeeting_noDisturb_stateChanged(int state);
    void on_cb_enter_sound_stateChanged(int state);
    void on_cb_showSpeakerName_stateChanged(int state);
    void on_cb_alwaysShowToolbar_stateChanged(int state);
    void onSelectLange(const QString &text, int index);
    void onClientConfigCallback();
    void on_sigLowPerfMode(bool isLowPerfMode);
    void onFaceAuthChanged(bool enable);
    void onEBChanged(bool enable);

protected:
    bool event(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectStateSlots();
    void connectClickHandlers();
    void loadLang();
    void setupFace();
    void setupShareSection();
    void applyShareHeight();
    void applyCaptureAudio();
    void applyLowPerfModeLater();
    void installTip(ImageButton *button, OvBubbleWidget *&bubble, const char *text, bool releaseOnLeave);

    bool alwaysShowToolbar = true;
    Ui::OvCommonSettingsPage *ui;
    int faceMode = -1;
    OvBubbleWidget *dualTipBubble = nullptr;
    OvBubbleWidget *multiWindowTipBubble = nullptr;
    OvBubbleWidget *lowPerfTipBubble = nullptr;
    int m_mode;
    OvSettingsPresenter *presenter;
    QMap<QString, QString> languages;
    bool shareHandlersConnected = false;
};
