/*
 * Runs the caption strip over the video together with its language menu. Captions from the engine
 * become records for the strip, which is raised, shown and cleared again after a pause by the hide
 * timer. attachCaptionView has to come first, since without a strip most of the other calls return
 * early or do little. m_captionOn holds what was asked for, while m_suspended and m_hiddenByTimer
 * keep the strip away in spite of it. Language requests to the engine mostly pass through a
 * single-shot timer, so several quick changes end in one request.
 */
#include "ovaicaptionhandler.h"

#include "ovaicaptionmenu.h"

#include <applanguage.h>
#include <engineconnect.h>
#include <quickapplication.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>
#include <uidelay.h>

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
// Counted from the latest caption, because each one shown restarts the timer.
constexpr int kHideAfterMs = 5000;
constexpr int kLanguageDelayMs = 2000;
constexpr int kStripHeight = 77;
} // namespace

OvAICaptionHandler::OvAICaptionHandler(QWidget *window, RookSdkAdaptor *adaptor)
    : QObject(window)
    , m_adaptor(adaptor)
    , m_languageTimer(new QTimer(this))
{
    // Queued signals can carry these structures only if Qt knows them as meta types under the
    // names used.
    qRegisterMetaType<RookSDK::OvAICaptionInfo>("OvAICaptionInfo");
    qRegisterMetaType<RookSDK::OvAIMeetingNoteStatusInfo>("OvAIMeetingNoteStatusInfo");
    m_languageTimer->setSingleShot(true);
    connect(m_languageTimer, &QTimer::timeout, this, &OvAICaptionHandler::applyMenuLanguage);
    // Without an adaptor the handler still manages the strip and menu, but gets no captions and
    // sends no requests.
    if (!m_adaptor)
        return;
    connectEngine(m_adaptor, &RookSdkAdaptor::sigAICaptionInfoChanged, this,
                  &OvAICaptionHandler::onAICaptionInfoChanged);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigAITransMeetingNoteChanged, this,
                  &OvAICaptionHandler::onAITransMeetingNoteChanged);
}

OvAICaptionHandler::~OvAICaptionHandler()
{
    if (m_hideTimer) {
        m_hideTimer->stop();
        m_hideTimer->deleteLater();
    }
}

// English counts as supported unless the enterprise configuration turns it off, so also when there
// is no adaptor.
bool OvAICaptionHandler::isEnglishSupported() const
{
    return !m_adaptor || !m_adaptor->enterpriseConfig().disableEnglishCaption;
}

// Returns a menu language rather than a yes or no. Application language en_US with English allowed
// gives EN; en_US with English disabled, or any other language, gives CN.
int OvAICaptionHandler::isEnglishCaptionDefault() const
{
    return currentAppLanguage() == QLatin1String("en_US") && isEnglishSupported() ? OvAICaptionMenu::EN
                                                                                  : OvAICaptionMenu::CN;
}

int OvAICaptionHandler::captionLanguage() const
{
    // Before the menu is first opened there is no choice yet, so the default stands in.
    return m_menu ? int(m_menu->captionLanguage()) : isEnglishCaptionDefault();
}

// The values are kept even without a strip, so that one attached later starts with the right
// margins.
void OvAICaptionHandler::setCaptionGeometry(int left, int top, int right, int bottom)
{
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    if (m_view)
        m_view->setMargins(left, 0, right, bottom);
}

// Hides or restores the strip without touching m_captionOn, so a later call with false can bring
// it back. A strip cleared by hideAndClear stays hidden until the next caption, as it would be
// empty.
void OvAICaptionHandler::updateCaptionView(bool hide)
{
    if (!m_view)
        return;
    if (hide) {
        m_view->hide();
        return;
    }
    m_view->setMargins(m_left, 0, m_right, m_bottom);
    if (m_captionOn && !m_hiddenByTimer) {
        m_view->show();
        raiseStrip();
    }
}

// The strip comes up over the video on each caption; an open menu beside it stays on top.
void OvAICaptionHandler::raiseStrip()
{
    m_view->raise();
    // Stacking order exists only among children of the same parent; for a menu elsewhere raising
    // would not help.
    if (m_menu && m_menu->isVisible() && m_menu->parentWidget() == m_view->parentWidget())
        m_menu->raise();
}

void OvAICaptionHandler::hideAndClear()
{
    if (!m_view)
        return;
    // The timer is created together with the strip, so the check above covers both.
    m_hideTimer->stop();
    m_hiddenByTimer = true;
    m_view->hide();
    m_view->clear();
}

