#include "meetingstatewidget.h"
#include "meetingresources.h"

#include <avatorrotataanimationwidget.h>
#include <cachekeys.h>
#include <callcenterwebviewdelegate.h>
#include <errorcodehelper.h>
#include <immanager.h>
#include <imwebenginepage.h>
#include <logging.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovimageview.h>
#include <ovthemeconfig.h>
#include <ovwebview.h>
#include <quickapplication.h>
#include <uidelay.h>

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kCalleeNameWidth = 270;
constexpr int kAvatarSize = 96;
constexpr int kRingMargin = 7;
constexpr int kLoadingSize = 50;

template <typename T> T *statePageChild(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton *callButton(QWidget *parent, const char *name, const QString &text, const char *icon)
{
    auto *button = statePageChild<QPushButton>(parent, name);
    button->setText(text);
    button->setAccessibleName(text);
    QIcon states(QLatin1String(MeetingResources::statePageButtonIcon).arg(QLatin1String(icon)));
    states.addFile(QLatin1String(MeetingResources::statePageButtonHoverIcon).arg(QLatin1String(icon)),
                   QSize(), QIcon::Active);
    states.addFile(QLatin1String(MeetingResources::statePageButtonClickIcon).arg(QLatin1String(icon)),
                   QSize(), QIcon::Selected);
    button->setIcon(states);
    button->setIconSize(QSize(56, 56));
    button->setStyleSheet(QStringLiteral("QPushButton{border:none; font-size:14px; color:white;}"));
    return button;
}

QString labelStyle(int size, int weight, const char *colour)
{
    return QStringLiteral("QLabel{font-size:%1px; font-weight:%2; color:%3;}")
        .arg(size)
        .arg(weight)
        .arg(QLatin1String(colour));
}

} // namespace

MeetingStateWidget::MeetingStateWidget(QWidget *parent)
    : QWidget(parent)
    , m_stack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("MeetingStateWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    buildOutgoingPage();
    buildIncomingPage();
    buildPasswordPage();
    buildCallCenterPage();
    buildWaitingPage();
    buildEndedPage();
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigIMPermissionDidChanged"), -1);
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigIMUnreadCountDidChanged"), -1);
    setPage(None);
}

void MeetingStateWidget::buildOutgoingPage()
{
    auto *page = statePageChild<QWidget>(m_stack, "page_outgoing");
    page->setStyleSheet(QStringLiteral("#page_outgoing{background-color:#101114;}"));
    m_widgetOutgoing = statePageChild<QWidget>(page, "widget_outgoing");
    m_outgoingRing = new AvatorRotataAnimationWidget(page);
    m_outgoingRing->hide();
    m_outgoingAvatar = statePageChild<OvImageView>(m_widgetOutgoing, "iv_outgoing_call");
    m_outgoingAvatar->setFixedSize(kAvatarSize, kAvatarSize);
    m_outgoingAvatar->enableCircleCrop();
    connect(m_outgoingAvatar, &OvImageView::sigImageLoadFinished, this, [this] { onAvatarLoaded(Outgoing); });
    m_outgoingAvatar->installEventFilter(this);
    auto *avatar = m_outgoingAvatar;
    m_outgoingName = statePageChild<QLabel>(m_widgetOutgoing, "tv_outgoing_name");
    m_outgoingName->setStyleSheet(labelStyle(18, 500, "rgba(255, 255, 255, 1)"));
    auto *tips = statePageChild<QLabel>(m_widgetOutgoing, "tv_outgoing_tips");
    tips->setText(tr("正在呼叫..."));
    tips->setStyleSheet(labelStyle(14, 400, "rgba(255, 255, 255, 0.8)"));
    QPushButton *drop = callButton(m_widgetOutgoing, "bt_outgoing_drop", tr("挂断"), "ic_drop_call");
    connect(drop, &QPushButton::clicked, this, &MeetingStateWidget::sigOutgoingHangup);
    auto *column = new QVBoxLayout(m_widgetOutgoing);
    column->addStretch();
    for (QWidget *widget : {static_cast<QWidget *>(avatar), static_cast<QWidget *>(m_outgoingName),
                            static_cast<QWidget *>(tips)})
        column->addWidget(widget, 0, Qt::AlignHCenter);
    column->addStretch();
    column->addWidget(drop, 0, Qt::AlignHCenter);
    column->addSpacing(40);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(m_widgetOutgoing);
    m_stack->addWidget(page);
}

