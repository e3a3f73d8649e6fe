/*
 * Builds the meeting window's bottom bar from the delegate's answers and decides when the bar is
 * on screen. A rebuild creates three containers of buttons; a later refresh asks the delegate
 * again about one button, whose group and index it finds in the placement map. A polling timer
 * compares the pointer with the window and the bar, then shows or hides the widget and reports the
 * result to the delegate. The delegate is already questioned from inside the constructor, so it
 * must be able to answer before it holds a pointer to the bar.
 */
#include "ovtoolbar.h"

#include "meetingbarsresources.h"
#include "ovtoolbarbutton.h"
#include "ovtoolbardelegate.h"
#include "windowutils.h"

#include <uidelay.h>

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>

namespace {

// The pointer is looked at this often; resting this long in the window (off the bar) hides the bar.
constexpr int kPointerPollMs = 300;
constexpr int kAutoHideAfterMs = 3000;

// Both edges count as inside.
bool containsGlobal(const QWidget *widget, const QPoint &global)
{
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    return global.x() >= topLeft.x() && global.x() <= topLeft.x() + widget->width() &&
           global.y() >= topLeft.y() && global.y() <= topLeft.y() + widget->height();
}

} // namespace

OvToolBar::OvToolBar(QWidget *parent, OvToolBarDelegate *delegate)
    : QWidget(parent)
    , m_delegate(delegate)
    , m_window(parent)
    , m_mainLayout(new QHBoxLayout(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvToolBar"));
    resize(400, 92);
    setWindowTitle(tr("Form"));
    setStyleSheet(readStyleSheetFile(QString::fromLatin1(MeetingBarsResources::bottomToolBarStyleSheet)));
    m_mainLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_mainLayout->setSpacing(12);
    m_mainLayout->setContentsMargins(20, 5, 20, 5);
    rebuildButtons();
    applyDisplayMode();
    setMouseTracking(true);
    installEventFilter(this);
}

OvToolBar::~OvToolBar() = default;

void OvToolBar::setDisplayMode(int mode)
{
    m_displayMode = mode;
    applyDisplayMode();
}

// Both timers are dropped first, so repeated calls never leave two pollers running. Any mode but 1
// polls the pointer, but only mode 0 also hides the bar while the pointer rests. Each call shows
// the bar again, even if it had been hidden.
void OvToolBar::applyDisplayMode()
{
    dropTimer(m_hideTimer);
    dropTimer(m_mouseTimer);
    if (m_displayMode != 1) {
        m_mouseTimer = new QTimer(this);
        connect(m_mouseTimer, &QTimer::timeout, this, &OvToolBar::mouseMoveTimeOut);
        m_mouseTimer->start(uiDelayMs(kPointerPollMs));
    }
    show();
    reportVisible();
}

void OvToolBar::rebuildButtons()
{
    if (!m_delegate)
        return;
    // Until it is moved beside the caption button, the indicator is a child of the bar and of no
    // container, so the loop below would not free it. Once moved, it goes with the container, and
    // Qt discards the pending deferred delete.
    if (auto *indicator = qobject_cast<OvToolBarButton *>(button(OvToolBarButtonTypeAICaptionIndicator))) {
        m_groups[1].removeAll(indicator);
        indicator->close();
        indicator->deleteLater();
    }
    // takeAt hands over the item but does not delete its widget, so both are deleted here. The
    // buttons go with their containers, which ends the life of pointers got earlier from button().
    while (QLayoutItem *item = m_mainLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            delete widget;
        }
        delete item;
    }
    // Until this point the lists still hold deleted buttons, so no lookup may come before it.
    m_groups.clear();
    m_mainLayout->addWidget(buildGroup(0, "leftToolbar", "leftLayout"), 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_mainLayout->addWidget(buildGroup(1, "centerToolbar", "centerLayout"), 0, Qt::AlignCenter);
    m_mainLayout->addWidget(buildGroup(2, "rightToolbar", "rightLayout"), 0,
                            Qt::AlignRight | Qt::AlignVCenter);
    adjustSize();
}

QWidget *OvToolBar::buildGroup(int group, const char *containerName, const char *layoutName)
{
    auto *container = new QWidget(this);
    container->setObjectName(QLatin1String(containerName));
    auto *layout = new QHBoxLayout(container);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(12);
    layout->setContentsMargins(0, 0, 0, 0);
    const int count = m_delegate->numberOfButtons(group);
    for (int index = 0; index < count; ++index) {
        OvToolBarButton *created = createButton(index, group);
        m_groups[group].append(created);
        if (created->buttonType() == OvToolBarButtonTypeAICaptionIndicator) {
            // It sits over the caption button's corner, outside the layouts.
            created->installEventFilter(this);
        } else {
            layout->addWidget(created);
        }
    }
    return container;
}

OvToolBarButton *OvToolBar::createButton(int index, int group)
{
    const OvToolBarButtonType type = m_delegate->buttonType(index, group);
    auto *created = new OvToolBarButton(this);
    created->setObjectName(toolBarButtonTypeName(type));
    created->setButtonType(type);
    // configureButton reads the place back by type, so this must come first.
    m_placement[type] = qMakePair(group, index);
    configureButton(created);
    connect(created, &QPushButton::clicked, this, [this, index, group, type]() {
        if (m_delegate)
            m_delegate->buttonClicked(index, group, type);
    });
    return created;
}

void OvToolBar::configureButton(OvToolBarButton *target)
{
    const auto type = OvToolBarButtonType(target->buttonType());
    const QPair<int, int> place = m_placement.value(type);
    const int group = place.first;
    const int index = place.second;
    const QString title = m_delegate->buttonTitle(index, group, type);
    const QColor textColour = m_delegate->buttonTextColor(index, group, type);
    const QColor hoverColour = m_delegate->buttonTextHoverColor(index, group, type);
    const QColor disabledColour = m_delegate->buttonDisabledTextColor(index, group, type);
    const QString icon = m_delegate->buttonIcon(index, group, type);
    const QString disabledIcon = m_delegate->buttonDisabledIcon(index, group, type);
    const bool hidden = m_delegate->isButtonHidden(index, group, type);
    const bool enabled = m_delegate->isButtonEnabled(index, group, type);
    const int number = m_delegate->badgeNumber(index, group, type);
    const int style = m_delegate->badgeStyle(index, group, type);
    const QSize size = m_delegate->buttonSize(index, group, type);

    // Fixing the size first undoes any widening by an earlier title or count. The title comes
    // before the badge because it may widen the button, and the badge is placed from the resulting
    // width.
    target->setFixedSize(size);
    target->setHidden(hidden);
    target->setTitle(title);
    target->setBadge(number, style);
    target->setEnabled(enabled);
    target->setProperty("severity", type == OvToolBarButtonTypeQuitMeeting ? "critical" : "normal");
    if (enabled) {
        target->setTextColor(textColour, 0);
        target->setTextColor(hoverColour, 1);
        target->setIcon(icon, 0);
        target->setCountLabelColor(textColour, style == 1);
    } else {
        target->setTextColor(disabledColour, 2);
        target->setIcon(disabledIcon, 0);
        target->setCountLabelColor(disabledColour, style == 1);
    }
}

void OvToolBar::refreshButton(OvToolBarButtonType type)
{
    if (!m_delegate)
        return;
    if (auto *target = qobject_cast<OvToolBarButton *>(button(type)))
        configureButton(target);
}

QWidget *OvToolBar::button(OvToolBarButtonType type) const
{
    for (const QList<OvToolBarButton *> &group : m_groups) {
        for (OvToolBarButton *candidate : group) {
            if (candidate->buttonType() == type)
                return candidate;
        }
    }
    return nullptr;
}

// The button's centre in the bar's coordinates, less 21. The button's x is relative to its
// container, so the container's x is added: container at 100, button at 64 and 52 wide gives 100 +
// 64 + 26 - 21 = 169. A type without a button gives 0.
float OvToolBar::buttonAnchorX(OvToolBarButtonType type) const
{
    QWidget *target = button(type);
    if (!target || !target->parentWidget())
        return 0;
    return target->parentWidget()->x() + target->x() + target->width() * 0.5f - 15 - 6;
}

// Painted here rather than through the palette: the bar's style sheet resets the palette to the
// application's when it is polished.
void OvToolBar::setBackgroundColor(const QColor &colour)
{
    m_background = colour;
    update();
}

void OvToolBar::paintEvent(QPaintEvent *event)
{
    if (m_background.isValid()) {
        QPainter painter(this);
        painter.fillRect(rect(), m_background);
    }
    QWidget::paintEvent(event);
}

void OvToolBar::setSpacing(int spacing)
{
    m_mainLayout->setSpacing(spacing);
}

// Besides the bar itself, only the caption indicator has this filter. The result is always false,
// so the watched object still gets its event.
bool OvToolBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::LayoutRequest) {
        placeCaptionIndicator();
    } else if (watched != this && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        // Hovering the indicator hovers the caption button too.
        if (QWidget *caption = button(OvToolBarButtonTypeAICaption)) {
            QEvent copy(event->type());
            QCoreApplication::sendEvent(caption, &copy);
        }
    }
    return false;
}

