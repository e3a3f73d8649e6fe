/*
 * Shows the user's own meeting room and offers to start it or invite others by link, text or
 * WeChat. The constructor leaves the start and copy buttons disabled under a loading animation
 * until setMeetingNumber delivers the number. setMeetingInfo separately stores the invitation
 * data, which the click handlers pass to dialogs made on first use. Which invitation controls are
 * visible comes either from the cloud configuration or from switches in OvCache, with
 * isPriorityCloudControlConfig deciding between the two.
 */
#include "startmeetingpage.h"

#include "confjoinwechatdialog.h"
#include "legacyhomeresources.h"

#include <cachekeys.h>
#include <confjoindialogs.h>
#include <edition.h>
#include <engineconnect.h>
#include <namedwidget.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The vertical policy is Fixed and the height is capped at 20, so the buttons can grow only
// sideways, up to 150 pixels.
QPushButton *inviteButton(QWidget *parent, const char *name, const char *icon)
{
    auto *button = namedWidget<QPushButton>(parent, name);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMaximumSize(150, 20);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Reads the adaptor's value at each call, so the result can be newer than the m_password stored by
// setMeetingInfo.
QString cachedRoomPassword()
{
    return RookSdkAdaptor::getInstance()->meetingRoomPassword.get();
}
} // namespace

// The page owns the widgets through their Qt parents; deleting Form frees only this set of
// pointers.
struct StartMeetingPage::Form
{
    QLabel *tv_title;
    QLabel *iv_start_img;
    QLabel *tv_start_meeting_tips;
    QLabel *tv_meeting_number;
    QLabel *lb_password;
    QPushButton *bt_start_meeting;
    QWidget *inviteView;
    QPushButton *shareByWechatBtn;
    QPushButton *bt_copy_join;
    QPushButton *bt_copy_text;

    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
};

// Builds the page from top to bottom and sets the texts last, since retranslateUi uses the
// pointers filled in here.
void StartMeetingPage::Form::setupUi(QWidget *page)
{
    page->setObjectName(QStringLiteral("StartMeetingPage"));
    page->resize(704, 485);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *body = namedWidget<QWidget>(page, "widget");
    // Lets a style sheet background be painted on this plain container widget.
    body->setAttribute(Qt::WA_StyledBackground);
    pageLayout->addWidget(body);
    auto *layout = new QVBoxLayout(body);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(20, margins.top(), 20, margins.bottom());

    tv_title = namedWidget<QLabel>(body, "tv_title");
    tv_title->setMinimumHeight(22);
    layout->addWidget(tv_title);
    layout->addItem(new QSpacerItem(20, 44, QSizePolicy::Minimum, QSizePolicy::Preferred));
    iv_start_img = namedWidget<QLabel>(body, "iv_start_img");
    iv_start_img->setFixedSize(250, 157);
    iv_start_img->setAlignment(Qt::AlignCenter);
    layout->addWidget(iv_start_img, 0, Qt::AlignHCenter);
    layout->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Fixed));
    tv_start_meeting_tips = namedWidget<QLabel>(body, "tv_start_meeting_tips");
    tv_start_meeting_tips->setAlignment(Qt::AlignCenter);
    layout->addWidget(tv_start_meeting_tips);
    layout->addItem(new QSpacerItem(20, 2, QSizePolicy::Minimum, QSizePolicy::Fixed));
    tv_meeting_number = namedWidget<QLabel>(body, "tv_meeting_number");
    tv_meeting_number->setFixedHeight(30);
    tv_meeting_number->setAlignment(Qt::AlignCenter);
    layout->addWidget(tv_meeting_number);
    lb_password = namedWidget<QLabel>(body, "lb_password");
    lb_password->setAlignment(Qt::AlignCenter);
    layout->addWidget(lb_password);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    bt_start_meeting = namedWidget<QPushButton>(body, "bt_start_meeting");
    bt_start_meeting->setFixedSize(300, 32);
    bt_start_meeting->setCursor(Qt::PointingHandCursor);
    layout->addWidget(bt_start_meeting, 0, Qt::AlignHCenter);
    layout->addItem(new QSpacerItem(20, 25, QSizePolicy::Minimum, QSizePolicy::Fixed));

    inviteView = namedWidget<QWidget>(body, "inviteView");
    auto *invites = new QHBoxLayout(inviteView);
    invites->setObjectName(QStringLiteral("horizontalLayout"));
    invites->setSpacing(15);
    // This spacer and its twin after the buttons share the spare width, which keeps the group
    // centred even when some buttons are hidden.
    invites->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    shareByWechatBtn = inviteButton(inviteView, "shareByWechatBtn", LegacyHomeResources::copyWeChatIcon);
    bt_copy_join = inviteButton(inviteView, "bt_copy_join", LegacyHomeResources::copyLinkIcon);
    bt_copy_join->setMinimumSize(100, 20);
    bt_copy_text = inviteButton(inviteView, "bt_copy_text", LegacyHomeResources::copyTextIcon);
    bt_copy_text->setMinimumSize(100, 20);
    for (QPushButton *button : {shareByWechatBtn, bt_copy_join, bt_copy_text})
        invites->addWidget(button);
    invites->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(inviteView);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslateUi(page);
}