// The video area behind no longer shows anyone once the engine stops drawing; this page covers it with the
// end's reason instead of black cells.
void MeetingStateWidget::buildEndedPage()
{
    auto *page = statePageChild<QWidget>(m_stack, "page_ended");
    page->setStyleSheet(QStringLiteral("#page_ended{background-color:#101114;}"));
    m_endedText = statePageChild<QLabel>(page, "tv_ended_text");
    m_endedText->setStyleSheet(labelStyle(18, 500, "rgba(255, 255, 255, 1)"));
    m_endedText->setAlignment(Qt::AlignCenter);
    m_endedText->setWordWrap(true);
    auto *column = new QVBoxLayout(page);
    column->addStretch();
    column->addWidget(m_endedText);
    column->addStretch();
    m_stack->addWidget(page);
}

void MeetingStateWidget::setEndedText(const QString &text)
{
    m_endedText->setText(text);
    m_endedText->setAccessibleName(text);
}

void MeetingStateWidget::buildIncomingPage()
{
    auto *page = statePageChild<QWidget>(m_stack, "page_incoming");
    page->setStyleSheet(QStringLiteral("#page_incoming{background-color:#101114;}"));
    m_incomingRing = new AvatorRotataAnimationWidget(page);
    m_incomingRing->hide();
    m_incomingAvatar = statePageChild<OvImageView>(page, "incoming_avatar");
    m_incomingAvatar->setFixedSize(kAvatarSize, kAvatarSize);
    m_incomingAvatar->enableCircleCrop();
    connect(m_incomingAvatar, &OvImageView::sigImageLoadFinished, this, [this] { onAvatarLoaded(Incoming); });
    m_incomingAvatar->installEventFilter(this);
    auto *avatar = m_incomingAvatar;
    m_inviteName = statePageChild<QLabel>(page, "tv_invite_name");
    m_inviteName->setStyleSheet(labelStyle(18, 500, "rgba(255, 255, 255, 1)"));
    auto *tips = statePageChild<QLabel>(page, "tv_invite_tips");
    tips->setText(tr("邀请您视频通话..."));
    tips->setStyleSheet(labelStyle(14, 400, "rgba(255, 255, 255, 0.8)"));
    QPushButton *drop = callButton(page, "bt_invite_drop", tr("挂断"), "ic_drop_call");
    QPushButton *accept = callButton(page, "bt_invite_accept", tr("接听"), "ic_incoming_accept_call");
    connect(drop, &QPushButton::clicked, this, &MeetingStateWidget::sigInviateRefuse);
    connect(accept, &QPushButton::clicked, this, &MeetingStateWidget::sigInviateAccept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(drop);
    buttons->addSpacing(80);
    buttons->addWidget(accept);
    buttons->addStretch();
    auto *column = new QVBoxLayout(page);
    column->addStretch();
    for (QWidget *widget :
         {static_cast<QWidget *>(avatar), static_cast<QWidget *>(m_inviteName), static_cast<QWidget *>(tips)})
        column->addWidget(widget, 0, Qt::AlignHCenter);
    column->addStretch();
    column->addLayout(buttons);
    column->addSpacing(40);
    m_stack->addWidget(page);
}

void MeetingStateWidget::buildPasswordPage()
{
    auto *page = statePageChild<QWidget>(m_stack, "page_passwprod");
    page->setStyleSheet(QStringLiteral("QWidget{border: none;background-color: rgb(15, 18, 26);}"));
    auto *box = statePageChild<QWidget>(page, "widget_passwprod");
    m_passwordPrompt = statePageChild<QLabel>(box, "tv_pwd_conent");
    m_passwordPrompt->setText(tr("请输入会议密码"));
    m_passwordPrompt->setStyleSheet(QStringLiteral("QLabel {color: white;}"));
    m_password = statePageChild<QLineEdit>(box, "et_password");
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setFixedWidth(240);
    m_password->setStyleSheet(QStringLiteral("QLineEdit {border: 1px solid rgb(255, 255, 255);border-radius: "
                                             "3px;padding: 2px 4px;color: white;}"));
    m_passwordConfirm = statePageChild<QPushButton>(box, "bt_password_confirm");
    m_passwordConfirm->setText(tr("确定"));
    OvThemeConfig *theme = OvThemeConfig::instance();
    m_passwordConfirm->setStyleSheet(
        QStringLiteral(
            "QPushButton{background-color: %1; font-size:12px; font-weight:400;border: none;"
            "border-radius:3px; color:rgb(255,255,255);} QPushButton:hover {background-color: %2;} "
            "QPushButton:pressed {background-color: %3;}")
            .arg(theme->color(QStringLiteral("B1")).name(), theme->color(QStringLiteral("B2")).name(),
                 theme->color(QStringLiteral("B3")).name()));
    m_passwordConfirm->setFixedSize(240, 32);
    m_passwordTips = statePageChild<QLabel>(box, "tv_password_tips");
    m_passwordTips->setText(tr("密码输入有误, 请重新输入"));
    m_passwordTips->setAlignment(Qt::AlignCenter);
    m_passwordTips->setStyleSheet(QStringLiteral(
        "QLabel{ border: 1px solid rgb(0, 0, 0);border-radius: 3px;background: rgb(0, 0, 0);color: white;}"));
    QFont small = font();
    small.setPixelSize(12);
    for (QWidget *widget :
         {static_cast<QWidget *>(m_passwordPrompt), static_cast<QWidget *>(m_password),
          static_cast<QWidget *>(m_passwordTips), static_cast<QWidget *>(m_passwordConfirm)})
        widget->setFont(small);
    connect(m_password, &QLineEdit::textChanged, this, &MeetingStateWidget::onEtPasswordChanged);
    connect(m_password, &QLineEdit::returnPressed, this, &MeetingStateWidget::onPasswordConfim);
    connect(m_passwordConfirm, &QPushButton::clicked, this, &MeetingStateWidget::onPasswordConfim);
    auto *column = new QVBoxLayout(box);
    column->setSpacing(16);
    column->addWidget(m_passwordPrompt, 0, Qt::AlignHCenter);
    column->addWidget(m_password, 0, Qt::AlignHCenter);
    column->addWidget(m_passwordTips, 0, Qt::AlignHCenter);
    column->addWidget(m_passwordConfirm, 0, Qt::AlignHCenter);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addStretch();
    pageLayout->addWidget(box, 0, Qt::AlignHCenter);
    pageLayout->addStretch();
    m_passwordConfirm->raise();
    m_passwordTips->hide();
    m_stack->addWidget(page);
}

void MeetingStateWidget::buildCallCenterPage()
{
    m_pageCallCenter = statePageChild<QWidget>(m_stack, "page_ccc");
    m_pageCallCenter->setStyleSheet(QStringLiteral("QWidget{background-image: url(%1);}")
                                        .arg(QLatin1String(MeetingResources::callCentreBackground)));
    auto *box = statePageChild<QWidget>(m_pageCallCenter, "widget_ccc");
    m_callCenterLayout = new QVBoxLayout(box);
    m_callCenterLayout->setObjectName(QStringLiteral("verticalLayout_ccc"));
    m_callCenterLayout->setContentsMargins(0, 0, 0, 0);
    auto *pageLayout = new QVBoxLayout(m_pageCallCenter);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(box);
    m_stack->addWidget(m_pageCallCenter);
}

void MeetingStateWidget::buildWaitingPage()
{
    auto *page = statePageChild<QWidget>(m_stack, "page_wait");
    auto *background = statePageChild<QWidget>(page, "wgt_bg");
    m_waitTips = statePageChild<QLabel>(background, "lb_tips");
    m_waitTips->setText(tr("请稍等，主持人稍后邀请您入会"));
    auto *topicRow = new QHBoxLayout;
    auto *topicTips = statePageChild<QLabel>(background, "lb_meeting_topic_tips");
    topicTips->setText(tr("会议主题"));
    m_waitTopic = statePageChild<QLabel>(background, "lb_meeting_topic");
    // Both rows sit centred under the tip, as the rest of the page does.
    topicRow->setSpacing(8);
    topicRow->addStretch();
    topicRow->addWidget(topicTips);
    topicRow->addWidget(m_waitTopic);
    topicRow->addStretch();
    m_waitTimeRow = statePageChild<QWidget>(background, "wgt_time");
    auto *timeRow = new QHBoxLayout(m_waitTimeRow);
    auto *timeTips = statePageChild<QLabel>(m_waitTimeRow, "lb_meeting_time_tips");
    timeTips->setText(tr("会议时间"));
    m_waitTime = statePageChild<QLabel>(m_waitTimeRow, "lb_meeting_time");
    timeRow->setSpacing(8);
    timeRow->addStretch();
    timeRow->addWidget(timeTips);
    timeRow->addWidget(m_waitTime);
    timeRow->addStretch();
    auto *media = statePageChild<QWidget>(background, "wgt_avsetting");
    auto *mediaRow = new QHBoxLayout(media);
    m_audioMuteButton = statePageChild<QPushButton>(media, "audioMuteButton");
    m_audioMuteButton->setAccessibleName(tr("麦克风"));
    m_videoMuteButton = statePageChild<QPushButton>(media, "videoMuteButton");
    m_videoMuteButton->setAccessibleName(tr("摄像头"));
    connect(m_audioMuteButton, &QPushButton::clicked, this, &MeetingStateWidget::onAudioMuteButtonClicked);
    connect(m_videoMuteButton, &QPushButton::clicked, this, &MeetingStateWidget::onVideoMuteButtonClicked);
    mediaRow->addWidget(m_audioMuteButton);
    mediaRow->addWidget(m_videoMuteButton);
    m_imButton = statePageChild<QPushButton>(media, "iMButton");
    m_imButton->setToolTip(tr("聊天"));
    m_imButton->setAccessibleName(tr("聊天"));
    m_imButton->hide();
    connect(m_imButton, &QPushButton::clicked, this, &MeetingStateWidget::onIMButtonClicked);
    mediaRow->addWidget(m_imButton);
    auto *leaveBox = statePageChild<QWidget>(background, "wgt_leave_meeting");
    auto *leave = statePageChild<QPushButton>(leaveBox, "bt_leave_meeting");
    leave->setText(tr("离开会议"));
    connect(leave, &QPushButton::clicked, this, &MeetingStateWidget::on_bt_leave_meeting_clicked);
    auto *leaveRow = new QHBoxLayout(leaveBox);
    leaveRow->addWidget(leave, 0, Qt::AlignHCenter);
    auto *column = new QVBoxLayout(background);
    column->addStretch();
    column->addWidget(m_waitTips, 0, Qt::AlignHCenter);
    column->addLayout(topicRow);
    column->addWidget(m_waitTimeRow);
    column->addWidget(media, 0, Qt::AlignHCenter);
    column->addWidget(leaveBox);
    column->addStretch();
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(background);
    m_badge = new QLabel(page);
    m_badge->setObjectName(QStringLiteral("lb_unread_badge"));
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->hide();
    m_stack->addWidget(page);
}

void MeetingStateWidget::setPage(int page)
{
    if (page < Outgoing || page > Ended)
        return;
    // The ended page follows the waiting room in the stack.
    if (page == Ended)
        m_stack->setCurrentIndex(int(WaitingRoom) + 1);
    else if (page != None)
        m_stack->setCurrentIndex(page == Locked ? int(Password) : page);
    m_page = page;
    placeRings();
    if (page == Password || page == Locked) {
        m_password->clear();
        m_passwordConfirm->setEnabled(true);
        const QString tip =
            page == Password ? tr("密码输入有误，请重新输入") : tr("密码输入错误次数过多，请1分钟后再试");
        m_passwordTips->setText(tip);
        const QFontMetrics metrics(m_passwordTips->font());
        m_passwordTips->setFixedWidth(metrics.horizontalAdvance(tip) + metrics.lineSpacing());
        // The message stays over the button until the user types again: a refusal is read, not timed.
        m_passwordTips->setVisible(!m_firstPasswordDisplay);
        m_passwordConfirm->show();
        m_firstPasswordDisplay = false;
        activateWindow();
        QTimer::singleShot(0, m_password, [this] { m_password->setFocus(); });
    } else if (page == None) {
        m_outgoingRing->stopAnimation();
        m_outgoingRing->hide();
        m_widgetOutgoing->hide();
    } else if (page == Outgoing) {
        m_widgetOutgoing->show();
    } else if (page == CallCenter && m_webLoaded && m_webView) {
        m_webView->show();
    } else if (page == WaitingRoom) {
        setStyleSheet(
            QString::fromUtf8(loadStyleSheet(QLatin1String(MeetingResources::waitingRoomStyleSheet))));
        QSizePolicy policy = m_waitTimeRow->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        m_waitTimeRow->setSizePolicy(policy);
    }
    setVisible(page != None);
}

void MeetingStateWidget::setCallerName(const QString &name)
{
    m_inviteName->setText(name);
}

void MeetingStateWidget::setCallerAvatar(const QString &url, const QString &name)
{
    m_incomingAvatar->setDisplayName(name);
    m_incomingAvatar->setUrl(url);
}

void MeetingStateWidget::setCallerAvatarFallback(const QString &path)
{
    m_incomingAvatar->setFailedPixmap(path);
}

void MeetingStateWidget::setCalleeAvatar(const QString &url, const QString &name)
{
    m_outgoingAvatar->setDisplayName(name);
    m_outgoingAvatar->setUrl(url);
}

void MeetingStateWidget::setCalleeAvatarFallback(const QString &path)
{
    m_outgoingAvatar->setFailedPixmap(path);
}

// Each ring circles its avatar 7 pixels out.
void MeetingStateWidget::placeRings()
{
    const QMargins grow(kRingMargin, kRingMargin, kRingMargin, kRingMargin);
    const auto place = [&grow](AvatorRotataAnimationWidget *ring, OvImageView *avatar) {
        const QPoint topLeft = avatar->mapTo(ring->parentWidget(), QPoint(0, 0));
        ring->setGeometry(QRect(topLeft, avatar->size()).marginsAdded(grow));
    };
    place(m_outgoingRing, m_outgoingAvatar);
    place(m_incomingRing, m_incomingAvatar);
}

void MeetingStateWidget::onAvatarLoaded(int page)
{
    const bool incoming = page == Incoming;
    AvatorRotataAnimationWidget *ring = incoming ? m_incomingRing : m_outgoingRing;
    if (!incoming && m_widgetOutgoing->isHidden()) {
        ring->hide();
        return;
    }
    (incoming ? m_incomingRingShown : m_outgoingRingShown) = true;
    placeRings();
    ring->stackUnder(incoming ? static_cast<QWidget *>(m_incomingAvatar) : m_widgetOutgoing);
    ring->show();
    ring->startAnimation();
}

bool MeetingStateWidget::isRingShown(int page) const
{
    const AvatorRotataAnimationWidget *ring = page == Incoming ? m_incomingRing : m_outgoingRing;
    return ring->isVisibleTo(const_cast<MeetingStateWidget *>(this)) && ring->isRunning();
}

void MeetingStateWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeRings();
    if (!m_outgoingRingShown)
        m_outgoingRing->hide();
    if (!m_incomingRingShown)
        m_incomingRing->hide();
}

