/*
 * Runs the text side of a meeting window: the host's subtitle band, the AI captions with their
 * transcription page, and the interpretation windows. Notifications and toolbar clicks enter
 * through the public methods, which ask the host for the widgets on each call and keep their own
 * state in members. Captions and interpretation meet in refreshCaptionButtons, which disables the
 * captions while translation channels exist. They meet again in the banner's two bands, the
 * subtitle's below and the captions' above. The subtitle band has to be set before the caption
 * band is computed, because the second subtracts the first.
 */
#include "meetingcaptions.h"

#include "meetingnotifywidget.h"
#include "meetingpopup.h"
#include "meetingwindowengine.h"
#include "meetingwindowreports.h"
#include "subtitlebar.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <guithread.h>
#include <historysubtitlewidget.h>
#include <logging.h>
#include <meetingsettings.h>
#include <ovaicaptionhandler.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <ovmeetingdataprovider.h>
#include <ovstatisticsmanager.h>
#include <ovtoast.h>
#include <ovtoolbarbuttontype.h>
#include <ovtoolbarcontroller.h>
#include <translateadapator.h>
#include <translatepassview.h>
#include <translationdialog.h>
#include <translatordialog.h>
#include <uidelay.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// How long a listener's open channel dialog waits after a channel update before it is refreshed;
// uiDelayMs gets the value first.
constexpr int kTranslationRefreshDelayMs = 500;
// Pixels between the interpreter's language bar and the lower edge of its parent: in a parent 800
// high, a bar 40 high goes to y = 800 - 40 - 76 = 684.
constexpr int kPassViewBottomGap = 76;
// Between the interpreter's language bar and the tiles above it.
constexpr int kPassBarGap = 6;

// All three parts are needed. A source with languages 1 and 2 but no channels does not count, and
// onTranslateStateChanged then treats it as interpretation being over.
bool isInterpreter(const Translate::TranlationSource &translation)
{
    return translation.translatorFirstLanguageId > 0 && translation.translatorSecondLanguageId > 0 &&
           !translation.channels.isEmpty();
}

} // namespace

// The clock is read once here, and every page that subscribes later is sent this same value,
// however late it opens.
MeetingCaptions::MeetingCaptions(MeetingCaptionsHost *host, MeetingCaptionsEngine *engine)
    : m_host(host)
    , m_engine(engine)
    , m_joinTime(QDateTime::currentMSecsSinceEpoch())
{}

bool MeetingCaptions::subtitleAtBottom() const
{
    // Position 2 is the bottom. It is also the default and outlives a cancelled subtitle, so the
    // position alone proves nothing without the visibility test.
    return m_subtitleBar && m_subtitleBar->isVisible() && m_subtitle.position == 2;
}

// Deletes the page on the spot rather than through the event loop, and unlike
// closeTranscriptionPage leaves the toolbar and the engine alone. The page is created without a
// parent, so no parent widget would delete it.
void MeetingCaptions::release()
{
    releaseCloseDialog();
    if (m_historySubtitle) {
        m_historySubtitle->forceClose();
        delete m_historySubtitle;
        m_historySubtitle = nullptr;
    }
}

void MeetingCaptions::releaseCloseDialog()
{
    if (!m_historyCloseDialog)
        return;
    m_historyCloseDialog->close();
    // This also runs from the dialog's own clickedButton handler, where a direct delete would
    // destroy the sender in the middle of its signal. Clearing the pointer makes the next close
    // request build a new prompt.
    m_historyCloseDialog->deleteLater();
    m_historyCloseDialog = nullptr;
}

void MeetingCaptions::onAICaptionInfoChanged(const QString &historyMessage)
{
    if (historyMessage.isEmpty())
        return;
    // Stored even when no page is open, because onSubHistorySubtitle replays the whole list.
    m_captionMessages.append(historyMessage);
    // An open page that has not subscribed yet gets nothing here, or it would see the line twice.
    // With three captions stored at subscription, those three come from the replay and the fourth
    // is sent directly.
    if (m_pageSubscribed && m_historySubtitle)
        m_historySubtitle->sendMessage(historyMessage);
}

