#pragma once

#include "recentmeetinginfo.h"

#include <baseframelesswidget.h>
#include <idialogcallback.h>
#include <ovcloudconfiginterface.h>

#include <QList>
#include <QPointer>
#include <QVector>

class BaseLineEdit;
class DialogFactory;
class ISystemSettingsOpener;
class ImageButton;
class OvBubbleWidget;
class OvDialog;
class OvJoinMeetingEngine;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class RecentMeetingPopup;
struct OvCallRecord;

// The join window: a meeting number with a drop-down of recent numbers, the display name checked against
// the enterprise's character rule, the local camera preview with camera and microphone switches, and the
// join request with those choices. The first join from a changed camera or microphone offers, once per
// user, to keep them as defaults. Engine data comes through OvJoinMeetingEngine and the slots; GUI thread.
class OvHomeWidget_JoinMeeting : public BaseFramelessWidget,
                                 public IDialogCallback,
                                 public OvCloudConfigInterface
{
    Q_OBJECT
public:
    OvHomeWidget_JoinMeeting(QWidget *parent, bool cameraOff, bool microphoneOff);
    ~OvHomeWidget_JoinMeeting() override;

    // Given once by the presenter before the first show; not owned.
    void setEngine(OvJoinMeetingEngine *engine);
    // Where "前往设置" of the camera-permission prompt goes; the logging opener when none is given.
    static void setSystemSettingsOpener(ISystemSettingsOpener *opener);

    void resetMuteFlags(bool cameraOff, bool microphoneOff);
    void setDefaultJoinPromptVisible(bool visible);
    void closeJoinWindow();
    void setDisplayName(const QString &name);

    QString filterText() const { return m_filterText; }
    bool isCameraOff() const { return m_cameraOff; }
    bool isMicrophoneOff() const { return m_microphoneOff; }
    const QVector<RecentMeetingInfo> &history() const { return m_history; }
    RecentMeetingPopup *historyPopup() const;
    OvDialog *defaultJoinPrompt() const;
    OvBubbleWidget *cameraTooltip() const;
    OvBubbleWidget *microphoneTooltip() const;
    QWidget *previewCell() const { return m_previewCell; }

    void onCloudConfigChanged(QMap<QString, QString> config) override;
    void onDialogClose(DialogStyle style) override;
    void onDialogClicked(DialogStyle style, int sign) override;

signals:
    void sigMeetingStart(const QString &callNumber, const QString &name, const QString &sceduleEventId,
                         bool videoMute, bool audioMute);
    void sigOpenAIVideoSetting();

public slots:
    void textChanged(const QString &text);
    void onJoinButtonClicked();
    void onCallHistoryCallback(const QList<OvCallRecord> &records);
    // The client configuration hides the name row when the name is locked or may not be changed.
    void setNameRowHidden(bool hidden);
    // A local device failed: devType 0 is the camera; error 1 none found, 2 access refused, 3 busy.
    void onDeviceError(int devType, int ordinal, int error);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void setupLineEdits();
    void setupPreview();
    void setupButtons();

    void numberTextChanget(const QString &text);
    void nameTextChanged(const QString &text);
    void handleAllHistoryList();
    void toggleHistoryPopup();
    void showHistoryPopup(RecentMeetingRows rows);
    void closeHistoryPopup();
    void showNameError(const QString &text);
    void clearNameError();
    void showDefaultJoinPrompt();
    void continueJoin(bool saveDefaults);
    void closePrompt();
    void emitJoin(const QString &number, const QString &name);

    void startCameraPreview();
    void stopCameraPreview();
    void updatePreviewInfo();
    void updateAudioButton();
    void updateVideoButton();
    void onCameraClicked();
    void onMicrophoneClicked();
    void showTooltip(bool camera);
    void closeTooltip(bool camera);
    void placePreviewCell();

    QString ownRoomNumber() const;

    QString m_filterText;
    QString m_fullName;
    QHBoxLayout *m_previewLayout = nullptr;
    QWidget *m_previewCell = nullptr;
    QPointer<OvDialog> m_prompt;
    QPointer<OvBubbleWidget> m_cameraTip;
    QPointer<OvBubbleWidget> m_microphoneTip;
    QPointer<RecentMeetingPopup> m_popup;
    QVector<RecentMeetingInfo> m_history;
    bool m_microphoneOff;
    bool m_cameraOff;
    bool m_nameRowHidden = false;
    DialogFactory *m_promptFactory = nullptr;
    OvJoinMeetingEngine *m_engine = nullptr;

    QWidget *m_titleBar = nullptr;
    ImageButton *m_close = nullptr;
    QWidget *m_main = nullptr;
    QLabel *m_title = nullptr;
    QFrame *m_numberFrame = nullptr;
    QLabel *m_numberLabel = nullptr;
    BaseLineEdit *m_number = nullptr;
    QFrame *m_nameFrame = nullptr;
    QLabel *m_nameLabel = nullptr;
    BaseLineEdit *m_name = nullptr;
    QLabel *m_error = nullptr;
    QSpacerItem *m_errorSpacer = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QWidget *m_render = nullptr;
    QPushButton *m_audio = nullptr;
    QPushButton *m_video = nullptr;
    QPushButton *m_beauty = nullptr;
    QPushButton *m_join = nullptr;
};