// The layouts move an avatar when a name changes; its ring follows.
bool MeetingStateWidget::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_outgoingAvatar || watched == m_incomingAvatar) &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeRings();
    return QWidget::eventFilter(watched, event);
}

void MeetingStateWidget::setCalleeName(const QString &name)
{
    m_outgoingName->setText(
        QFontMetrics(m_outgoingName->font()).elidedText(name, Qt::ElideRight, kCalleeNameWidth));
}

void MeetingStateWidget::onEtPasswordChanged(const QString &text)
{
    if (text.isEmpty())
        return;
    m_passwordTips->hide();
}

void MeetingStateWidget::onPasswordConfim()
{
    if (m_stack->currentIndex() != Password || !isVisible())
        return;
    m_passwordConfirm->setEnabled(false);
    emit sigPasswordConfirm(m_password->text());
}

void MeetingStateWidget::ensureWebView()
{
    if (m_webView)
        return;
    // Made on first use: the web engine starts only when a page is really shown.
    m_webView = new OvWebView(m_pageCallCenter);
    m_bridge = new MeetingStateWidgetBridge(this);
    m_webView->registerWebChannelObject(QStringLiteral("qtBridge"), m_bridge);
    m_webView->hideLoadingView();
    m_webView->setPage(new IMWebEnginePage(
        m_webView, [](const QString &line) { logMessage("UI", 2, "%s", qUtf8Printable(line)); }));
    m_callCenterLayout->addWidget(m_webView);
    m_webView->hide();
    connect(m_webView, &OvWebView::sigLoadStarted, this, [this] { m_webLoaded = false; });
    connect(m_webView, &OvWebView::sigLoadFinished, this, [this] {
        m_webLoaded = true;
        m_webView->show();
    });
}