void MeetingCaptions::onCaptionLanguageChanged(int type)
{
    // Kept whether or not a page is open, so that a later subscription starts in the chosen
    // language.
    m_captionLanguage = type;
    if (m_pageSubscribed && m_historySubtitle)
        m_historySubtitle->sendHistorySubtitleLangType(m_captionLanguage);
}

// Switching off goes through onCloseHistorySubtitle, which may ask first, so the button stays on
// until closeTranscriptionPage really closes the page.
void MeetingCaptions::toggleTranscriptionPage()
{
    if (m_host->captionsToolBar()->isTranscriptionOn()) {
        onCloseHistorySubtitle();
        return;
    }
    // Noted before the pointer is filled, as only a new page is connected and positioned. A page
    // can still exist while the button is off, since onTranslateStateChanged flips the button
    // alone; it is then loaded again and keeps its place on the screen.
    const bool created = !m_historySubtitle;
    if (created) {
        m_historySubtitle = new HistorySubtitleWidget(nullptr);
        QWidget *window = m_host->captionsWindow();
        // Both connections are made before loadUrl, so the page's request to subscribe finds its
        // receiver.
        QObject::connect(m_historySubtitle, &HistorySubtitleWidget::sigSubscribeHistorySubtitle, window,
                         [this] { onSubHistorySubtitle(); });
        QObject::connect(m_historySubtitle, &HistorySubtitleWidget::closeWindow, window,
                         [this] { onCloseHistorySubtitle(); });
        // Paired with the call in closeTranscriptionPage that switches it off, hence done only
        // when a page is created.
        m_engine->setEnableHistorySubtitle(true);
    }
    m_historySubtitle->loadUrl(m_engine->transcriptionPageUrl(m_host->captionsMeetingId()).toString());
    m_historySubtitle->show();
    if (created) {
        const QScreen *own = m_host->captionsWindow()->screen();
        const QScreen *screen = own ? own : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->geometry();
            // Flush with the right edge and centred vertically. On a screen at left 1920 and top
            // 0, sized 1920 x 1080, a 400 x 600 page goes to x = 1920 + 1920 - 400 = 3440 and y =
            // (1080 - 600) / 2 = 240. left() + width() is used because QRect::right() is one pixel
            // less.
            m_historySubtitle->move(area.left() + area.width() - m_historySubtitle->width(),
                                    area.top() + (area.height() - m_historySubtitle->height()) / 2);
        }
    }
    // The early return above leaves only the off state here, so this toggle switches the button
    // on.
    m_host->captionsToolBar()->toggleTranscription();
}

void MeetingCaptions::onSubHistorySubtitle()
{
    // From here on new captions go straight to the page. The replay below runs in the same call on
    // the GUI thread, so it covers exactly the captions stored so far. A chosen language of 0 is
    // valid, which is why "no choice yet" is -1 and the test is >= 0.
    m_pageSubscribed = true;
    m_historySubtitle->sendHistorySubtitleJoinTime(m_joinTime);
    // Before the menu's first choice the captions show in the handler's default language.
    m_historySubtitle->sendHistorySubtitleLangType(
        m_captionLanguage >= 0 ? m_captionLanguage : m_host->captionsHandler()->captionLanguage());
    // The page lists what it is sent: the lines shown before it opened come first.
    for (const QString &message : qAsConst(m_captionMessages))
        m_historySubtitle->sendMessage(message);
}