void OvToolBar::placeCaptionIndicator()
{
    auto *indicator = qobject_cast<OvToolBarButton *>(button(OvToolBarButtonTypeAICaptionIndicator));
    QWidget *caption = button(OvToolBarButtonTypeAICaption);
    if (!indicator || !caption || !caption->parentWidget())
        return;
    if (indicator->parentWidget() != caption->parentWidget()) {
        // setParent hides the widget, so the hidden flag is saved and put back.
        const bool hidden = indicator->isHidden();
        indicator->setParent(caption->parentWidget());
        indicator->setHidden(hidden);
    }
    indicator->setIconSize(QSize(12, 24));
    // Ends 2 pixels short of the caption button's right edge: a caption at 400, 64 wide, puts a 12
    // wide indicator at 450.
    indicator->move(caption->x() + caption->width() - indicator->width() - 2, 0);
    indicator->raise();
}

// Leaving the window hides the bar at once, even while auto-hide is held. Movement inside the
// window shows the bar and cancels the countdown; a still pointer off the bar starts one in mode
// 0.
void OvToolBar::mouseMoveTimeOut()
{
    const QPoint position = QCursor::pos();
    const bool inWindow = m_window && containsGlobal(m_window, position);
    const bool inBar = containsGlobal(this, position);
    const bool moved = position != m_lastCursor;
    m_lastCursor = position;
    if (!inWindow) {
        dropTimer(m_hideTimer);
        hide();
        reportHidden();
    } else if (moved) {
        dropTimer(m_hideTimer);
        show();
        reportVisible();
    } else if (!inBar && !m_hideTimer && m_displayMode == 0) {
        m_hideTimer = new QTimer(this);
        connect(m_hideTimer, &QTimer::timeout, this, &OvToolBar::autoHiddenTimerTimeOut);
        m_hideTimer->start(uiDelayMs(kAutoHideAfterMs));
    }
}