void MeetingStateWidget::setCallCenterUrl(const QString &url)
{
    ensureWebView();
    m_webView->load(QUrl(url));
}

void MeetingStateWidget::setWaitingRoomInfo(const QVariantMap &info, bool windowModeOne)
{
    m_windowModeOne = windowModeOne;
    if (info.isEmpty())
        return;
    m_audioMuteButton->setVisible(!windowModeOne);
    m_videoMuteButton->setVisible(!windowModeOne);
    on_sigIMPermissionDidChanged(QVariantMap());
    m_waitTimeRow->setVisible(info.contains(QStringLiteral("Time")));
    const QString title = info.value(QStringLiteral("Title")).toString();
    if (!title.isEmpty())
        m_waitTopic->setText(title);
    const QString tip = info.value(QStringLiteral("Tip")).toString();
    if (!tip.isEmpty())
        m_waitTips->setText(
            tip.contains(QLatin1String("SIG")) ? ErrorCodeHelper::instance()->errorDescription(tip) : tip);
    if (info.contains(QStringLiteral("Time"))) {
        const QString time = info.value(QStringLiteral("Time")).toString();
        if (!time.isEmpty())
            m_waitTime->setText(time);
        else if (!info.value(QStringLiteral("scheduledEventId")).toString().isEmpty())
            emit sigLatestMeetingRequested();
    }
    if (info.contains(QStringLiteral("MeetingId")))
        emit sigInstantRoomInfoRequested(info.value(QStringLiteral("MeetingNumber")).toString(),
                                         info.value(QStringLiteral("MeetingId")).toString(),
                                         info.value(QStringLiteral("scheduledEventId")).toString());
}