// Whether asked or not, the page goes with its subscription: a page opened later waits for its own.
void MeetingCaptions::closeTranscriptionPage()
{
    if (m_historySubtitle) {
        m_historySubtitle->forceClose();
        // The close request can come from the page's own closeWindow signal, so the object has to
        // outlive this call.
        m_historySubtitle->deleteLater();
        m_historySubtitle = nullptr;
        m_engine->setEnableHistorySubtitle(false);
    }
    m_pageSubscribed = false;
    // The button may already be off, for instance after an interpretation change, and an
    // unconditional toggle would then switch it on.
    if (m_host->captionsToolBar()->isTranscriptionOn())
        m_host->captionsToolBar()->toggleTranscription();
}

// Closes at once if the user earlier chose not to be asked, otherwise shows the prompt and
// returns. The closing then happens in the button handler, so callers can't assume the page is
// gone on return.
void MeetingCaptions::onCloseHistorySubtitle()
{
    if (OvCache::instance()->getBool(cacheKeyNotShowSaveHistorySubtitle(), false)) {
        closeTranscriptionPage();
        return;
    }
    m_neverAskHistoryClose = false;
    // The prompt is built once and reused after a cancel, so its signals are connected only once
    // per dialog.
    if (!m_historyCloseDialog) {
        QWidget *window = m_host->captionsWindow();
        m_historyCloseDialog = new OvDialog(0, 0, window);
        m_historyCloseDialog->setTitle(tr("是否关闭"));
        m_historyCloseDialog->setMessage(tr("如需保存文档，请在实时转写页面选择导出。"));
        m_historyCloseDialog->addButton(tr("取消"), 0);
        m_historyCloseDialog->addButton(tr("确认"), 1);
        m_historyCloseDialog->addCheckBox(tr("不再提示"), OvDialog::CameraCheckBox);
        QObject::connect(m_historyCloseDialog, &OvDialog::sigCheckBoxChange, window,
                         [this](OvDialog::CheckBoxType, bool checked) { m_neverAskHistoryClose = checked; });
        QObject::connect(m_historyCloseDialog, &OvDialog::clickedButton, window, [this](int sign) {
            // The sign is the id given to addButton: 0 cancels, 1 confirms. Cancelling hides the
            // prompt and leaves page, subscription and button as they were.
            if (sign != 1) {
                m_historyCloseDialog->hide();
                return;
            }
            closeTranscriptionPage();
            // The checkbox choice is stored only on confirmation, so ticking it and then
            // cancelling does not silence the next prompt.
            OvCache::instance()->set(m_neverAskHistoryClose, cacheKeyNotShowSaveHistorySubtitle());
            releaseCloseDialog();
        });
    }
    // Modal to the window without a nested event loop.
    m_historyCloseDialog->setWindowModality(Qt::WindowModal);
    m_historyCloseDialog->showCenter(m_host->captionsWindow(), false);
}

// Any action other than "cancel" counts as showing or updating the subtitle, and replaces all of
// its stored settings. Nothing is merged with the previous subtitle.
void MeetingCaptions::onConfCaptionChanged(const MeetingConfCaption &notify)
{
    OvStatisticsManager::instance()->reportEvent(4, QStringLiteral("subtitle"), {});
    const QString &action = notify.action;
    const QString &content = notify.content;
    const QString &fontColour = notify.fontColour;
    const QString &location = notify.location;
    logMessage("UI", 2, "%s actionstr=%s scroll=%d content=%s %s %s", "MeetingWindow::onConfCaptionChanged",
               action.toUtf8().constData(), notify.scroll, content.toUtf8().constData(),
               fontColour.toUtf8().constData(), location.toUtf8().constData());
    if (action == QLatin1String("cancel")) {
        m_subtitle.shown = false;
        if (m_subtitleBar)
            m_subtitleBar->hide();
        // applySubtitle skips an empty text, so a later change of the bottom bar can't bring the
        // cancelled subtitle back.
        m_subtitle.text.clear();
        // Comes after the hide, since the band is released only once the bar counts as hidden.
        keepVideoClearOfSubtitle();
        return;
    }
    m_subtitle.shown = true;
    // applySubtitle returns at once without a bar, so the bar has to exist before it is called.
    ensureSubtitleBar();
    const SubtitleColours colours =
        subtitleColoursFrom(notify.transparency, notify.backgroundColour, fontColour);
    m_subtitle.backgroundColour = colours.background;
    m_subtitle.textColour = colours.text;
    m_subtitle.position = subtitlePositionFrom(location);
    m_subtitle.scroll = notify.scroll;
    m_subtitle.size = subtitleSizeFrom(notify.fontSize);
    m_subtitle.text = content;
    applySubtitle();
}

