/*
 * Builds, shows and retires modal prompts, with one slot per kind. A request builds the prompt
 * from a text table if its slot is empty, then runs it. Button presses and title-bar closes return
 * through signals bound to the kind and go on to the callback or, when the user agrees to end a
 * conflicting meeting, to the adaptor. An answer then disposes of the prompt and empties its slot,
 * except for the host-broadcast kind, which is hidden and shown again.
 */
#include "dialogfactory.h"

#include <applanguage.h>
#include <guithread.h>
#include <logging.h>
#include <modalrun.h>
#include <ovdialog.h>
#include <rooksdkadaptor.h>

#include <QPointer>
#include <QTimer>

namespace {

struct PromptButton
{
    const char *text;
    int styleKind; // 0 neutral, 1 theme, 2 red
};

struct PromptForm
{
    const char *heading;
    const char *body;
    QVector<PromptButton> buttons;
    int height; // 0: natural
};

constexpr int kHostRequestCountdownSeconds = 10;
// Must equal the length of m_dialogs in the header, since a kind is used directly as the index
// into it.
constexpr int kPromptKinds = 8;

bool isEnglish()
{
    const QString language = currentAppLanguage();
    return language == QLatin1String("en_US") || language == QLatin1String("en-US");
}

// Picks texts, buttons and height by kind. The strings are only marked for translation here and go
// through tr() in buildPrompt, so a new one needs the mark too. A kind without its own case gets
// the microphone text.
PromptForm promptForm(int kind, const QVariantMap &params)
{
    const char *cancel = QT_TRANSLATE_NOOP("DialogFactory", "取消");
    const char *toSettings = QT_TRANSLATE_NOOP("DialogFactory", "前往设置");
    switch (kind) {
    case HowlingDetected:
        return {
            QT_TRANSLATE_NOOP("DialogFactory", "检测到当前环境存在回声"),
            QT_TRANSLATE_NOOP("DialogFactory",
                              "可能您离终端太近，麦克风和扬声器已自动关闭，请调整音量键或点击按钮开启声音。"),
            {{cancel, 0}, {QT_TRANSLATE_NOOP("DialogFactory", "开启声音"), 1}},
            isEnglish() ? 220 : 189};
    case CameraRequiredOnJoin:
        return {QT_TRANSLATE_NOOP("DialogFactory", "入会提醒"),
                QT_TRANSLATE_NOOP("DialogFactory", "主持人已禁止关闭摄像头入会，请开启摄像头"),
                {{cancel, 0}, {QT_TRANSLATE_NOOP("DialogFactory", "开启摄像头"), 1}},
                0};
    case HostBroadcastRequired:
        // A missing isHost reads as false, which gives the one-button form that tells the user to
        // wait.
        if (params.value(QStringLiteral("isHost")).toBool())
            return {nullptr,
                    QT_TRANSLATE_NOOP("DialogFactory",
                                      "会议室已设置\"需要主持人广播才能收看内容共享\"，请打开会控进行设置"),
                    {{cancel, 0}, {QT_TRANSLATE_NOOP("DialogFactory", "去设置"), 1}},
                    176};
        return {nullptr,
                QT_TRANSLATE_NOOP("DialogFactory",
                                  "会议室已设置\"需要主持人广播才能收看内容共享\"，请等待主持人指定内容共享"),
                {{QT_TRANSLATE_NOOP("DialogFactory", "知道了"), 1}},
                176};
    case HostRequestsCamera:
        return {nullptr,
                QT_TRANSLATE_NOOP("DialogFactory", "主持人请求开启您的摄像头，是否马上开启?"),
                {{QT_TRANSLATE_NOOP("DialogFactory", "保持关闭"), 0},
                 {QT_TRANSLATE_NOOP("DialogFactory", "同意开启"), 1}},
                160};
    case MeetingNotStarted:
        return {QT_TRANSLATE_NOOP("DialogFactory", "会议未开始"),
                QT_TRANSLATE_NOOP("DialogFactory", "主持人有另一场会议正在进行，请等待主持人开始会议后加入"),
                {{QT_TRANSLATE_NOOP("DialogFactory", "知道了"), 1}},
                0};
    case ConflictMeeting:
        return {QT_TRANSLATE_NOOP("DialogFactory", "会议号："),
                QT_TRANSLATE_NOOP("DialogFactory", "会议主题："),
                {{cancel, 0}, {QT_TRANSLATE_NOOP("DialogFactory", "确定"), 1}},
                0};
    case CameraPermission:
        return {
            QT_TRANSLATE_NOOP("DialogFactory", "允许访问您的摄像头"),
            QT_TRANSLATE_NOOP("DialogFactory",
                              "当您入会前预览本地画面，在会议中开启摄像头，使用虚拟背景、美颜时，需要开启视频"
                              "权限；如果您未授权视频权限，则无法使用上述功能"),
            {{cancel, 0}, {toSettings, 1}},
            200};
    default:
        return {QT_TRANSLATE_NOOP("DialogFactory", "允许访问您的麦克风"),
                QT_TRANSLATE_NOOP(
                    "DialogFactory",
                    "当您在会议中开启麦克风时，需要开启麦克风权限；如果您未授权麦克风权限，您在会议中"
                    "的发言将无法被其他参会人听见"),
                {{cancel, 0}, {toSettings, 1}},
                isEnglish() ? 236 : 216};
    }
}

// Kinds whose title-bar close is reported; the others are only hidden by it.
bool reportsClose(int kind)
{
    return kind == CameraRequiredOnJoin || kind == MeetingNotStarted || kind == ConflictMeeting;
}

} // namespace