void OvAICaptionHandler::setCaptionVisible(bool on, bool resetMenu)
{
    // While suspended, both arguments are ignored: the wish is not stored and the menu is not
    // reset.
    if (m_suspended) {
        hideAndClear();
        return;
    }
    if (m_view) {
        m_captionOn = on;
        // Makes refreshCaptionState wait before it asks the engine for the language;
        // attachCaptionView clears the flag to ask without that wait.
        m_pendingDelay = true;
        refreshCaptionState();
    }
    if (resetMenu && m_menu) {
        const int language = isEnglishCaptionDefault();
        m_menu->setLanguages(language, language);
    }
}

void OvAICaptionHandler::suspendCaptions()
{
    if (!m_captionOn)
        return;
    // From here on onAICaptionInfoChanged drops incoming captions, so the cleared strip is not
    // filled again.
    m_suspended = true;
    hideAndClear();
}

int OvAICaptionHandler::stripHeight()
{
    return kStripHeight;
}

void OvAICaptionHandler::setCaptionContainer(QWidget *anchor)
{
    if (m_view && anchor)
        m_view->setAnchorWidget(anchor);
}

// Creates the strip on the first call and moves the existing one on later calls, so its owner
// window can change without losing the handler's state. A null parent changes nothing.
void OvAICaptionHandler::attachCaptionView(QWidget *parent, QWidget *anchor, bool on)
{
    if (!parent)
        return;
    if (!m_view) {
        m_view = new OvAICaptionView(parent);
        m_view->hide();
        m_hideTimer = new QTimer(this);
        m_hideTimer->setInterval(uiDelayMs(kHideAfterMs));
        // The timer is a repeating one, but hideAndClear stops it, so each start leads to one
        // timeout.
        connect(m_hideTimer, &QTimer::timeout, this, &OvAICaptionHandler::onHideTimeout);
    } else if (m_view->parentWidget() != parent) {
        // Qt hides a widget when its parent changes; the next caption or updateCaptionView shows
        // it again.
        m_view->setParent(parent);
    }
    m_view->lower();
    m_view->resize(parent->width(), kStripHeight);
    m_view->setMargins(m_left, 0, m_right, m_bottom);
    m_view->setAnchorWidget(anchor);
    m_view->setAICaptionLanguage(captionLanguage());
    m_pendingDelay = false;
    m_captionOn = on;
    refreshCaptionState();
}

void OvAICaptionHandler::stackCaptionUnder(QWidget *widget)
{
    if (!m_view || !widget)
        return;
    // stackUnder works only between siblings. The event filter below is installed in either case.
    if (widget->parentWidget() == m_view->parentWidget())
        m_view->stackUnder(widget);
    // Only one widget is watched at a time, so the previous one is released before the new one is
    // taken.
    if (m_stackedUnder)
        m_stackedUnder->removeEventFilter(this);
    m_stackedUnder = widget;
    widget->installEventFilter(this);
}

bool OvAICaptionHandler::eventFilter(QObject *watched, QEvent *event)
{
    // When the watched widget changes its place in the stack, it may cover the strip, so the strip
    // is raised again and the bus told. Raising the strip sends this event to the strip, not to
    // the watched widget, so it does not loop.
    if (watched == m_stackedUnder && event->type() == QEvent::ZOrderChange && m_view) {
        raiseStrip();
        QuickApplication::publishEvent(QByteArrayLiteral("sigAICaptionViewRaised"), 0, true);
    }
    return QObject::eventFilter(watched, event);
}

void OvAICaptionHandler::onAICaptionInfoChanged(const RookSDK::OvAICaptionInfo &info)
{
    if (!m_view || !m_captionOn || m_suspended)
        return;
    OvAICaptionRecord record;
    record.content = RookSdkConvert::fromUtf8(info.content);
    record.translation = RookSdkConvert::fromUtf8(info.translation);
    record.firstFlag = info.flag1;
    record.contentLanguage = info.contentLanguage;
    record.translationLanguage = info.translationLanguage;
    record.speakerName = RookSdkConvert::fromUtf8(info.speakerName);
    record.speakerId = RookSdkConvert::fromUtf8(info.speakerId);
    m_hideTimer->stop();
    // Lowered so that updateCaptionView may show the strip again now that it has content.
    m_hiddenByTimer = false;
    m_view->showCaptionInfo(record);
    QWidget *parent = m_view->parentWidget();
    // Under a hidden parent the strip takes the text but is not shown, and the hide timer stays
    // stopped, so the text is not cleared before it can be seen.
    if (parent && parent->isVisible()) {
        m_view->show();
        raiseStrip();
        m_hideTimer->start();
    }
}

void OvAICaptionHandler::onHideTimeout()
{
    hideAndClear();
}

