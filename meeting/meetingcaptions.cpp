#include "meetingcaptions.h"

#include "meetingnotifywidget.h"
#include "meetingwindowengine.h"
#include "meetingwindowreports.h"
#include "subtitlebar.h"

#include <cachekeys.h>
#include <historysubtitlewidget.h>
#include <logging.h>
#include <ovaicaptionhandler.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <ovstatisticsmanager.h>
#include <ovtoolbarcontroller.h>
#include <ovvideocontainerwidget.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

MeetingCaptions::MeetingCaptions(MeetingCaptionsHost *host, MeetingWindowEngine *engine)
    : m_host(host)
    , m_engine(engine)
{}

bool MeetingCaptions::subtitleAtBottom() const
{
    return m_subtitleBar && m_subtitleBar->isVisible() && m_subtitle.position == 2;
}

void MeetingCaptions::noteFirstOpen()
{
    if (m_firstOpenTime == 0)
        m_firstOpenTime = QDateTime::currentMSecsSinceEpoch();
}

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
    m_historyCloseDialog->deleteLater();
    m_historyCloseDialog = nullptr;
}

void MeetingCaptions::onAICaptionInfoChanged(const QString &text, const OvAICaptionRecord &record)
{
    m_lastCaptionText = text;
    m_host->captionsHandler()->onAICaptionInfoChanged(record);
    if (m_pageSubscribed && m_historySubtitle)
        m_historySubtitle->sendMessage(m_lastCaptionText);
}

void MeetingCaptions::onCaptionLanguageChanged()
{
    if (m_historySubtitle)
        m_historySubtitle->sendHistorySubtitleLangType(m_host->captionsHandler()->captionLanguage());
}

void MeetingCaptions::toggleTranscriptionPage()
{
    noteFirstOpen();
    if (m_host->captionsToolBar()->isTranscriptionOn()) {
        onCloseHistorySubtitle();
        return;
    }
    const bool created = !m_historySubtitle;
    if (created) {
        m_historySubtitle = new HistorySubtitleWidget(nullptr);
        QWidget *window = m_host->captionsWindow();
        QObject::connect(m_historySubtitle, &HistorySubtitleWidget::sigSubscribeHistorySubtitle, window,
                         [this] { onSubHistorySubtitle(); });
        QObject::connect(m_historySubtitle, &HistorySubtitleWidget::closeWindow, window,
                         [this] { onCloseHistorySubtitle(); });
        m_engine->setEnableHistorySubtitle(true);
    }
    m_historySubtitle->setSecurityKey(m_engine->securityKey());
    m_historySubtitle->loadUrl(m_engine->transcriptionPageUrl(m_host->captionsMeetingId()));
    m_historySubtitle->show();
    if (created) {
        const QScreen *own = m_host->captionsWindow()->screen();
        const QScreen *screen = own ? own : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->geometry();
            m_historySubtitle->move(area.left() + area.width() - m_historySubtitle->width(),
                                    area.top() + (area.height() - m_historySubtitle->height()) / 2);
        }
    }
    m_host->captionsToolBar()->toggleTranscription();
}

void MeetingCaptions::onSubHistorySubtitle()
{
    m_pageSubscribed = true;
    m_historySubtitle->sendHistorySubtitleJoinTime(m_firstOpenTime);
    m_historySubtitle->sendHistorySubtitleLangType(m_host->captionsHandler()->captionLanguage());
    m_historySubtitle->sendMessage(m_lastCaptionText);
}

void MeetingCaptions::closeTranscriptionPage()
{
    if (m_historySubtitle) {
        m_historySubtitle->forceClose();
        m_historySubtitle->deleteLater();
        m_historySubtitle = nullptr;
    }
    if (m_host->captionsToolBar()->isTranscriptionOn())
        m_host->captionsToolBar()->toggleTranscription();
}

void MeetingCaptions::onCloseHistorySubtitle()
{
    if (OvCache::instance()->getBool(cacheKeyNotShowSaveHistorySubtitle(), false)) {
        closeTranscriptionPage();
        return;
    }
    m_neverAskHistoryClose = false;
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
            if (sign != 1) {
                m_historyCloseDialog->hide();
                return;
            }
            closeTranscriptionPage();
            OvCache::instance()->set(m_neverAskHistoryClose, cacheKeyNotShowSaveHistorySubtitle());
            releaseCloseDialog();
            m_engine->setEnableHistorySubtitle(false);
            m_pageSubscribed = false;
        });
    }
    // Modal to the window without a nested event loop.
    m_historyCloseDialog->setWindowModality(Qt::WindowModal);
    m_historyCloseDialog->showCenter(m_host->captionsWindow(), false);
}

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
        m_subtitle.text.clear();
        keepVideoClearOfSubtitle();
        return;
    }
    m_subtitle.shown = true;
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

void MeetingCaptions::ensureSubtitleBar()
{
    if (m_subtitleBar)
        return;
    m_subtitleBar = new SubtitleBar(m_host->captionsBanner());
    m_subtitleBar->stackUnder(m_host->captionsBanner()->noticeArea());
    m_subtitleBar->move(0, 0);
    m_subtitleBar->hide();
    QWidget *window = m_host->captionsWindow();
    QObject::connect(m_subtitleBar, &SubtitleBar::visibleChanged, window,
                     [this] { m_host->captionsSubtitleChanged(); });
    QObject::connect(m_subtitleBar, &SubtitleBar::positionChanged, window, [this] {
        m_host->captionsSubtitleChanged();
        if (m_subtitle.position == 1)
            m_host->captionsBanner()->statusArea()->raise();
    });
}

void MeetingCaptions::applySubtitle()
{
    if (!m_subtitleBar)
        return;
    QWidget *video = m_host->captionsVideoHolder();
    int height = video->height();
    if (m_host->captionsBottomBarHolder()->isVisible() &&
        !OvCache::instance()->getBool(cacheKeyAlwaysShowToolbar(), true))
        height -= m_host->captionsBottomBarHolder()->height();
    if (!m_subtitle.text.isEmpty())
        m_subtitleBar->showSubtitle(m_subtitle.position, m_subtitle.scroll, m_subtitle.size, video->width(),
                                    height, m_subtitle.textColour, m_subtitle.backgroundColour,
                                    m_subtitle.text);
    keepVideoClearOfSubtitle();
    m_host->captionsSubtitleChanged();
}

// Without a compositing manager nothing shows through the band, and with one the names under it fade: a
// band at the bottom gets its own strip below the video instead of cutting the bottom row of tiles.
void MeetingCaptions::keepVideoClearOfSubtitle()
{
    int reserved = 0;
    if (m_subtitleBar && !m_subtitleBar->isHidden() && m_subtitle.position == 2)
        reserved = qMax(0, m_host->captionsVideoHolder()->height() - m_subtitleBar->y());
    if (m_host->captionsGrid() && m_host->captionsGrid()->contentsMargins().bottom() != reserved)
        m_host->captionsGrid()->setContentsMargins(0, 0, 0, reserved);
}