void MeetingStateWidget::onLatestMeeting(int code, qint64 startTimeMs)
{
    if (code != 0)
        return;
    m_waitTime->setText(
        QDateTime::fromSecsSinceEpoch(startTimeMs / 1000).toString(QStringLiteral("yyyy-MM-dd hh:mm")));
}

void MeetingStateWidget::onMeetingRoomInfoForInstant(int code, const QString &subjectBase64)
{
    if (code != 0) {
        logMessage("UI", 2, "%s, error = %d", "MeetingStateWidget::onMeetingRoomInfoForInstant", code);
        return;
    }
    m_waitTopic->setText(QString::fromUtf8(QByteArray::fromBase64(subjectBase64.toLatin1())));
}

namespace {

void setMuteChecked(QPushButton *button, bool muted)
{
    button->setProperty("isMuteChecked", muted);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

} // namespace

void MeetingStateWidget::setWaitingMicMuted(bool muted)
{
    OvCache::instance()->set(muted, cacheKeyAudioMuteOfWaitingRoom());
    setMuteChecked(m_audioMuteButton, muted);
}

void MeetingStateWidget::setWaitingCameraMuted(bool muted)
{
    OvCache::instance()->set(muted, cacheKeyVideoMuteOfWaitingRoom());
    setMuteChecked(m_videoMuteButton, muted);
}

void MeetingStateWidget::refreshWaitingMediaButtons()
{
    OvCache *cache = OvCache::instance();
    setWaitingMicMuted(cache->getBool(cacheKeyAudioMuteOfWaitingRoom(), false));
    setWaitingCameraMuted(cache->getBool(cacheKeyVideoMuteOfWaitingRoom(), false));
}

void MeetingStateWidget::disableWaitingCamera(bool disable)
{
    if (!disable)
        return;
    m_videoMuteButton->setEnabled(false);
    setWaitingCameraMuted(false);
}

void MeetingStateWidget::onAudioMuteButtonClicked()
{
    const bool muted = OvCache::instance()->getBool(cacheKeyAudioMuteOfWaitingRoom(), false);
    emit sigWaitingMicMuteRequested(!muted);
    setWaitingMicMuted(!muted);
}

void MeetingStateWidget::onVideoMuteButtonClicked()
{
    const bool muted = OvCache::instance()->getBool(cacheKeyVideoMuteOfWaitingRoom(), false);
    emit sigWaitingVideoMuteRequested(!muted);
    setWaitingCameraMuted(!muted);
}

void MeetingStateWidget::on_bt_leave_meeting_clicked()
{
    emit sigLeaveMeeting();
}

bool MeetingStateWidget::event(QEvent *event)
{
    return QuickApplication::dispatchEvent(this, event) || QWidget::event(event);
}

void MeetingStateWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    on_sigIMPermissionDidChanged(QVariantMap());
}