DialogFactory::DialogFactory(IDialogCallback *callback, RookSdkAdaptor *adaptor)
    : m_callback(callback)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{}

DialogFactory::~DialogFactory()
{
    for (int kind = 0; kind < kPromptKinds; ++kind)
        dispose(kind);
}

OvDialog *DialogFactory::dialog(DialogStyle style) const
{
    return style >= 0 && style < kPromptKinds ? m_dialogs[style] : nullptr;
}

void DialogFactory::showDialog(DialogStyle style, QWidget *parent)
{
    showDialogWithParams(style, parent, QVariantMap());
}

void DialogFactory::showDialogWithParams(DialogStyle style, QWidget *parent, const QVariantMap &params)
{
    mustBeOnGuiThread("DialogFactory::showDialogWithParams");
    const int kind = style;
    if (kind < 0 || kind >= kPromptKinds)
        return;
    // The params count only while building: a prompt still in its slot is shown again with its
    // first texts, host role and meeting id.
    if (!m_dialogs[kind])
        m_dialogs[kind] = buildPrompt(kind, params);

    OvDialog *prompt = m_dialogs[kind];
    // Changing window flags hides a visible widget in Qt, so this has to happen before the prompt
    // is run.
    if (kind == HowlingDetected && !parent)
        prompt->setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint |
                               Qt::WindowStaysOnTopHint);
    if (kind == HostBroadcastRequired) {
        prompt->setWindowFlag(Qt::WindowStaysOnTopHint);
        prompt->raise();
        prompt->setFixedHeight(176);
    }
    if (kind == CameraPermission) {
        // The parent may be destroyed before the timer fires; the guarded pointer then yields
        // null. Using this as the context drops the call if the factory goes first, and runPrompt
        // checks the slot again in case the prompt was disposed of meanwhile.
        QPointer<QWidget> target(parent);
        QTimer::singleShot(0, this, [this, target] { runPrompt(CameraPermission, target); });
        return;
    }
    runPrompt(kind, parent);
}