// Created on the first subtitle and kept from then on; a cancel only hides it.
void MeetingCaptions::ensureSubtitleBar()
{
    if (m_subtitleBar)
        return;
    m_subtitleBar = new SubtitleBar(m_host->captionsBanner());
    // stackUnder works among siblings and puts the bar directly below the notice area, so notices
    // stay readable over a subtitle.
    m_subtitleBar->stackUnder(m_host->captionsBanner()->noticeArea());
    m_subtitleBar->move(0, 0);
    m_subtitleBar->hide();
    QWidget *window = m_host->captionsWindow();
    // Connected after the initial move and hide, so setting up the bar doesn't notify the host.
    QObject::connect(m_subtitleBar, &SubtitleBar::visibleChanged, window,
                     [this] { m_host->captionsSubtitleChanged(); });
    // Each move may change where the caption view belongs. With position 1 the status area is
    // raised again as well.
    QObject::connect(m_subtitleBar, &SubtitleBar::positionChanged, window, [this] {
        m_host->captionsSubtitleChanged();
        if (m_subtitle.position == 1)
            m_host->captionsBanner()->statusArea()->raise();
    });
}

void MeetingCaptions::followBottomBar()
{
    // The zero timer places the band on a later turn of the event loop, and m_context as receiver
    // drops the call if this object is destroyed first. Without a visible band there is nothing to
    // wait for.
    if (m_subtitleBar && m_subtitleBar->isVisible())
        QTimer::singleShot(0, &m_context, [this] { applySubtitle(); });
    else
        refreshCaptionViewAnchor();
}

// Places the band from the stored subtitle and the present size of the video, so it can be called
// again after any layout change. With an empty text it shows nothing but still refreshes the
// reserved band and the host.
void MeetingCaptions::applySubtitle()
{
    if (!m_subtitleBar)
        return;
    QWidget *video = m_host->captionsVideoHolder();
    int height = video->height();
    // The bar's height is taken off only while it is visible and the always-show setting is off: a
    // video 720 high with a bar of 60 leaves 660 for the subtitle. An unset setting counts as on
    // and leaves the full 720.
    if (m_host->captionsBottomBarHolder()->isVisible() &&
        !OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), true))
        height -= m_host->captionsBottomBarHolder()->height();
    if (!m_subtitle.text.isEmpty())
        m_subtitleBar->showSubtitle(m_subtitle.position, m_subtitle.scroll, m_subtitle.size, video->width(),
                                    height, m_subtitle.textColour, m_subtitle.backgroundColour,
                                    m_subtitle.text);
    // Reads the bar's y, so it has to follow showSubtitle. The host comes last, because the
    // caption band depends on the subtitle band set here.
    keepVideoClearOfSubtitle();
    m_host->captionsSubtitleChanged();
}

// Without a compositing manager nothing shows through the band, and with one the names under it fade: a
// band at the bottom is one of the banner's bands the video grid leaves free, instead of cutting the bottom
// row of tiles.
void MeetingCaptions::keepVideoClearOfSubtitle()
{
    int reserved = 0;
    // isHidden rather than !isVisible: a band that was shown keeps its room while only a parent is
    // hidden. With a holder 720 high and the bar at y = 640, 80 pixels are reserved; a bar below
    // the holder's edge gives 0, not a negative band.
    if (m_subtitleBar && !m_subtitleBar->isHidden() && m_subtitle.position == 2)
        reserved = qMax(0, m_host->captionsVideoHolder()->height() - m_subtitleBar->y());
    m_host->captionsBanner()->setSubtitleBand(reserved);
}