// A hold only skips this hiding. The timer is dropped either way, so the next poll that finds the
// pointer still resting starts a new countdown.
void OvToolBar::autoHiddenTimerTimeOut()
{
    if (!m_held) {
        hide();
        reportHidden();
    }
    dropTimer(m_hideTimer);
}

// This also runs inside the timer's own timeout, hence deleteLater. Clearing the caller's pointer
// matters because mouseMoveTimeOut takes a non-null m_hideTimer as a countdown in progress.
void OvToolBar::dropTimer(QTimer *&timer)
{
    if (!timer)
        return;
    timer->stop();
    timer->deleteLater();
    timer = nullptr;
}

// Reports the change from hidden to visible once, but repeats the report on later calls for as
// long as the window's parent is itself hidden.
void OvToolBar::reportVisible()
{
    QWidget *outer = m_window ? m_window->parentWidget() : nullptr;
    if (m_reportedHidden) {
        m_reportedHidden = false;
        if (m_delegate)
            m_delegate->toolBarVisibilityChanged(true);
    } else if (outer && outer->isHidden() && m_delegate) {
        m_delegate->toolBarVisibilityChanged(true);
    }
}

// The mirror case: the report is repeated on later calls while the window's parent is still not
// hidden.
void OvToolBar::reportHidden()
{
    QWidget *outer = m_window ? m_window->parentWidget() : nullptr;
    if (!m_reportedHidden) {
        m_reportedHidden = true;
        if (m_delegate)
            m_delegate->toolBarVisibilityChanged(false);
    } else if (outer && !outer->isHidden() && m_delegate) {
        m_delegate->toolBarVisibilityChanged(false);
    }
}