OvDialog *DialogFactory::buildPrompt(int kind, const QVariantMap &params)
{
    const PromptForm form = promptForm(kind, params);
    const bool hostForm = params.value(QStringLiteral("isHost")).toBool();
    // The engine needs the id after the request returned: the prompt keeps its own copy.
    const QByteArray meetingId = params.value(QStringLiteral("meetingid")).toString().toLocal8Bit();
    auto *prompt = new OvDialog(kind == ConflictMeeting ? 2 : 0, 0, nullptr);
    prompt->setObjectName(QStringLiteral("DialogFactory_%1").arg(kind));
    QString heading = form.heading ? tr(form.heading) : QString();
    QString body = tr(form.body);
    if (kind == ConflictMeeting) {
        // With number 123 the heading becomes 会议号：123; the meeting's title is added to the body
        // the same way.
        heading += params.value(QStringLiteral("number")).toString();
        body += params.value(QStringLiteral("title")).toString();
    }
    if (kind == CameraRequiredOnJoin)
        prompt->setWindowTitle(tr("提示"));
    prompt->setSubTitle(heading);
    prompt->setMessage(body);
    for (const PromptButton &button : form.buttons) {
        // The host's camera request answers "keep off" by itself when its countdown runs out.
        const bool countdown = kind == HostRequestsCamera && button.styleKind == 0;
        prompt->addButton(countdown ? tr(button.text) + QStringLiteral("(%1s)") : tr(button.text),
                          button.styleKind, countdown ? kHostRequestCountdownSeconds : 0,
                          countdown ? 110 : 0);
    }
    if (form.height > 0)
        prompt->setFixedHeight(form.height);
    // Host role and meeting id are captured by value, as params belongs to the caller and may be
    // gone when a button is pressed.
    connect(prompt, &OvDialog::clickedButton, this, [this, kind, hostForm, meetingId](int sign) {
        onPromptClicked(kind, hostForm, meetingId, sign);
    });
    connect(prompt, &OvDialog::sigCloseAction, this, [this, kind] { onPromptClosed(kind); });
    return prompt;
}

void DialogFactory::runPrompt(int kind, QWidget *parent)
{
    OvDialog *prompt = m_dialogs[kind];
    if (!prompt)
        return;
    logMessage("UI", 2, "%s enter", "OvDialog::showCenter");
    prompt->raise();
    prompt->adjustSize();
    prompt->moveToCenter(parent);
    prompt->setWindowModality(Qt::ApplicationModal);
    // The answer arrives through the button and close signals; the prompt may be gone afterwards.
    ModalRun::exec(prompt);
    logMessage("UI", 2, "%s end", "OvDialog::showCenter");
}

// Routes a press by kind. The host-broadcast prompt is only hidden, and tells the callback just
// when a host answers with sign 1. For a conflicting meeting, sign 1 ends the other meeting
// through the adaptor without telling the callback; other signs are reported. The remaining kinds
// pass their sign on unchanged.
void DialogFactory::onPromptClicked(int kind, bool hostForm, const QByteArray &meetingId, int sign)
{
    switch (kind) {
    case HostBroadcastRequired:
        m_dialogs[kind]->hide();
        if (hostForm && sign == 1)
            m_callback->onDialogClicked(HostBroadcastRequired, 1);
        return;
    case MeetingNotStarted:
        m_dialogs[kind]->close();
        m_callback->onDialogClicked(MeetingNotStarted, sign);
        break;
    case ConflictMeeting:
        if (sign == 1)
            m_adaptor->endConlictMeeting(meetingId.constData());
        else
            m_callback->onDialogClicked(ConflictMeeting, sign);
        break;
    default:
        m_callback->onDialogClicked(DialogStyle(kind), sign);
        break;
    }
    // The callback may already have closed this kind through closeDialog; dispose then finds an
    // empty slot and does nothing.
    dispose(kind);
}

// Kinds that match neither branch keep their prompt, so isDialogOpen stays true for them after a
// title-bar close.
void DialogFactory::onPromptClosed(int kind)
{
    if (reportsClose(kind)) {
        m_callback->onDialogClose(DialogStyle(kind));
        dispose(kind);
    } else if (kind == HowlingDetected) {
        // A closed echo prompt must not count as open, or no later echo would be shown.
        dispose(kind);
    }
}

void DialogFactory::closeDialog(DialogStyle style)
{
    if (style == HowlingDetected || style == HostBroadcastRequired)
        dispose(style);
}

void DialogFactory::hideDialog(DialogStyle style)
{
    if (style == HostRequestsCamera && m_dialogs[style])
        m_dialogs[style]->hide();
}

bool DialogFactory::isDialogOpen(DialogStyle style) const
{
    return dialog(style) != nullptr;
}

// Retires a prompt in an order that matters. The slot is emptied first, so a nested call finds
// nothing to do. The connections to the factory are cut before close(), so this closing is not
// reported as the user's. Deletion is deferred, because the call can come from one of the prompt's
// own signals, with its modal run still on the stack.
void DialogFactory::dispose(int kind)
{
    OvDialog *prompt = m_dialogs[kind];
    if (!prompt)
        return;
    m_dialogs[kind] = nullptr;
    prompt->disconnect(this);
    prompt->close();
    prompt->deleteLater();
}
