/*
 * Builds a top-level window around one video cell and translates user actions on it into signals.
 * setCell puts the cell into the layout and, for kind 1, goes through onContentZoomEnable to
 * create or remove the bar in the title bar. That bar's button toggles the zoom menu, whose picks
 * return through contentToolMenuIndexPathClicked and reach both the shared zoom manager and the
 * cell. Kind 2 has no bar; it switches between a compact and a default size, tracked by m_compact.
 * The size functions, the title and the bar's position all depend on the current width, so they
 * are run again after size or name changes.
 */
#include "dualwindow.h"

#include <basetitlebar.h>
#include <contenttoolmenu.h>
#include <contenttoolwidget.h>
#include <contentzoommenu.h>
#include <meetinglayout.h>
#include <ovcloudconfigpresenter.h>
#include <ovcontainerwidget.h>
#include <ovcontentzoommanager.h>
#include <ovvideocell.h>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int kDualFormWidth = 960;
constexpr int kDualFormHeight = 570;
constexpr int kToolButtonAnchor = 44;

} // namespace

DualWindow::DualWindow(int kind, bool translucent)
    : BaseFramelessWidget(nullptr)
    , m_kind(kind)
    , m_translucent(translucent)
{
    // The flags are changed while the window is still hidden; setWindowFlags hides a widget that
    // is already shown.
    if (m_kind == 2)
        setWindowFlags(windowFlags() | Qt::Tool);
    setObjectName(QStringLiteral("DualWindow"));
    resize(kDualFormWidth, kDualFormHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new BaseTitleBar(this);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    m_titleBar->setFixedHeight(30);
    m_videoHolder = new QWidget(this);
    m_videoHolder->setObjectName(QStringLiteral("videoHolder"));
    layout->addWidget(m_titleBar);
    layout->addWidget(m_videoHolder, 1);

    setFramelessAttributes(framelessAttributes() | OvFL::Resizable | OvFL::DblClkToMax);
    setFramelessAttribute(OvFL::Effect, m_translucent);
    setTitleBar(m_titleBar, false);
    m_titleBar->setComposite(m_translucent);
    setWindowTitle(OvCloudConfigPresenter::instance()->value(QStringLiteral("appNameCn")));
    setBackgroundColor(QColor(QStringLiteral("#FF0F121A")));
    setContentContainer(m_videoHolder);
    setTitleBarColor(QColor(32, 33, 35));
    // The shadow lies inside the window: the form's size is what the content gets.
    const int shadow = 2 * shadowOffset();
    // The minimum also lifts the size set above: with a shadow offset of 10 the window becomes 980
    // by 590.
    setMinimumSize(kDualFormWidth + shadow, kDualFormHeight + shadow);

    m_container = OvContainerWidget::create(m_videoHolder);
    m_videoWidget = new QWidget(m_videoHolder);
    m_videoWidget->setObjectName(QStringLiteral("videoWidget"));
    m_videoWidget->setAttribute(Qt::WA_StyledBackground);
    // The selector names the object, so the black background does not spread to the child widgets.
    m_videoWidget->setStyleSheet(QStringLiteral("#videoWidget{background-color:black;}"));
    m_videoWidget->setProperty("ov.video.proxy.widget", QVariant::fromValue<QObject *>(m_container));
    m_cellLayout = new MeetingLayout(m_videoWidget, 0);
    connect(m_cellLayout, &MeetingLayout::sigContentZoomEnable, this, &DualWindow::onContentZoomEnable);
    auto *holderLayout = new QHBoxLayout(m_videoHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->setSpacing(0);
    holderLayout->addWidget(m_videoWidget);

    if (m_kind == 2) {
        m_titleBar->setActionVisible(BaseTitleBar::Close, false);
        // Replaces the large minimum set above with the one for kind 2 once the event loop runs.
        // The call is dropped if the window is destroyed first.
        QTimer::singleShot(10, this, &DualWindow::resizeDefaultSize);
        // While the window is compact, its minimise button is there only as long as the title bar
        // reports the maximised state.
        connect(m_titleBar, &BaseTitleBar::maximizedChanged, this, [this](bool maximized) {
            if (m_compact)
                m_titleBar->setActionVisible(BaseTitleBar::Minimized, maximized);
        });
    } else {
        connect(m_titleBar, &BaseTitleBar::minimizedChanged, this, &DualWindow::sigMinimizedChanged);
    }
    // The sharer's name comes from another participant: never markup.
    for (QLabel *label : m_titleBar->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

DualWindow::~DualWindow()
{
    // m_cell is a QPointer: a cell destroyed elsewhere reads as null here.
    if (m_cell)
        m_cell->setRecycle(true);
    closeZoomMenu();
    if (m_toolWidget) {
        m_toolWidget->hide();
        m_toolWidget->deleteLater();
    }
}

VideoCell *DualWindow::cell() const
{
    return m_cell;
}

ContentToolWidget *DualWindow::toolWidget() const
{
    return m_toolWidget;
}

ContentToolMenu *DualWindow::zoomMenu() const
{
    return m_zoomMenu;
}

OvContainerWidget *DualWindow::videoContainer() const
{
    return OvContainerWidget::containerOf(m_videoHolder);
}

// Kind 2 gets a content size of 512 by 318 and is resizable again, which undoes applyCompactSize;
// with a shadow offset of 10 that is 532 by 338. Other kinds return to the minimum set in the
// constructor.
void DualWindow::resizeDefaultSize()
{
    const int shadow = 2 * shadowOffset();
    if (m_kind == 2) {
        setResizeEnable(true);
        setMinimumSize(512 + shadow, 318 + shadow);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(minimumSize());
    } else {
        resize(minimumSize());
    }
}

// The minimum has to drop before the resize, because Qt would hold the window at the old one. The
// maximum stays open; dragging is stopped by setResizeEnable alone.
void DualWindow::applyCompactSize()
{
    const int shadow = 2 * shadowOffset();
    setResizeEnable(false);
    setMinimumSize(240 + shadow, 165 + shadow);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(minimumSize());
}

void DualWindow::setSharerName(const QString &name)
{
    m_sharerName = name;
    refreshTitle();
}

void DualWindow::refreshTitle()
{
    if (m_kind != 2) {
        m_titleBar->setTitle(m_sharerName);
        return;
    }
    // Only the name is shortened, so the suffix stays readable. With a title area of 200 pixels
    // and a suffix of 48 the name gets 152; a bar narrower than the suffix gives it 0.
    const QString suffix = tr("的共享");
    auto *label = m_titleBar->findChild<QLabel *>();
    const QFontMetrics metrics(label ? label->font() : font());
    const int room = qMax(0, m_titleBar->titleAreaWidth() - metrics.horizontalAdvance(suffix));
    m_titleBar->setTitle(metrics.elidedText(m_sharerName, Qt::ElideRight, room) + suffix);
}

void DualWindow::moveToScreen(const DualScreen &screen)
{
    // Being bound to the same key means no move, so a position the user dragged the window to is
    // kept.
    if (screen.key == m_screen)
        return;
    m_screen = screen.key;
    // Under xcb a window changes screen only through its native window.
    if (screen.screen && windowHandle())
        windowHandle()->setScreen(screen.screen);
    // A screen at x 1920 with 1920 by 1080 pixels has its centre at (2879, 539); a window of 980
    // by 590 then goes to (2389, 244). This also happens for a fake screen, which only skips
    // setScreen.
    move(screen.geometry.center() - QPoint(width() / 2, height() / 2));
}

void DualWindow::closeForGood()
{
    // closeEvent lets the window close only with this flag set; without it close() would merely
    // emit sigCloseAction.
    m_closeAllowed = true;
    close();
}

void DualWindow::setCell(VideoCell *cell)
{
    // The same cell again is only a chance to refresh the name, which may have changed; a new text
    // can change the bar's width, hence the centring.
    if (cell && cell == m_cell) {
        if (m_toolWidget) {
            m_toolWidget->setSharerName(QString::fromUtf8(cell->videoInfo().displayName.c_str()));
            centreToolWidget();
        }
        return;
    }
    // The old cell is released and taken out of the layout before the new one replaces it, so the
    // layout holds one cell at most.
    if (m_cell) {
        m_cell->setRecycle(true);
        m_cellLayout->setVideoCells({});
        if (OvContainerWidget *container = videoContainer())
            container->update();
    }
    m_cell = cell;
    if (!cell) {
        // With no cell left the bar and the zoom menu go too; for kind 2 this call returns at
        // once.
        onContentZoomEnable(false, QString());
        return;
    }
    cell->setFocusActiveSpeaker(false);
    cell->setNameStripVisible(m_kind == 1);
    setFramelessAttribute(OvFL::WMCombineStartMoved, true);
    // setParent hides a widget in Qt, so the show() below is needed even for a cell that was
    // visible before.
    cell->setParent(m_videoWidget);
    m_cellLayout->setVideoCells({cell});
    cell->show();
    cell->attachProxyAndRaise();
    const RookSDK::OvVideoStreamInfo info = cell->videoInfo();
    cell->setContentZoomEnabled(info.isContent);
    if (info.isContent)
        onContentZoomEnable(true, QString::fromUtf8(info.displayName.c_str()));
    else
        onContentZoomEnable(false, QString());
}

// Works for kind 1 only. Enabling twice reuses the bar and just updates its name; disabling
// without a bar is harmless. Resizing by the user is off for as long as the bar is shown.
void DualWindow::onContentZoomEnable(bool enable, const QString &displayName)
{
    if (m_kind != 1)
        return;
    if (!enable) {
        setFramelessAttribute(OvFL::Resizable, true);
        closeZoomMenu();
        if (m_toolWidget) {
            m_toolWidget->hide();
            m_toolWidget->deleteLater();
            // Cleared by hand because a QPointer turns null only on destruction; enabling again
            // before that would otherwise reuse the dying bar.
            m_toolWidget = nullptr;
        }
        return;
    }
    setFramelessAttribute(OvFL::Resizable, false);
    if (!m_toolWidget) {
        m_toolWidget = new ContentToolWidget(m_titleBar);
        connect(m_toolWidget, &ContentToolWidget::sigtoolButtonClicked, this, &DualWindow::toggleZoomMenu);
        addExcludeItem(m_toolWidget->toolButton());
    }
    m_toolWidget->setSharerName(displayName);
    m_toolWidget->show();
    centreToolWidget();
}

void DualWindow::centreToolWidget()
{
    // A window 960 wide with a bar of 360 puts the bar at x 300.
    if (m_toolWidget)
        m_toolWidget->move((width() - m_toolWidget->width()) / 2, 0);
}

void DualWindow::toggleZoomMenu()
{
    if (m_zoomMenu) {
        closeZoomMenu();
        return;
    }
    QWidget *host = videoContainer() ? static_cast<QWidget *>(videoContainer()) : m_videoHolder;
    m_zoomMenu = new ContentToolMenu(host);
    // The window is the menu's delegate, so the sections and titles come from the contentToolMenu
    // methods below.
    m_zoomMenu->setMenuItems(this);
    const int left = m_toolWidget ? m_toolWidget->mapTo(this, QPoint(0, 0)).x() : 0;
    const int barWidth = m_toolWidget ? m_toolWidget->width() : 0;
    // The menu starts 44 pixels left of the bar's right edge: a bar at x 300 and 360 wide gives
    // 616. Without a bar the result is -44.
    m_zoomMenu->move(left + barWidth - kToolButtonAnchor, 0);
    m_zoomMenu->setCursor(Qt::ArrowCursor);
    m_zoomMenu->show();
    m_zoomMenu->raise();
    const int mode = OvContentZoomManager::instance()->mode;
    // A mode outside 0 to 3 ticks no entry.
    if (mode >= 0 && mode <= 3)
        m_zoomMenu->setItemChecked(1, mode);
}

// May run inside the menu's own click callback, so deletion is left to the event loop. The pointer
// is cleared at once, so the next toggle opens a new menu.
void DualWindow::closeZoomMenu()
{
    if (!m_zoomMenu)
        return;
    m_zoomMenu->hide();
    m_zoomMenu->deleteLater();
    m_zoomMenu = nullptr;
}

int DualWindow::contentToolMenuSectionNumber()
{
    return ContentZoomMenu::sectionCount();
}

QString DualWindow::contentToolMenuSectionTitle(int section)
{
    return ContentZoomMenu::sectionTitle(section);
}

int DualWindow::contentToolMenuIndexNumberOfSection(int section)
{
    return ContentZoomMenu::entryCount(section);
}

QString DualWindow::contentToolMenuIndexTitleOfSection(int section, int index)
{
    return ContentZoomMenu::entryTitle(section, index);
}

int DualWindow::contentToolMenuLineOfSection(int)
{
    return 0;
}

void DualWindow::contentToolMenuIndexPathClicked(int section, int index)
{
    if (section == 0) {
        emit sigAnnotationButtonClicked();
    } else if (section == 1) {
        const int mode = ContentZoomMenu::zoomModeOf(index);
        // Stored in the shared manager even without a cell, so the next menu opened ticks this
        // mode.
        OvContentZoomManager::instance()->mode = mode;
        if (m_cell)
            m_cell->setContentZoomMode(mode);
    }
    closeZoomMenu();
}

bool DualWindow::contentToolMenuAnnotationState()
{
    return false;
}

// From the compact size the first maximise only restores the default size; the next one really
// maximises.
void DualWindow::showMaximized()
{
    closeZoomMenu();
    if (m_kind == 2 && m_compact) {
        m_compact = false;
        m_titleBar->setActionVisible(BaseTitleBar::Minimized, true);
        resizeDefaultSize();
        refreshTitle();
        return;
    }
    BaseFramelessWidget::showMaximized();
}

// Kind 2 is never minimised to the system; it shrinks to the compact size instead. A maximised
// window is first brought back to normal, then sized.
void DualWindow::showMinimized()
{
    closeZoomMenu();
    if (m_kind != 2) {
        BaseFramelessWidget::showMinimized();
        return;
    }
    if (isMaximized())
        BaseFramelessWidget::showNormal();
    m_compact = true;
    m_titleBar->setActionVisible(BaseTitleBar::Minimized, false);
    applyCompactSize();
    refreshTitle();
}

void DualWindow::showNormal()
{
    BaseFramelessWidget::showNormal();
}

void DualWindow::onCloseAction()
{
    // True marks the close action, false in closeEvent marks a close event, so the receiver can
    // tell them apart.
    emit sigCloseAction(true);
}

void DualWindow::mousePressEvent(QMouseEvent *event)
{
    event->ignore();
    closeZoomMenu();
}

void DualWindow::moveEvent(QMoveEvent *event)
{
    BaseFramelessWidget::moveEvent(event);
    closeZoomMenu();
    QScreen *now = screen();
    const QString name = now ? now->name() : QString();
    if (name != m_lastScreenName) {
        // Stored before the resizes, so a move event arriving during them finds no change. The
        // size goes up by one pixel and back, since a resize to the current size would do nothing.
        m_lastScreenName = name;
        // Re-lays the cell out on the new screen.
        resize(width() + 1, height() + 1);
        resize(width() - 1, height() - 1);
    }
}

void DualWindow::resizeEvent(QResizeEvent *event)
{
    BaseFramelessWidget::resizeEvent(event);
    centreToolWidget();
}

void DualWindow::closeEvent(QCloseEvent *event)
{
    if (m_closeAllowed) {
        BaseFramelessWidget::closeEvent(event);
        return;
    }
    emit sigCloseAction(false);
    event->ignore();
}

void DualWindow::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    // The start position counts for the first show only; hiding and showing again leaves the
    // window where it was.
    if (m_kind == 2 && !m_shownOnce) {
        m_shownOnce = true;
        move(m_startPosition);
        resizeDefaultSize();
    }
    refreshTitle();
    // Waits until the show has been processed. The cell is checked again there because it may have
    // gone in the meantime.
    QTimer::singleShot(0, this, [this] {
        if (m_cell)
            m_cell->show();
        if (OvContainerWidget *container = videoContainer())
            container->raise();
    });
}