void MeetingStateWidget::onIMButtonClicked()
{
    IMManager::instance()->onChatButtonClicked();
    setUnreadCount(IMManager::instance()->unreadCount());
}

void MeetingStateWidget::on_sigIMPermissionDidChanged(QVariantMap)
{
    const bool allowed =
        IMManager::instance()->enableWaiterChatToHost() &&
        OvCloudConfigPresenter::instance()->value(QStringLiteral("showChat")) == QLatin1String("true");
    m_imButton->setVisible(allowed);
    if (!allowed)
        m_badge->hide();
}

void MeetingStateWidget::on_sigIMUnreadCountDidChanged(int)
{
    if (IMManager::instance()->chatStatus() != 2)
        setUnreadCount(IMManager::instance()->unreadCount());
}

void MeetingStateWidget::setUnreadCount(int count)
{
    if (OvCloudConfigPresenter::instance()->value(QStringLiteral("showChat")) != QLatin1String("true"))
        return;
    if (count <= 0) {
        m_badge->hide();
        return;
    }
    if (count >= 100) {
        m_badge->setText(QString());
        m_badge->setStyleSheet(QString());
        m_badge->setPixmap(QPixmap(QLatin1String(MeetingResources::ellipsisBadge)).scaled(24, 16));
        m_badge->setFixedSize(24, 16);
    } else {
        const QString text = QString::number(count);
        m_badge->setPixmap(QPixmap());
        m_badge->setText(text);
        m_badge->setStyleSheet(
            QStringLiteral("QLabel{font: 12px \"Microsoft YaHei\";background-color:#FF5555;"
                           "border:none;border-radius:8px;color:white;}"));
        m_badge->setContentsMargins(0, 0, 0, 2);
        QFont badgeFont(QStringLiteral("Microsoft YaHei"));
        badgeFont.setPixelSize(12);
        const bool wide = QFontMetrics(badgeFont).horizontalAdvance(text) + 8 > 16;
        m_badge->setFixedSize(wide ? QSize(23, 16) : QSize(16, 16));
    }
    if (m_imButton->isHidden())
        return;
    m_badge->move(m_imButton->mapTo(m_badge->parentWidget(), QPoint(m_imButton->width() - 19, 5)));
    m_badge->show();
}