// --- The AI caption buttons and view ---

void MeetingCaptions::onRefreshAISubtitleView(bool visible)
{
    // Written first, because both refreshes below read the availability back from the toolbar.
    m_host->captionsToolBar()->setAICaptionAvailable(visible);
    refreshCaptionButtons();
    refreshTranscriptionOffer();
}

// The conference property's switch after the owner-invite flag offers live transcription.
void MeetingCaptions::refreshTranscriptionOffer()
{
    OvToolBarController *toolBar = m_host->captionsToolBar();
    // Both conditions have to hold: without AI captions, flag5 alone offers nothing.
    toolBar->setTranscriptionAvailable(toolBar->isAICaptionAvailable() &&
                                       m_host->captionsData()->confProperty().flag5);
}

// Brings the buttons and the caption view in line with three facts: whether captions are offered,
// whether translation channels exist, and whether the user is in a group. It can be called at any
// time, as it works out everything afresh except the memory for the toast.
void MeetingCaptions::refreshCaptionButtons()
{
    OvToolBarController *toolBar = m_host->captionsToolBar();
    OvAICaptionHandler *handler = m_host->captionsHandler();
    const bool visible = toolBar->isAICaptionAvailable();
    bool enable = false;
    if (visible) {
        // Read from the adapter, not passed in, so the adapter has to hold the new translation
        // before this is called.
        const bool trans = !Translate::TransLateAdapator::instance()->currentTranslation().channels.isEmpty();
        const bool inGroup = m_host->captionsInGroup();
        enable = !trans && !inGroup;
        // The buttons only grey out: the user is told why the captions stepped aside.
        if (trans && !m_heldForInterpretation)
            m_host->captionsToast(tr("同声传译期间字幕不可用"));
        // Remembered so that the toast comes once per interpretation, not with each refresh:
        // channels absent, present, present, absent, present give two toasts. While captions are
        // not offered, the value stays as it was.
        m_heldForInterpretation = trans;
        const bool supportEn = handler->isEnglishSupported();
        toolBar->setAICaptionIndicator(supportEn);
        toolBar->setAICaptionEnabled(enable);
        toolBar->setTranscriptionEnabled(enable);
        logMessage("UI", 2, "[UAICap] %s trans:%d,inGroup:%d,enable:%d,supportEn:%d",
                   "MeetingWindow::_refreshAICaptionBtnState", trans, inGroup, enable, supportEn);
    }
    const bool opened = toolBar->isAICaptionOn();
    logMessage("UI", 2, "[UAICap] %s enable:%d, visible:%d, opend:%d",
               "MeetingWindow::_refreshAICaptionBtnState", enable, visible, opened);
    // When enabled, the view follows the user's button. Otherwise it is hidden, and the second
    // argument tells captions that are not offered at all (true) from captions merely held back by
    // interpretation or a group (false).
    if (enable)
        handler->setCaptionVisible(opened, false);
    else
        handler->setCaptionVisible(false, !visible);
}

void MeetingCaptions::onCaptionToolbarButton(int type)
{
    OvToolBarController *toolBar = m_host->captionsToolBar();
    OvAICaptionHandler *handler = m_host->captionsHandler();
    if (type == OvToolBarButtonTypeAICaption) {
        // A non-empty status text blocks the toggle: the user sees the text as a toast and the
        // button keeps its state.
        const QString noteStatus = handler->meetingNoteStatusText();
        if (!noteStatus.isEmpty()) {
            OvToast::instance()->showStyledToast(noteStatus, m_host->captionsBanner(), 0,
                                                 QStringLiteral("#CC393946"), QStringLiteral("white"), true,
                                                 QString(), false, QPoint());
            return;
        }
        // Toggled before attachCaptionView, which is passed the new state. The steps after it
        // stack the view under the banner, then set its margins and anchor.
        toolBar->toggleAICaption();
        handler->attachCaptionView(m_host->captionsVideoArea(), m_host->captionsBottomBarHolder(),
                                   toolBar->isAICaptionOn());
        handler->stackCaptionUnder(m_host->captionsBanner());
        refreshCaptionViewMargins();
        refreshCaptionViewAnchor();
    } else if (type == OvToolBarButtonTypeAICaptionIndicator) {
        handler->showCaptionMenu(m_host->captionsVideoArea(),
                                 toolBar->button(OvToolBarButtonTypeAICaptionIndicator));
    }
}