void StartMeetingPage::Form::retranslateUi(QWidget *page)
{
    page->setWindowTitle(StartMeetingPage::tr("Form"));
    tv_title->setText(StartMeetingPage::tr("发起会议"));
    iv_start_img->setText(QString());
    tv_start_meeting_tips->setText(StartMeetingPage::tr("您的个人专属会议室, 随时邀请他人召开多方视频会议"));
    tv_meeting_number->setText(QString());
    lb_password->setText(StartMeetingPage::tr("已设置入会密码"));
    bt_start_meeting->setText(StartMeetingPage::tr("开始会议"));
    shareByWechatBtn->setText(StartMeetingPage::tr("微信邀请"));
    bt_copy_join->setText(StartMeetingPage::tr("复制入会链接"));
    bt_copy_text->setText(StartMeetingPage::tr("复制邀请文本"));
}

StartMeetingPage::StartMeetingPage(QWidget *parent)
    : BasePagerWidget(parent)
    , ui(new Form)
{
    ui->setupUi(this);
    // Comes after setupUi because onCloudConfigChanged works on the ui widgets. The two keys are
    // the ones that method handles, so a new switch has to be added in both places.
    OvCloudConfigPresenter::instance()->registerInterface(
        this, {QStringLiteral("enableMeetingShare"), QStringLiteral("meetingShareMode")}, this);
    setStyleSheet(loadStyleSheet(QLatin1String(LegacyHomeResources::startMeetingStyleSheet)));
    connect(ui->bt_copy_join, &QPushButton::clicked, this, &StartMeetingPage::onJoinLinkClicked);
    connect(ui->bt_copy_text, &QPushButton::clicked, this, &StartMeetingPage::onJoinTextClicked);
    connect(ui->bt_start_meeting, &QPushButton::clicked, this, &StartMeetingPage::onStartMeetingClicked);
    connect(ui->shareByWechatBtn, &QPushButton::clicked, this, &StartMeetingPage::onJoinWeChatClicked);

    m_loadingLabel = new QLabel(this);
    m_loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    // Centres the 40 pixel label in the 704 by 485 size set by setupUi, which gives 332, 222. The
    // label is in no layout, so nothing here moves it later.
    m_loadingLabel->setGeometry(width() / 2 - 20, height() / 2 - 20, 40, 40);
    // Has no parent, and setMovie does not take ownership, so the destructor deletes it.
    m_loadingMovie = new QMovie(QLatin1String(LegacyHomeResources::loadingAnimation));
    m_loadingMovie->setScaledSize(QSize(40, 40));
    m_loadingLabel->setMovie(m_loadingMovie);
    m_loadingMovie->start();

    // These buttons need the room number or the invitation data; setMeetingNumber enables them
    // again.
    for (QPushButton *button : {ui->bt_start_meeting, ui->bt_copy_join, ui->bt_copy_text})
        button->setEnabled(false);
    applyStoredSwitches(false);

    // Registered before the engine signals are connected, so that their argument types are known
    // to Qt if a call is queued.
    registerRookSdkMetaTypes();
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    connectEngine(adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
                  &StartMeetingPage::onRefreshUIConfigs);
    connectEngine(adaptor, &RookSdkAdaptor::sigUpdateConfConfigJson, this,
                  &StartMeetingPage::updateConfConfigResult);
}