MeetingStateWidgetBridge::MeetingStateWidgetBridge(MeetingStateWidget *pages)
    : QObject(pages)
    , m_pages(pages)
{}

void MeetingStateWidgetBridge::showLoading()
{
    if (!m_pages->m_loading)
        m_pages->m_loading = new AvatorRotataAnimationWidget(m_pages);
    AvatorRotataAnimationWidget *loading = m_pages->m_loading;
    loading->setGeometry(QRect(QPoint(0, 0), QSize(kLoadingSize, kLoadingSize)));
    loading->move(m_pages->rect().center() - loading->rect().center());
    loading->show();
    loading->raise();
    loading->startAnimation();
}

void MeetingStateWidgetBridge::hideLoading()
{
    logMessage("UI", 2, "MEthod is %s", "MeetingStateWidget::hideLoading");
    if (m_pages->m_loading) {
        m_pages->m_loading->stopAnimation();
        m_pages->m_loading->deleteLater();
        m_pages->m_loading = nullptr;
    }
    if (m_pages->m_webView)
        m_pages->m_webView->show();
}

void MeetingStateWidgetBridge::showWebview()
{
    logMessage("UI", 2, "MEthod is %s", "MeetingStateWidget::showWebview");
    if (m_pages->m_webView)
        m_pages->m_webView->show();
    if (m_pages->m_delegate)
        m_pages->m_delegate->callCenterPageShown();
}

void MeetingStateWidgetBridge::hideWebview()
{
    logMessage("UI", 2, "MEthod is %s", "MeetingStateWidget::hideWebview");
    if (m_pages->m_webView)
        m_pages->m_webView->hide();
    if (m_pages->m_delegate)
        m_pages->m_delegate->callCenterConnected();
}

void MeetingStateWidgetBridge::destroy()
{
    QTimer::singleShot(uiDelayMs(1000), this, [this] {
        logMessage("UI", 2, "MEthod is %s", "MeetingStateWidget::destroy");
        if (m_pages->m_delegate)
            m_pages->m_delegate->callCenterPageClosed();
    });
}

void MeetingStateWidgetBridge::webLog(const QString &log)
{
    const QByteArray text = log.toUtf8();
    logMessage("UI", 2, "MEthod is %s %s", "MeetingStateWidget::webLog", text.constData());
}
