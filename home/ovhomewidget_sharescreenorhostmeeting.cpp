/*
 * Asks for a meeting or terminal number and, depending on m_hostMode, starts screen sharing or
 * opens a hosting window. Typing drives textChanged, which switches the confirm button, removes an
 * old warning and filters the call history into a list under the field. Confirming sends a signal;
 * the outcome returns through onCallError for sharing or onHostMeetingUrl for hosting, and either
 * one is acted on only while a request is pending. m_filterText holds the last text handled and is
 * also read by the list's delegate. The close button only hides the window, and the next show
 * clears the field.
 */
#include "ovhomewidget_sharescreenorhostmeeting.h"

#include "meetingentryresources.h"
#include "ovhomewidget.h"
#include "recentmeetingpopup.h"

#include <appnametitle.h>
#include <baselineedit.h>
#include <comperewindow.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovcloudconfigpresenter.h>
#include <ovframelessdefs.h>
#include <ovthemeconfig.h>
#include <rooksdkqtrecords.h>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int shareWindowWidth = 438;
constexpr int shareWindowHeight = 241;
constexpr int shareWindowWarnedHeight = 261;
// The two styles differ only in opacity: 192 of 255 while the field is empty, fully opaque once it
// holds text.
const char shareEmptyFieldStyle[] = " border:none; color:rgba(20, 30, 49, 192); font: 14px";
const char shareFilledFieldStyle[] = " border:none; color:rgb(20, 30, 49); font: 14px";

} // namespace

OvHomeWidget_ShareScreenOrHostMeeting::OvHomeWidget_ShareScreenOrHostMeeting(QWidget *parent, bool hostMode)
    : BaseFramelessWidget(parent)
    , m_hostMode(hostMode)
{
    // Registered by name so that these types can also travel through queued signal connections.
    qRegisterMetaType<RecentMeetingInfo>("RecentMeetingInfo");
    qRegisterMetaType<ShareScreenParam::OvMeetingStartType>("ShareScreenParam::OvMeetingStartType");
    // Has to run before the lines below, which use the widgets it creates. It also clears the
    // field, and does so before textChanged is connected.
    setupUi();
    AppNameTitle::follow(this);
    setTitleBar(m_titleBar, false);
    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QString::fromLatin1(MeetingEntryResources::shareOrHostStyleSheet))));
    m_close->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    m_number->setStyleSheet(QString::fromLatin1(shareEmptyFieldStyle));
    m_number->setClearButtonMargin(9);
    m_number->useSvgClearIcons();
    m_number->setClearButtonSize(QSize(20, 20));
    connect(m_number, &QLineEdit::textChanged, this, &OvHomeWidget_ShareScreenOrHostMeeting::textChanged);
    // Enter and the confirm button share one slot. Enter still works while the button is disabled,
    // so the slot itself has to reject an empty field.
    connect(m_number, &QLineEdit::returnPressed, this,
            &OvHomeWidget_ShareScreenOrHostMeeting::on_pushButton_clicked);
    connect(m_number, &BaseLineEdit::clicked, this, &OvHomeWidget_ShareScreenOrHostMeeting::onNumberClicked);
    connect(m_confirm, &QPushButton::clicked, this,
            &OvHomeWidget_ShareScreenOrHostMeeting::on_pushButton_clicked);
    connect(m_close, &QPushButton::clicked, this,
            &OvHomeWidget_ShareScreenOrHostMeeting::on_Button_close_clicked);
    // The label keeps these 20 pixels even when it has no text, so showing a warning only has to
    // add the space around it.
    m_warning->setFixedHeight(20);
    m_confirm->setEnabled(false);
    applyModeTexts();
}

OvHomeWidget_ShareScreenOrHostMeeting::~OvHomeWidget_ShareScreenOrHostMeeting()
{
    // The list and the hosting window are let go here. The hosting window is created without a
    // parent, so Qt would not delete it along with this widget.
    releaseHistoryPopup();
    closeOwnedPopup();
}