void MeetingCaptions::refreshCaptionViewAnchor()
{
    OvAICaptionHandler *handler = m_host->captionsHandler();
    // Runs before the early return, so that the band is also given back when captions are switched
    // off or suspended.
    refreshCaptionBand();
    if (!handler || !m_host->captionsToolBar()->isAICaptionOn() || handler->isSuspended())
        return;
    QWidget *holder = m_host->captionsBottomBarHolder();
    // The first match wins: the subtitle at the bottom, then the bottom bar, then the bare video
    // area. With both subtitle and bar showing, the captions sit on the subtitle.
    if (subtitleAtBottom())
        handler->setCaptionContainer(m_subtitleBar);
    else if (holder->isVisible() || m_host->captionsBottomBar()->isVisible())
        handler->setCaptionContainer(holder);
    else
        handler->setCaptionContainer(m_host->captionsVideoArea());
}

// The captions' band above the subtitle's, which the grid leaves free: the caption strip's while captions
// are on, or as much as the interpreter's language bar reaches into the video area.
void MeetingCaptions::refreshCaptionBand()
{
    OvAICaptionHandler *handler = m_host->captionsHandler();
    MeetingNotifyWidget *banner = m_host->captionsBanner();
    OvToolBarController *toolBar = m_host->captionsToolBar();
    // Asked while the window still builds its bars.
    if (!banner || !toolBar)
        return;
    int band = 0;
    if (handler && toolBar->isAICaptionOn() && !handler->isSuspended())
        band = OvAICaptionHandler::stripHeight();
    if (m_translatePassView && m_translatePassView->isVisible()) {
        QWidget *holder = m_host->captionsVideoHolder();
        // The bar lies on the overlay window over the holder: compared on the screen.
        const int top = holder->mapFromGlobal(m_translatePassView->mapToGlobal(QPoint(0, 0))).y();
        // The distance from the bar's top to the holder's bottom, plus the gap, less what the
        // subtitle band already reserves. With a holder 720 high, the bar at 640 and no subtitle
        // this is 720 - 640 + 6 = 86; with a subtitle band of 50 it is 36, and a higher caption
        // strip would win.
        band = qMax(band, holder->height() - top + kPassBarGap - banner->subtitleBand());
    }
    banner->setCaptionBand(qMax(0, band));
}

void MeetingCaptions::refreshCaptionViewMargins()
{
    const QMargins margins = m_host->captionsViewMargins();
    m_host->captionsHandler()->setCaptionGeometry(margins.left(), margins.top(), margins.right(),
                                                  margins.bottom());
}

void MeetingCaptions::onMeetingNoteChanged()
{
    OvAICaptionHandler *handler = m_host->captionsHandler();
    // The host role is looked up at each notice, and the handler decides with it whether this user
    // is meant.
    const bool host = m_engine->isLocalUserHost(m_host->captionsData()->callInfo().number);
    if (!handler->isMeetingNoteForLocalUser(host))
        return;
    OvToast::instance()->showStyledToast(handler->meetingNoteNoticeText(), m_host->captionsBanner(), 0,
                                         QStringLiteral("#CC393946"), QStringLiteral("white"), true,
                                         QString(), false, QPoint());
}

// --- Interpretation ---