StartMeetingPage::~StartMeetingPage()
{
    delete ui;
    // Withdraws the page from the presenter, so that no later configuration change is delivered to
    // a destroyed object.
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    delete m_loadingMovie;
    // The dialogs are children of the window, not of this page, and would otherwise outlive it.
    // The casts give the list one common type; a dialog that was never opened is null and is
    // skipped.
    for (QWidget *dialog : {static_cast<QWidget *>(m_linkDialog), static_cast<QWidget *>(m_textDialog),
                            static_cast<QWidget *>(m_weChatDialog)}) {
        if (dialog) {
            dialog->close();
            delete dialog;
        }
    }
}

QSet<QWidget *> StartMeetingPage::titleBarWidgets() const
{
    return {ui->tv_title};
}

// Cuts the link at the first ?mt= and drops everything after it too: room/12?mt=a&x=1 becomes
// room/12. A link without that mark comes back unchanged.
QString StartMeetingPage::joinLinkOf(const QString &linkAddress)
{
    const int mark = linkAddress.indexOf(QLatin1String("?mt="));
    return mark < 0 ? linkAddress : linkAddress.left(mark);
}

// Applies the cached switches, where a missing entry counts as true. With stopWhenHidden set, a
// hidden invitation row ends the work early and the WeChat button keeps its state.
void StartMeetingPage::applyStoredSwitches(bool stopWhenHidden)
{
    // The opposite of the check in onCloudConfigChanged, so only one of the two sources sets the
    // visibility at a time.
    if (OvCloudConfigPresenter::instance()->isPriorityCloudControlConfig())
        return;
    OvCache *cache = OvCache::instance();
    ui->inviteView->setVisible(cache->getBool(cacheKeyUiConfigStartMeetingInvite(), true));
    // isHidden tells whether the row itself was switched off. isVisible would also be false while
    // the page is not on screen.
    if (stopWhenHidden && ui->inviteView->isHidden())
        return;
    // In a private build the button stays hidden whatever the cached switch says.
    ui->shareByWechatBtn->setVisible(cache->getBool(cacheKeyUiConfigStartMeetingWx(), true) &&
                                     !isPrivateBuild());
}

void StartMeetingPage::onRefreshUIConfigs()
{
    applyStoredSwitches(true);
}

void StartMeetingPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    if (!OvCloudConfigPresenter::instance()->isPriorityCloudControlConfig())
        return;
    // A key missing from the map leaves its widget as it is. The row is shown only for the exact
    // value true, while the share mode is searched for the copy entry and may hold other text
    // around it.
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        if (it.key() == QLatin1String("enableMeetingShare"))
            ui->inviteView->setVisible(it.value() == QLatin1String("true"));
        else if (it.key() == QLatin1String("meetingShareMode"))
            ui->bt_copy_join->setVisible(it.value().contains(QLatin1String("enableShareMeetingByCOPY")));
    }
}

void StartMeetingPage::refreshPasswordLabel()
{
    ui->lb_password->setText(cachedRoomPassword().isEmpty() ? tr("未设置入会密码") : tr("已设置入会密码"));
}

// Only stores the values; they reach a dialog at the next click on its button. The unnamed second
// argument is ignored.
void StartMeetingPage::setMeetingInfo(const QString &inviterName, const QString &, const QString &linkAddress,
                                      const QString &roomNumber, const QString &password,
                                      const QString &dialNumber, const QString &voiceEntry,
                                      const QString &otherDialNumber)
{
    m_inviterName = inviterName;
    // The adaptor converts the address first and the cut is made on the result, so link and QR
    // code use the same shortened address.
    m_joinLink = joinLinkOf(RookSdkAdaptor::getInstance()->convertUrlToCustomWithCK(linkAddress, false));
    m_roomNumber = roomNumber;
    m_password = password;
    m_dialNumber = dialNumber;
    m_voiceEntry = voiceEntry;
    m_otherDialNumber = otherDialNumber;
}