void OvHomeWidget_ShareScreenOrHostMeeting::setupUi()
{
    setObjectName(QStringLiteral("OvHomeWidget_ShareScreenOrHostMeeting"));
    resize(shareWindowWidth, shareWindowHeight);
    setMinimumSize(shareWindowWidth, shareWindowHeight);
    // The maximum leaves room for the taller window with a warning; setWarningText later fixes the
    // height at one of the two values.
    setMaximumSize(shareWindowWidth, shareWindowWarnedHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *rootLayout = new QVBoxLayout(this);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    auto *trueWidget = new QWidget(this);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    rootLayout->addWidget(trueWidget);
    auto *trueLayout = new QVBoxLayout(trueWidget);
    trueLayout->setContentsMargins(0, 0, 0, 0);
    trueLayout->setSpacing(0);

    m_titleBar = new QWidget(trueWidget);
    m_titleBar->setObjectName(QStringLiteral("widget_title"));
    m_titleBar->setFixedHeight(32);
    auto *titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addItem(new QSpacerItem(420, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_close = new ImageButton(m_titleBar);
    m_close->setObjectName(QStringLiteral("Button_close"));
    m_close->setFixedSize(46, 32);
    m_close->setIconSize(QSize(46, 32));
    titleLayout->addWidget(m_close);
    trueLayout->addWidget(m_titleBar);

    auto *body = new QWidget(trueWidget);
    body->setObjectName(QStringLiteral("widget"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(32, 4, 32, 50);
    bodyLayout->setSpacing(0);
    m_displayName = new QLabel(body);
    m_displayName->setObjectName(QStringLiteral("label_displayName"));
    m_displayName->setFixedHeight(36);
    QFont titleFont = m_displayName->font();
    titleFont.setPointSize(24);
    m_displayName->setFont(titleFont);
    m_displayName->setAlignment(Qt::AlignCenter);
    bodyLayout->addWidget(m_displayName);
    bodyLayout->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_frame = new QFrame(body);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFixedHeight(40);
    auto *frameLayout = new QHBoxLayout(m_frame);
    frameLayout->setContentsMargins(14, 2, 6, 2);
    m_number = new BaseLineEdit(m_frame);
    m_number->setObjectName(QStringLiteral("number_lineEdit"));
    m_number->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_number->setMaximumHeight(40);
    QFont numberFont = m_number->font();
    numberFont.setPointSize(10);
    m_number->setFont(numberFont);
    frameLayout->addWidget(m_number);
    bodyLayout->addWidget(m_frame);
    m_upperWarningSpacer = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    bodyLayout->addItem(m_upperWarningSpacer);
    m_warning = new QLabel(body);
    m_warning->setObjectName(QStringLiteral("label_warning"));
    m_warning->setTextFormat(Qt::PlainText);
    QFont warningFont = m_warning->font();
    warningFont.setPointSize(10);
    m_warning->setFont(warningFont);
    bodyLayout->addWidget(m_warning);
    m_lowerWarningSpacer = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    bodyLayout->addItem(m_lowerWarningSpacer);
    m_confirm = new QPushButton(body);
    m_confirm->setObjectName(QStringLiteral("pushButton"));
    m_confirm->setFixedHeight(40);
    bodyLayout->addWidget(m_confirm);
    trueLayout->addWidget(body);
    retranslateUi();
}

void OvHomeWidget_ShareScreenOrHostMeeting::retranslateUi()
{
    // A number already typed is dropped on a language change. The empty field is also what lets
    // applyModeTexts set the placeholder afterwards.
    m_number->clear();
    m_close->setAccessibleName(tr("关闭"));
}

// Heading and confirm button carry the same text, chosen by the mode.
void OvHomeWidget_ShareScreenOrHostMeeting::applyModeTexts()
{
    const QString text = m_hostMode ? tr("主持会议") : tr("共享屏幕");
    m_displayName->setText(text);
    m_confirm->setText(text);
    if (m_number->text().isEmpty())
        m_number->setPlaceholderText(tr("请输入云会议号或终端号"));
}

void OvHomeWidget_ShareScreenOrHostMeeting::setOwnRoomSource(OwnRoomSource source)
{
    m_ownRoom = std::move(source);
}

// The source is asked again on each call, so a room number that becomes known later is picked up
// without telling this window. With no source set, the result is a default OwnRoom.
OvHomeWidget_ShareScreenOrHostMeeting::OwnRoom OvHomeWidget_ShareScreenOrHostMeeting::ownRoom() const
{
    return m_ownRoom ? m_ownRoom() : OwnRoom();
}

RecentMeetingPopup *OvHomeWidget_ShareScreenOrHostMeeting::historyPopup() const
{
    return m_popup;
}

CompereWindow *OvHomeWidget_ShareScreenOrHostMeeting::compereWindow() const
{
    return m_compereWindow;
}

QString OvHomeWidget_ShareScreenOrHostMeeting::warningText() const
{
    return m_warning->text();
}

// Removes the list, if there is one; the next showHistoryPopup builds a new one.
void OvHomeWidget_ShareScreenOrHostMeeting::releaseHistoryPopup()
{
    if (!m_popup)
        return;
    RecentMeetingPopup *popup = m_popup;
    // Cleared before hiding, because the popup's dismissed signal is connected to this same
    // method: if hiding or closing emits it, the nested call finds no popup and returns.
    m_popup = nullptr;
    popup->hide();
    popup->close();
    // Deferred deletion is needed because this can run inside one of the popup's own signals, such
    // as entryChosen.
    popup->deleteLater();
}

void OvHomeWidget_ShareScreenOrHostMeeting::closeOwnedPopup()
{
    if (!m_compereWindow)
        return;
    CompereWindow *window = m_compereWindow;
    // The member is emptied first, so code that runs during close() no longer sees a window that
    // is on its way out.
    m_compereWindow = nullptr;
    window->close();
    window->deleteLater();
}

// Unlike closeOwnedPopup, this keeps the window and its loaded page, so it remains owned here.
void OvHomeWidget_ShareScreenOrHostMeeting::hideOwnedPopup()
{
    if (m_compereWindow)
        m_compereWindow->hide();
}

bool OvHomeWidget_ShareScreenOrHostMeeting::isOwnedPopupVisible() const
{
    return m_compereWindow && m_compereWindow->isVisible();
}

void OvHomeWidget_ShareScreenOrHostMeeting::onCallHistoryCallback(const QList<OvCallRecord> &records)
{
    logMessage("UI", 2, "%s %d", "OvHomeWidget_ShareScreenOrHostMeeting::onCallHistoryCallback",
               int(records.size()));
    // An empty answer leaves the earlier history in place; any other answer replaces it
    // completely. A list already on screen keeps its rows until it is shown again.
    if (records.isEmpty())
        return;
    m_history.clear();
    for (const OvCallRecord &record : records)
        m_history.append(RecentMeetingInfo::from(record.number, record.displayName));
}

// Builds the unfiltered list: the user's own room first, then the history. The picked values are
// indexes into rows.history, not copies of the records. With history numbers 100, 200, 300 and own
// number 200, picked becomes 0 and 2, so the own room is not listed twice.
void OvHomeWidget_ShareScreenOrHostMeeting::handleAllHistoryList()
{
    logMessage("UI", 2, "%s %d", "OvHomeWidget_ShareScreenOrHostMeeting::handleAllHistoryList",
               int(m_history.size()));
    const OwnRoom own = ownRoom();
    RecentMeetingRows rows;
    rows.leading.append(RecentMeetingInfo::from(own.number, own.name));
    rows.history = m_history;
    for (int i = 0; i < m_history.size(); ++i) {
        if (m_history.at(i).number != own.number)
            rows.picked.append(i);
    }
    showHistoryPopup(std::move(rows));
}

void OvHomeWidget_ShareScreenOrHostMeeting::textChanged(const QString &text)
{
    // Changes made while the window is hidden are ignored, and so is text that was already
    // handled.
    if (!isVisible() || text == m_filterText)
        return;
    if (!m_warning->text().isEmpty())
        setWarningText(QString());
    // Read before m_filterText is overwritten, so that the style is set only when the field turns
    // from empty to filled. Going from nothing to 9 sets the filled style; going from 9 to 90 does
    // not touch it.
    const bool wasEmpty = m_filterText.isEmpty();
    // Must be updated before the list is shown, since the delegate reads m_filterText through its
    // callback.
    m_filterText = text;
    if (text.isEmpty()) {
        m_number->setStyleSheet(QString::fromLatin1(shareEmptyFieldStyle));
        m_confirm->setEnabled(false);
        handleAllHistoryList();
        return;
    }
    if (wasEmpty)
        m_number->setStyleSheet(QString::fromLatin1(shareFilledFieldStyle));
    m_confirm->setEnabled(true);
    logMessage("UI", 2, "%s %d", "OvHomeWidget_ShareScreenOrHostMeeting::textChanged", int(m_history.size()));
    RecentMeetingRows rows = RecentMeetingRows::matching(m_history, text);
    // With no match the list is removed, so that rows for the previous text do not stay on screen.
    if (rows.isEmpty())
        releaseHistoryPopup();
    else
        showHistoryPopup(std::move(rows));
}

// Creates the popup on first use and reuses it while it is open, so each keystroke only hands it
// new rows.
void OvHomeWidget_ShareScreenOrHostMeeting::showHistoryPopup(RecentMeetingRows rows)
{
    if (!m_popup) {
        // The delegate gets callbacks instead of values, so it can ask for the current filter text
        // and own number at any time, even though the popup outlives a single keystroke.
        auto *delegate = new ShareScreenJoinMeeting::MuItemDelegate(
            this, {[this] { return m_filterText; }, [this] { return ownRoom().number; }});
        m_popup = new RecentMeetingPopup(this, delegate);
        // Ties the delegate's life to the popup it serves; otherwise opening the list repeatedly
        // could leave old delegates behind.
        connect(m_popup, &QObject::destroyed, delegate, &QObject::deleteLater);
        connect(m_popup, &RecentMeetingPopup::dismissed, this,
                &OvHomeWidget_ShareScreenOrHostMeeting::releaseHistoryPopup);
        connect(m_popup, &RecentMeetingPopup::entryChosen, this, [this](const RecentMeetingInfo &info) {
            // setText runs textChanged, which may fill and show the list again for the chosen
            // number. The release therefore has to come last.
            m_number->setText(info.number);
            m_number->setFocus(Qt::OtherFocusReason);
            releaseHistoryPopup();
        });
    }
    m_popup->showUnder(m_frame, std::move(rows));
}

void OvHomeWidget_ShareScreenOrHostMeeting::onNumberClicked()
{
    // A click on the field while the list is open closes it; a further click on an empty field
    // opens the full list again.
    if (m_popup) {
        releaseHistoryPopup();
        return;
    }
    if (m_number->text().isEmpty())
        handleAllHistoryList();
    else
        textChanged(m_number->text());
}

// Shows a warning, or removes it when text is empty. The spacers add 2 + 15 = 17 pixels around the
// label, which fit in the 20 that the window gains as it grows from 241 to 261.
void OvHomeWidget_ShareScreenOrHostMeeting::setWarningText(const QString &text)
{
    const bool shown = !text.isEmpty();
    m_upperWarningSpacer->changeSize(20, shown ? 2 : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_lowerWarningSpacer->changeSize(20, shown ? 15 : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (shown)
        m_warning->setText(text);
    else
        m_warning->clear();
    // A spacer's changeSize does not tell the layout by itself, so the layout has to be
    // invalidated before the new sizes count.
    layout()->invalidate();
    setFixedHeight(shown ? shareWindowWarnedHeight : shareWindowHeight);
}

void OvHomeWidget_ShareScreenOrHostMeeting::on_pushButton_clicked()
{
    const QString number = m_number->text();
    if (number.isEmpty())
        return;
    // Hosting first needs an address, so the window waits for onHostMeetingUrl. Sharing starts
    // directly with the number.
    if (m_hostMode) {
        requestHostUrl(number);
        return;
    }
    emit sigMeetingStart(number, ShareScreenParam::StartShare);
    // Marks that a share request came from this window, so that onCallError reacts to it.
    m_shareErrorPending = true;
}

// Handles one error per share request. The flag is dropped whatever the code, but only 1008 (phone
// numbers) and 1009 (special service numbers) report ShareRefused and show a warning. If 1008
// arrives twice after one request, the second is ignored.
void OvHomeWidget_ShareScreenOrHostMeeting::onCallError(int error)
{
    if (!m_shareErrorPending)
        return;
    m_shareErrorPending = false;
    if (error == 1008) {
        emit sigMeetingStart(QString(), ShareScreenParam::ShareRefused);
        setWarningText(tr("暂不支持与手机号共享桌面,请重新输入云会议室号或终端号"));
    } else if (error == 1009) {
        emit sigMeetingStart(QString(), ShareScreenParam::ShareRefused);
        setWarningText(tr("暂不支持与特服号共享桌面，请重新输入云会议号或终端号"));
    }
}

// Hosts the user's own room without reading the field. As long as no room number is known, it only
// logs.
void OvHomeWidget_ShareScreenOrHostMeeting::onHostMineMeeting()
{
    const QString own = ownRoom().number;
    if (own.isEmpty()) {
        logMessage("UI", 2, "%s no meeting room yet",
                   "OvHomeWidget_ShareScreenOrHostMeeting::onHostMineMeeting");
        return;
    }
    requestHostUrl(own);
}

void OvHomeWidget_ShareScreenOrHostMeeting::requestHostUrl(const QString &number)
{
    // A later request replaces the pending one: its answer is the one that counts.
    m_pendingHostNumber = number;
    // The pending number is already stored at this point, so a receiver that answers during the
    // signal is not taken for an unrequested one.
    emit sigRequestHostMeetingUrl(number);
}

void OvHomeWidget_ShareScreenOrHostMeeting::onHostMeetingUrl(const QString &url, const QString &mdisplayName)
{
    if (m_pendingHostNumber.isEmpty()) {
        logMessage("UI", 2, "%s answer without a request ignored",
                   "OvHomeWidget_ShareScreenOrHostMeeting::onHostMeetingUrl");
        return;
    }
    // The answer does not say which number it belongs to, so the pending one is used. Clearing it
    // means a second answer to the same request is ignored.
    const QString number = m_pendingHostNumber;
    m_pendingHostNumber.clear();
    // An empty address means the request failed: the window stays open with a warning, so the
    // number can be corrected.
    if (url.isEmpty()) {
        setWarningText(tr("云会议号输入有误，请核对后重新输入"));
        return;
    }
    const OwnRoom own = ownRoom();
    const bool ownMeeting = !own.number.isEmpty() && number == own.number;
    // The title reads name(number); display name Team and number 9001 give Team(9001). Both values
    // go into a single arg() call, because with chained calls a %2 inside a name would be replaced
    // as well.
    const QString title = ownMeeting ? QStringLiteral("%1(%2)").arg(own.name, own.number)
                                     : QStringLiteral("%1(%2)").arg(mdisplayName, number);
    hide();
    // Any earlier hosting window is closed first, so this object never holds more than one.
    closeOwnedPopup();
    // Without a parent the new window is independent of this one, which has just been hidden;
    // closeOwnedPopup is then responsible for deleting it.
    m_compereWindow = new CompereWindow(nullptr);
    m_compereWindow->loadCompere(title, url, false);
}

void OvHomeWidget_ShareScreenOrHostMeeting::on_Button_close_clicked()
{
    hide();
    releaseHistoryPopup();
}

void OvHomeWidget_ShareScreenOrHostMeeting::mousePressEvent(QMouseEvent *event)
{
    // A press on the window outside the field closes the list. Presses that a child widget accepts
    // do not arrive here, which is why the field has onNumberClicked.
    releaseHistoryPopup();
    BaseFramelessWidget::mousePressEvent(event);
}

void OvHomeWidget_ShareScreenOrHostMeeting::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    // The order matters. The window already counts as visible here, so clearing text left from the
    // last use, say 900, runs textChanged, which resets the button and style but also opens the
    // full history list. The release after it takes that list away again.
    m_number->clear();
    releaseHistoryPopup();
}

void OvHomeWidget_ShareScreenOrHostMeeting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi goes first: it empties the field, and applyModeTexts sets the translated
        // placeholder only on an empty field.
        retranslateUi();
        applyModeTexts();
    }
    BaseFramelessWidget::changeEvent(event);
}
