/*
 * Lays out four direction buttons in a round pad and relays their operations to the owner.
 * onFECCOperationOccurred notes each operation on its way out, and stopMovement uses that note to
 * send the matching stop when the pad hides or another participant takes over. The capability
 * handler enables the buttons axis by axis. Apart from this, press and release switch a highlight
 * picture behind the buttons on and off.
 */
#include "ovfeccoperationwidget.h"

#include "guithread.h"
#include "quickapplication.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPixmap>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int kPadSide = 114;
constexpr int kButtonSide = 36;
// Bits of the capability mask: 2 gives only left and right, 4 only up and down, 6 both.
constexpr int kPanBit = 2;
constexpr int kTiltBit = 4;

// The parent passed in owns the button; the caller only has to put it into a layout.
OvFECCButton *directionButton(const char *name, QWidget *parent)
{
    auto *button = new OvFECCButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(kButtonSide, kButtonSide);
    return button;
}

QWidget *row(const char *name, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

OvFECCOperationWidget::OvFECCOperationWidget(QWidget *parent)
    : QWidget(parent)
{
    // Must precede the table below, which copies the button pointers.
    buildForm();
    QFile sheet(QStringLiteral(":/qss/OvFECCOperationWidget.qss"));
    // A sheet that cannot be opened leaves the pad unstyled rather than failing. tr returns the
    // text itself when no translation matches it.
    setStyleSheet(sheet.open(QIODevice::ReadOnly) ? tr(sheet.readAll().constData()) : QString());

    // One row per button ties it to its highlight picture and its direction, so the wiring below
    // is written once.
    const struct
    {
        OvFECCButton *button;
        const char *picture;
        int direction;
    } buttons[] = {
        {m_up, ":/icons/fecc_up_bg_ellipse.png", OvFECCButton::Up},
        {m_left, ":/icons/fecc_left_bg_ellipse.png", OvFECCButton::Left},
        {m_right, ":/icons/fecc_right_bg_ellipse.png", OvFECCButton::Right},
        {m_down, ":/icons/fecc_down_bg_ellipse.png", OvFECCButton::Down},
    };
    for (const auto &entry : buttons) {
        const QString picture = QString::fromLatin1(entry.picture);
        // A press dragged out of the button is no click; it ends the highlight all the same.
        connect(entry.button, &QPushButton::released, this, [this]() { showHighlight(QString()); });
        // The lambda holds its own copy of the picture path, since the loop variable is gone by
        // the time a button is pressed.
        connect(entry.button, &QPushButton::pressed, this, [this, picture]() { showHighlight(picture); });
        connect(entry.button, &OvFECCButton::sigFECCOperationOccurred, this,
                &OvFECCOperationWidget::onFECCOperationOccurred);
        entry.button->setDirection(entry.direction);
    }
    QuickApplication::subscibeEvent(this, "sigFeccSetCapability", -1);
}

OvFECCOperationWidget::~OvFECCOperationWidget()
{
    QuickApplication::UnsubscribeEvent(this);
}

void OvFECCOperationWidget::buildForm()
{
    setObjectName(QStringLiteral("OvFECCOperationWidget"));
    setFixedSize(kPadSide, kPadSide);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    m_fecc = new QWidget(this);
    m_fecc->setObjectName(QStringLiteral("widget_fecc"));
    // Keeps the left button on the left even when the application runs in a right-to-left
    // language.
    m_fecc->setLayoutDirection(Qt::LeftToRight);
    outer->addWidget(m_fecc);
    auto *rows = new QVBoxLayout(m_fecc);
    rows->setObjectName(QStringLiteral("verticalLayout_3"));
    rows->setSpacing(0);
    // The sizes fit exactly: 114 less the margins of 3 + 3 leaves 108, which is three rows of 36
    // with no spacing. A larger button or margin would no longer fit the fixed pad.
    rows->setContentsMargins(3, 3, 3, 3);

    QWidget *top = row("widget", m_fecc);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_up = directionButton("btn_up", top);
    // Reached with the Tab key only; a mouse click does not move the focus here.
    m_up->setFocusPolicy(Qt::TabFocus);
    topLayout->addWidget(m_up);
    rows->addWidget(top);

    QWidget *middle = row("widget_2", m_fecc);
    auto *middleLayout = new QHBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    m_left = directionButton("btn_left", middle);
    m_right = directionButton("btn_right", middle);
    middleLayout->addWidget(m_left);
    // Pushes the two buttons to the edges. Of the 108 pixels they take 72, so the 40 is only a
    // preferred width, from which an expanding spacer can shrink.
    middleLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    middleLayout->addWidget(m_right);
    rows->addWidget(middle);

    QWidget *bottom = row("widget_4", m_fecc);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    m_down = directionButton("btn_down", bottom);
    bottomLayout->addWidget(m_down);
    rows->addWidget(bottom);

    m_up->setAccessibleName(tr("向上"));
    m_up->setToolTip(tr("向上"));
    m_down->setAccessibleName(tr("向下"));
    m_down->setToolTip(tr("向下"));
    m_left->setAccessibleName(tr("向左"));
    m_left->setToolTip(tr("向左"));
    m_right->setAccessibleName(tr("向右"));
    m_right->setToolTip(tr("向右"));
}

bool OvFECCOperationWidget::event(QEvent *event)
{
    // Bus events are taken out here before the normal widget handling sees them.
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    return QWidget::event(event);
}

void OvFECCOperationWidget::onFECCOperationOccurred(OvFECCButton::UIFeccOperation op)
{
    // Marks that a movement was started. The three stops pass through without raising the flag,
    // and so does anything ordered after StopZoom.
    if (op <= OvFECCButton::StopZoom && op != OvFECCButton::StopPan && op != OvFECCButton::StopTilt &&
        op != OvFECCButton::StopZoom)
        m_moving = true;
    // Noted before the signal goes out: if a receiver hides the pad in response, stopMovement
    // already picks its stop from this operation.
    m_lastOperation = op;
    emit sigFECCOperationOccurred(op);
}

// Sends the stop that belongs to the last operation, along the same path as a button's operation,
// so the owner needs no separate handling for it. Does nothing if no movement was noted.
void OvFECCOperationWidget::stopMovement()
{
    if (!m_moving)
        return;
    // Lowered before the stop is relayed, so a receiver that hides the pad meanwhile does not
    // cause a second stop.
    m_moving = false;
    onFECCOperationOccurred(OvFECCButton::stopFor(m_lastOperation));
}

void OvFECCOperationWidget::hideEvent(QHideEvent *event)
{
    // Also runs when the surrounding window closes, since Qt sends hide events to the visible
    // children as well.
    stopMovement();
    QWidget::hideEvent(event);
}

void OvFECCOperationWidget::on_sigFeccSetCapability(int capability, int participantId, QString callUri)
{
    mustBeOnGuiThread("OvFECCOperationWidget::on_sigFeccSetCapability");
    // The stop has to go out before the new id and address are stored. The id starts at 0, so the
    // first announcement usually counts as a change too; with no movement noted, stopMovement
    // simply returns.
    if (participantId != m_participantId)
        stopMovement();
    m_participantId = participantId;
    m_callUri = callUri;
    const bool pan = capability & kPanBit;
    const bool tilt = capability & kTiltBit;
    for (OvFECCButton *button : {m_up, m_down, m_left, m_right})
        button->show();
    m_left->setEnabled(pan);
    m_right->setEnabled(pan);
    m_up->setEnabled(tilt);
    m_down->setEnabled(tilt);
    // Qt gives a disabled widget no mouse events, so a button disabled while held may not see its
    // release. Its hold timer is therefore ended here.
    if (!pan) {
        m_left->stopHoldTimer();
        m_right->stopHoldTimer();
    }
    if (!tilt) {
        m_up->stopHoldTimer();
        m_down->stopHoldTimer();
    }
}

void OvFECCOperationWidget::showHighlight(const QString &picture)
{
    m_highlight = picture;
    if (picture.isEmpty()) {
        // The picture stays in the palette; only the filling is switched off, which is enough to
        // make it disappear.
        m_fecc->setAutoFillBackground(false);
        m_fecc->update();
        return;
    }
    QPalette palette = m_fecc->palette();
    // A brush repeats its picture like tiles, so it is scaled to the pad's size first. m_fecc
    // fills the whole pad because the outer layout has no margins.
    palette.setBrush(QPalette::Window,
                     QPixmap(picture).scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_fecc->setPalette(palette);
    m_fecc->setAutoFillBackground(true);
    m_fecc->update();
}