void OvAICaptionHandler::refreshCaptionState()
{
    if (m_view && m_captionOn) {
        // After setCaptionVisible this waits the base delay of 2000 ms, adjusted by uiDelayMs;
        // after attachCaptionView it is 0, which still runs from the event loop. Starting again
        // replaces a request that is still waiting.
        m_languageTimer->start(m_pendingDelay ? uiDelayMs(kLanguageDelayMs) : 0);
    } else if (m_view) {
        // A waiting request would otherwise still raise the strip after it was cleared.
        m_languageTimer->stop();
        sendLanguage(0);
        hideAndClear();
    }
    if (m_menu && !m_captionOn && m_menu->isVisible())
        m_menu->hide();
}

// Translates the menu's choice into the engine's numbers: CN becomes 1 and EN becomes 2. Any other
// value sends nothing; 0 is sent when captions are switched off.
void OvAICaptionHandler::requestSpeakingLanguage()
{
    const int speaking = m_menu ? int(m_menu->speakerLanguage()) : isEnglishCaptionDefault();
    if (speaking == OvAICaptionMenu::CN)
        sendLanguage(1);
    else if (speaking == OvAICaptionMenu::EN)
        sendLanguage(2);
}

void OvAICaptionHandler::sendLanguage(int language)
{
    if (m_adaptor)
        m_adaptor->setAICaptionLanguage(RookSDK::OvAICaptionLanguage(language));
}

void OvAICaptionHandler::applyMenuLanguage()
{
    // Checked again here because time has passed since the timer was started.
    if (m_captionOn)
        requestSpeakingLanguage();
    if (m_view)
        raiseStrip();
}

void OvAICaptionHandler::onSpeakerLanguageChanged()
{
    // A change made while captions are off is not lost: the menu keeps it, and it is read when
    // they come on.
    if (m_captionOn)
        requestSpeakingLanguage();
}

void OvAICaptionHandler::onAICaptionMenuVisibleChanged()
{
    if (m_menu)
        QuickApplication::publishEvent(QByteArrayLiteral("sigAICaptionMenuVisible"), 0, m_menu->isVisible());
}

void OvAICaptionHandler::showCaptionMenu(QWidget *parent, QWidget *anchor)
{
    if (!m_menu) {
        if (!parent)
            return;
        m_menu = new OvAICaptionMenu(parent);
        const int language = isEnglishCaptionDefault();
        // Set before the signals are connected, so the starting values cause no request to the
        // engine.
        m_menu->setLanguages(language, language);
        connect(m_menu, &OvAICaptionMenu::speakerLanguageChanged, this,
                &OvAICaptionHandler::onSpeakerLanguageChanged);
        // The caption language concerns the strip and outside listeners only; the engine is asked
        // only for the spoken language.
        connect(m_menu, &OvAICaptionMenu::captionLanguageChanged, this, [this] {
            emit captionLanguageChanged(m_menu->captionLanguage());
            if (m_view)
                m_view->setAICaptionLanguage(m_menu->captionLanguage());
        });
        connect(m_menu, &OvAICaptionMenu::sigVisibleChanged, this,
                &OvAICaptionHandler::onAICaptionMenuVisibleChanged);
    }
    // Without an anchor the call only prepares the menu; with one it toggles between hidden and
    // shown.
    if (!anchor)
        return;
    if (m_menu->isVisible())
        m_menu->hide();
    else
        m_menu->showAt(anchor);
}

bool OvAICaptionHandler::isCaptionMenuVisible() const
{
    return m_menu && m_menu->isVisible();
}

void OvAICaptionHandler::onAITransMeetingNoteChanged(const RookSDK::OvAIMeetingNoteStatusInfo &info)
{
    m_noteStatus = RookSdkConvert::fromUtf8(info.statusText);
    m_noteNotice = RookSdkConvert::fromUtf8(info.noticeText);
    m_noteTarget = RookSdkConvert::fromUtf8(info.targetUri);
    // An empty notice still replaces the stored texts, and so withdraws the earlier notice, but it
    // is not announced.
    if (!m_noteNotice.isEmpty())
        emit sigAITransMeetingNoteChanged();
}

bool OvAICaptionHandler::isMeetingNoteForLocalUser(bool hostOrOwnRoom) const
{
    if (m_noteNotice.isEmpty())
        return false;
    const QString local = m_adaptor ? m_adaptor->getLocalCalluri() : QString();
    // The empty check matters: an unknown local address would otherwise equal an empty target and
    // match everybody.
    if (!local.isEmpty() && m_noteTarget == local)
        return true;
    // A note without a target, or with one containing "@CONFNO", concerns only the host or the
    // owner of the room. For another participant it gives false unless the target is their own
    // address.
    return hostOrOwnRoom && (m_noteTarget.isEmpty() || m_noteTarget.contains(QLatin1String("@CONFNO")));
}