void StartMeetingPage::setMeetingNumber(const QString &number)
{
    if (m_loadingLabel) {
        m_loadingMovie->stop();
        m_loadingLabel->close();
    }
    for (QPushButton *button : {ui->bt_start_meeting, ui->bt_copy_join, ui->bt_copy_text})
        button->setEnabled(true);
    // The label also serves as the store for the number: onStartMeetingClicked reads its text back
    // and sends it.
    ui->tv_meeting_number->setText(number);
}

void StartMeetingPage::onStartMeetingClicked()
{
    const QString number = ui->tv_meeting_number->text();
    // Set before the signal, so that a directly connected receiver already finds the flag in the
    // cache. The value comes first in this call and the key second.
    OvCache::instance()->set(true, cacheKeyUseMicCameraMuteDefault());
    emit sigMeetingStart(number);
}

void StartMeetingPage::onJoinLinkClicked()
{
    // Creating and connecting happen once. Connecting on each click would send sigJoinLink several
    // times for one close.
    if (!m_linkDialog) {
        m_linkDialog = new ConfJoinLinkDialog(window());
        // The lambda reads m_joinLink when the dialog closes, so a link changed by setMeetingInfo
        // in the meantime is the one sent.
        connect(m_linkDialog, &ConfJoinLinkDialog::sigCloseDialog, this,
                [this] { emit sigJoinLink(m_joinLink); });
    }
    // Set on each click, because the dialog is reused and may still show an earlier link.
    m_linkDialog->setLinkText(m_joinLink);
    m_linkDialog->show();
}

void StartMeetingPage::onJoinTextClicked()
{
    if (!m_textDialog) {
        m_textDialog = new ConfJoinTextDialog(window());
        connect(m_textDialog, &ConfJoinTextDialog::sigCopyText, this, &StartMeetingPage::sigJoinText);
    }
    const QString cached = cachedRoomPassword();
    // The adaptor's password wins over the one from setMeetingInfo: with 1234 stored and 5678 in
    // the adaptor, the text uses 5678. An empty one clears the stored password.
    if (m_password != cached)
        m_password = cached;
    m_textDialog->fillInvitationText(m_inviterName, m_joinLink, m_roomNumber, m_password, m_dialNumber,
                                     m_voiceEntry, m_otherDialNumber);
    m_textDialog->show();
}

void StartMeetingPage::onJoinWeChatClicked()
{
    if (!m_weChatDialog)
        m_weChatDialog = new ConfJoinWechatDialog(window());
    // The QR code carries the same shortened link as the link dialog and is renewed on each click.
    m_weChatDialog->setQrText(m_joinLink);
    m_weChatDialog->show();
}

void StartMeetingPage::updateConfConfigResult(int code)
{
    // Code 0 makes the adaptor fetch the room configuration again; another code is ignored and the
    // page stays as it is.
    if (code == 0)
        RookSdkAdaptor::getInstance()->getMeetingRoomConfig();
}

void StartMeetingPage::setIconSizes()
{
    for (QPushButton *button : {ui->bt_copy_join, ui->bt_copy_text, ui->shareByWechatBtn})
        button->setIconSize(QSize(16, 16));
}

void StartMeetingPage::resizeEvent(QResizeEvent *event)
{
    BasePagerWidget::resizeEvent(event);
    setIconSizes();
}

void StartMeetingPage::showEvent(QShowEvent *event)
{
    BasePagerWidget::showEvent(event);
    // Refreshed on each show, so a password set or removed while the page was hidden is reflected
    // when it returns.
    refreshPasswordLabel();
    setIconSizes();
}

void StartMeetingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    BasePagerWidget::changeEvent(event);
}