// The administrator's channel assignment, worded in Chinese only for a simplified-Chinese interface.
QString MeetingCaptions::assignmentText(const Translate::TranlationSource &translation,
                                        const QString &language)
{
    // Compared without regard to case, so "zh_CN" matches, while any other language, "zh_TW"
    // included, gets the English text.
    const bool chinese = language.toLower() == QLatin1String("zh_cn");
    // Language ids start at 1 here: an id of 0 or below means no channel. With id 3 and the
    // English name "French" the text names the French channel.
    const bool closed = translation.listenChannel.languageId < 1;
    if (chinese)
        return closed ? tr("管理员已为您关闭翻译通道")
                      : tr("管理员已为您指定翻译通道为%1通道")
                            .arg(QString::fromStdString(translation.listenChannel.nameCn));
    return closed ? QStringLiteral("The administrator has turned off translation channel for you")
                  : QStringLiteral("The administrator has set %1 translation channel for you")
                        .arg(QString::fromStdString(translation.listenChannel.nameEn));
}

void MeetingCaptions::showTranslationDialog()
{
    // An earlier dialog is replaced, not reused, so at most one is open and it starts from fresh
    // state.
    releaseMeetingPopup(m_translationDialog);
    // A dialog of its own over the video, centred there as it shows.
    m_translationDialog = new TranslationDialog(m_host->captionsVideoArea());
    QObject::connect(m_translationDialog, &TranslationDialog::sigTranslateDialogClose, &m_context,
                     [this] { releaseMeetingPopup(m_translationDialog); });
    m_translationDialog->show();
    m_translationDialog->raise();
}

void MeetingCaptions::refreshTranslationDialogIfShown()
{
    // Checked at the moment of the call, since the delayed refresh may find the dialog closed or
    // never opened.
    if (m_translationDialog && m_translationDialog->isVisible())
        m_translationDialog->refresh();
}

void MeetingCaptions::releaseInterpreterWindows()
{
    releaseMeetingPopup(m_translatorDialog);
    releaseMeetingPopup(m_translatePassView);
    // Last, so the band is computed without the language bar and the tiles get its room back.
    refreshCaptionBand();
}

void MeetingCaptions::releaseTranslationWindows()
{
    releaseMeetingPopup(m_translationDialog);
    releaseInterpreterWindows();
}

