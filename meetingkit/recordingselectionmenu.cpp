/*
 * Shows a two-entry menu that starts or stops local and cloud recording. A bit mask holds the
 * state of both entries; refresh derives titles, colours and the menu width from it. State arrives
 * from outside through setState, which reports nothing back, or from a click, which flips the bit,
 * refreshes, calls the callback and hides the menu. The flipped bit is an assumption that stands
 * until the next setState corrects it.
 */
#include "recordingselectionmenu.h"

#include "recordingselectionmenuitem.h"

#include <ovuicompat.h>

#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int kCloudBits = RecordingSelectionMenu::CloudStartedByMe | RecordingSelectionMenu::CloudByOthers |
                           RecordingSelectionMenu::CloudIdle | RecordingSelectionMenu::CloudUnavailable;
constexpr int kLocalBits = RecordingSelectionMenu::LocalRunning | RecordingSelectionMenu::LocalIdle;
constexpr int kMinimumMenuWidth = 108;
} // namespace

RecordingSelectionMenu::RecordingSelectionMenu(QWidget *parent, int kind)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RecordingSelectionMenu"));
    resize(136, 76);
    setMinimumSize(136, 76);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("trueWidget"));
    outer->addWidget(inner);
    auto *items = new QVBoxLayout(inner);
    items->setSpacing(8);
    items->setContentsMargins(8, 8, 8, 8);
    m_local = new RecordingSelectionMenuItem(inner, tr("本地录制"), false);
    // The two items share one slot and are told apart by the pointer they send, so the object
    // names are not needed for that.
    m_local->setObjectName(QStringLiteral("item_localRecord"));
    m_cloud = new RecordingSelectionMenuItem(inner, tr("云端录制"), false);
    m_cloud->setObjectName(QStringLiteral("item_cloudRecord"));
    items->addWidget(m_local);
    items->addWidget(m_cloud);
    Qt::WindowFlags flags = Qt::SubWindow | Qt::FramelessWindowHint;
    if (kind == 1)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_local, &RecordingSelectionMenuItem::sigMenuItemDidClicked, this,
            &RecordingSelectionMenu::onMenuItemDidClicked);
    connect(m_cloud, &RecordingSelectionMenuItem::sigMenuItemDidClicked, this,
            &RecordingSelectionMenu::onMenuItemDidClicked);
    // Has to come last: refresh uses both items and looks up trueWidget with its layout.
    refresh();
}

void RecordingSelectionMenu::setState(int bits)
{
    // A new cloud bit pushes out the other cloud bits, and a group without a bit in the argument
    // keeps its state. From CloudIdle|LocalIdle (36), setState(CloudStartedByMe) clears 4 and adds
    // 1, giving 33, with the local side untouched. Pass at most one bit per group, since two of
    // the same group would both be stored.
    for (int bit : {int(CloudStartedByMe), int(CloudByOthers), int(CloudIdle), int(CloudUnavailable)}) {
        if (bits & bit)
            m_state &= ~(kCloudBits & ~bit);
    }
    if (bits & LocalRunning)
        m_state &= ~LocalIdle;
    if (bits & LocalIdle)
        m_state &= ~LocalRunning;
    m_state |= bits & (kCloudBits | kLocalBits);
    refresh();
}

void RecordingSelectionMenu::refresh()
{
    if (m_state & LocalRunning) {
        m_local->setTitle(tr("停止本地录制"));
    } else {
        m_local->setTitle(tr("本地录制"));
    }
    m_local->setTitleColor(0);
    m_local->setIconVisible(false);

    // The order is a priority: a running recording outranks idle, and idle outranks unavailable.
    // With no cloud bit set the entry looks idle.
    if (m_state & CloudStartedByMe) {
        m_cloud->setTitle(tr("停止云端录制"));
        m_cloud->setTitleColor(0);
    } else if (m_state & CloudByOthers) {
        m_cloud->setTitle(tr("远端云录制中"));
        m_cloud->setTitleColor(1);
    } else if ((m_state & CloudIdle) || !(m_state & CloudUnavailable)) {
        m_cloud->setTitle(tr("云端录制"));
        m_cloud->setTitleColor(0);
    } else {
        m_cloud->setTitle(tr("云端录制"));
        m_cloud->setTitleColor(1);
    }
    m_cloud->setIconVisible(false);

    adjustSize();
    // The lookup goes by object name and the result is used unchecked, so the name must match the
    // one given in the constructor.
    const QMargins margins = findChild<QWidget *>(QStringLiteral("trueWidget"))->layout()->contentsMargins();
    const int widest = qMax(m_local->sizeHintForMenu().width(), m_cloud->sizeHintForMenu().width());
    // Margins are 8 on each side: a widest item of 120 gives 136, while one of 90 gives 106 and is
    // raised to 108. The fixed width also replaces the minimum width of 136 set in the
    // constructor.
    setFixedWidth(qMax(int(std::ceil(double(margins.left() + widest + margins.right()))), kMinimumMenuWidth));
}

void RecordingSelectionMenu::choose(RecordingType type, bool start)
{
    // The callback runs before the menu hides and after the state was flipped, so state() already
    // returns the new value inside it.
    if (m_callback)
        m_callback(type, start);
    hide();
}

void RecordingSelectionMenu::onMenuItemDidClicked(QWidget *widget)
{
    if (widget == m_local) {
        if (m_state & LocalIdle) {
            // From 36 (LocalIdle|CloudIdle) a click on the local item gives 20
            // (LocalRunning|CloudIdle) and reports a start; the next click goes back to 36 and
            // reports a stop.
            m_state = (m_state & ~LocalIdle) | LocalRunning;
            refresh();
            choose(Local, true);
        } else if (m_state & LocalRunning) {
            m_state = (m_state & ~LocalRunning) | LocalIdle;
            refresh();
            choose(Local, false);
        }
    } else if (widget == m_cloud) {
        // The dimmed cases: the click changes nothing, reports nothing and leaves the menu open.
        if (m_state & (CloudByOthers | CloudUnavailable))
            return;
        if (m_state & CloudIdle) {
            m_state = (m_state & ~CloudIdle) | CloudStartedByMe;
            refresh();
            choose(Cloud, true);
        } else if (m_state & CloudStartedByMe) {
            m_state = (m_state & ~CloudStartedByMe) | CloudIdle;
            refresh();
            choose(Cloud, false);
        }
    }
}

void RecordingSelectionMenu::raiseOnShow(bool on)
{
    m_raiseOnShow = on;
    // A menu already on screen gets no further show event, so it is raised here; later shows are
    // handled in showEvent.
    if (on && isVisible())
        raise();
}

void RecordingSelectionMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_raiseOnShow)
        raise();
}

void RecordingSelectionMenu::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    OvUiCompat::paintBorder(this, QColor(32, 33, 35, 255), QColor(255, 255, 255, 36), 1, 4);
}