// Sorts a translation update into one of four cases, tested in this order: an assignment by the
// administrator, the user as interpreter, a listener with channels, and no interpretation.
// Languages 1 and 2 with two channels make an interpreter, 0 and 0 with two channels a listener,
// and empty channels end the interpretation.
void MeetingCaptions::onTranslateStateChanged(const Translate::TranlationSource &translation,
                                              bool isTranslator)
{
    mustBeOnGuiThread("MeetingWindow::onTranslateStateChanged");
    if (m_host->captionsData()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting)
        return;
    refreshCaptionButtons();
    OvToolBarController *toolBar = m_host->captionsToolBar();
    // The transcription button goes off with every update that gets this far, whichever case
    // follows.
    if (toolBar->isTranscriptionOn())
        toolBar->toggleTranscription();
    Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::instance();
    MeetingSettings *moreMenu = m_host->captionsMoreMenu();
    MeetingNotifyWidget *banner = m_host->captionsBanner();
    // An assignment only informs the user and refreshes an open dialog; the menu entry and the
    // adapter's channels are not touched from here.
    if (translation.messageType == 2) {
        releaseInterpreterWindows();
        m_host->captionsToast(assignmentText(translation, currentAppLanguage()));
        refreshTranslationDialogIfShown();
        return;
    }
    if (isInterpreter(translation)) {
        releaseMeetingPopup(m_translationDialog);
        if (moreMenu) {
            moreMenu->setButtonVisible(MeetingSettings::EntryTranslate, true);
            // Shown but greyed: the listener's dialog has just been released, and an interpreter
            // works with the set-up dialog and the language bar instead.
            moreMenu->setButtonEnabled(MeetingSettings::EntryTranslate, false);
        }
        if (!m_translatorDialog) {
            // Centred over the banner's video area each time it shows.
            m_translatorDialog = new TranslatorDialog(banner);
            QObject::connect(
                m_translatorDialog, &TranslatorDialog::sigSureTranslate, &m_context,
                [this](const Translate::TranlationSource &chosen) { onTranslatorSureConfig(chosen); });
        }
        // Only with isTranslator does the set-up dialog come up and the second language's channel
        // open. Otherwise the dialog merely takes the new source, so a hidden one stays hidden.
        if (isTranslator) {
            m_translatorDialog->show();
            m_translatorDialog->raise();
            adapter->openTranslatorChannel(translation.translatorSecondLanguageId);
        }
        m_translatorDialog->setTranslationSource(translation);
        return;
    }
    releaseInterpreterWindows();
    if (!translation.channels.isEmpty()) {
        if (moreMenu) {
            moreMenu->setButtonVisible(MeetingSettings::EntryTranslate, true);
            moreMenu->setButtonEnabled(MeetingSettings::EntryTranslate, true);
        }
        // stopListening resets the language config and closes the language channel. Without it
        // only the translator channel is reset, and the listening side is not changed here.
        if (translation.stopListening) {
            adapter->sendLanguageConfig(-1, false, true);
            adapter->closeLanguageChannel();
        } else {
            adapter->openTranslatorChannel(-1);
        }
        // By the time this fires the dialog may be gone, which refreshTranslationDialogIfShown
        // checks; m_context cancels the timer together with this object.
        QTimer::singleShot(uiDelayMs(kTranslationRefreshDelayMs), &m_context,
                           [this] { refreshTranslationDialogIfShown(); });
        return;
    }
    releaseMeetingPopup(m_translationDialog);
    if (moreMenu) {
        moreMenu->setButtonVisible(MeetingSettings::EntryTranslate, false);
        adapter->sendLanguageConfig(-1, false, true);
        adapter->closeLanguageChannel();
    }
    // The adapter is reset only if the language pair is incomplete. With languages 1 and 2 still
    // set it keeps its state, even though no channels are left.
    if (translation.translatorFirstLanguageId <= 0 || translation.translatorSecondLanguageId <= 0) {
        adapter->openTranslatorChannel(-1);
        adapter->sendLanguageConfig(-1, false, true);
        adapter->reset();
    }
}

void MeetingCaptions::onTranslationConfigResult(bool success)
{
    // Success passes silently; only a failure asks the user to choose again.
    if (!success)
        m_host->captionsToast(tr("该翻译通道已失效，请重新选择"));
}

// Follows the interpreter's confirmation: the set-up dialog gives way to the language bar, whose
// later changes open the translator channel directly. An existing bar is reused, so its signal is
// connected once.
void MeetingCaptions::onTranslatorSureConfig(const Translate::TranlationSource &translation)
{
    releaseMeetingPopup(m_translatorDialog);
    if (!m_translatePassView) {
        m_translatePassView = new TranslatePassView(m_host->captionsVideoArea());
        QObject::connect(m_translatePassView, &TranslatePassView::sigToLanguageIdChanged, &m_context,
                         [](int languageId) {
                             Translate::TransLateAdapator::instance()->openTranslatorChannel(languageId);
                         });
    }
    MeetingNotifyWidget *banner = m_host->captionsBanner();
    m_translatePassView->setTranslationSource(translation);
    m_translatePassView->show();
    // Centred on the banner's width but measured up from the parent's height: a banner 1280 wide
    // and a bar of 400 give x = 440.
    m_translatePassView->move((banner->width() - m_translatePassView->width()) / 2,
                              m_translatePassView->parentWidget()->height() - m_translatePassView->height() -
                                  kPassViewBottomGap);
    m_translatePassView->raise();
    // Measures the bar's place on the screen, so it has to come after show and move.
    refreshCaptionBand();
}
