/*
 * Shows an icon and a title whose look follows the mouse, and reports a press with a payload. The
 * constructor builds the widgets and files each look under its index in the list; applyState then
 * does every change of look and of m_currentState. Enter and leave events switch between states 1
 * and 0 but leave state 2 alone, which only setChecked(false) ends. A press on the title button is
 * posted back to the item, so it ends in mousePressEvent like a press beside it.
 */
#include "ovmenuitem.h"

#include <logging.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>

// Holds plain pointers only: the widgets belong to the item through their Qt parents and the
// spacers to their layout, so deleting the Form frees none of them.
struct OvMenuItem::Form
{
    QHBoxLayout *horizontalLayout = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *icon = nullptr;
    QSpacerItem *gap = nullptr;
    QPushButton *title = nullptr;

    void setupUi(QWidget *item)
    {
        if (item->objectName().isEmpty())
            item->setObjectName(QStringLiteral("OvMenuItem"));
        item->resize(116, 20);
        item->setMinimumSize(116, 0);
        item->setMaximumSize(131, 16777215);
        item->setMouseTracking(true);
        item->setStyleSheet(QStringLiteral("QPushButton{border:none}"));
        horizontalLayout = new QHBoxLayout(item);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        widget = new QWidget(item);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setMouseTracking(true);
        widget->setStyleSheet(QString());
        horizontalLayout_2 = new QHBoxLayout(widget);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        horizontalLayout_2->addItem(new QSpacerItem(0, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        icon = new QLabel(widget);
        icon->setObjectName(QStringLiteral("icon"));
        icon->setFixedSize(16, 16);
        icon->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        icon->setScaledContents(true);
        horizontalLayout_2->addWidget(icon);
        gap = new QSpacerItem(12, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
        horizontalLayout_2->addItem(gap);
        title = new QPushButton(widget);
        title->setObjectName(QStringLiteral("title"));
        title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        horizontalLayout_2->addWidget(title);
        horizontalLayout_2->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        horizontalLayout->addWidget(widget);
        item->setWindowTitle(OvMenuItem::tr("Form"));
        // Links the title's pressed signal to on_title_pressed by name. It has to run after the
        // button exists and is named "title"; renaming either side breaks the link without a
        // compile error.
        QMetaObject::connectSlotsByName(item);
    }
};

OvMenuItem::OvMenuItem(const QList<OvMenuItemState> &states, QWidget *parent)
    : QWidget(parent)
    , m_form(new Form)
{
    m_form->setupUi(this);
    if (states.isEmpty()) {
        logMessage("UI", 2, "OvMenuItem: refused an empty state list");
        return;
    }
    // A press in any state reports the first entry's payload, whatever the later entries carry.
    m_payload = states.first().payload;
    for (int i = 0; i < states.size(); ++i)
        m_states.insert(i, states.at(i));
    applyState(0);
}

// Defined here because QScopedPointer needs the complete Form type to delete it.
OvMenuItem::~OvMenuItem() = default;

void OvMenuItem::setIconSize(int width, int height)
{
    m_form->icon->setFixedSize(width, height);
    const QPixmap current = m_form->icon->pixmap(Qt::ReturnByValue);
    if (!current.isNull())
        m_form->icon->setPixmap(current.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    adjustSize();
}

// The order is top, right, bottom, left, unlike QWidget's function of this name, which it hides.
// With (1, 2, 3, 4) the outer layout gets 1 above and 3 below, the inner one 4 on the left and 2
// on the right.
void OvMenuItem::setContentsMargins(int top, int right, int bottom, int left)
{
    m_form->horizontalLayout->setContentsMargins(0, top, 0, bottom);
    m_form->horizontalLayout_2->setContentsMargins(left, 0, right, 0);
    adjustSize();
}

void OvMenuItem::setSpacing(int width)
{
    // A spacer already in a layout takes its new size only after invalidate. The width lasts until
    // a state without an icon is applied, which sets the gap to 0.
    m_form->gap->changeSize(width, 20, QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_form->horizontalLayout_2->invalidate();
    adjustSize();
}

void OvMenuItem::setChecked(bool on)
{
    applyState(on ? 2 : 0);
}

void OvMenuItem::applyState(int state)
{
    // With two looks there is no state 2, so a press changes neither the look nor m_currentState.
    // The check also keeps operator[] from inserting an empty look.
    if (!m_states.contains(state))
        return;
    const OvMenuItemState &look = m_states[state];
    if (!look.icon.isEmpty()) {
        const QSize size = m_form->icon->size();
        m_form->icon->setPixmap(
            QPixmap(look.icon).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        m_form->icon->hide();
        m_form->gap->changeSize(0, 20, QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_form->horizontalLayout_2->invalidate();
    }
    m_form->title->setStyleSheet(QStringLiteral("font-size:12px;color: %1;").arg(look.color));
    // An empty title keeps the text of the state before, while the colour is set each time.
    if (!look.title.isEmpty())
        m_form->title->setText(look.title);
    m_currentState = state;
}

// postEvent takes ownership of the event and delivers it from the event loop, after the button's
// own press handling has returned.
void OvMenuItem::on_title_pressed()
{
    // The title button would swallow the press; the item handles it as its own.
    QCoreApplication::postEvent(this, new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
}

void OvMenuItem::mousePressEvent(QMouseEvent *event)
{
    // The look changes before the signal goes out, so a slot that calls setChecked(false) has the
    // last word.
    applyState(2);
    emit pressed(m_payload);
    QWidget::mousePressEvent(event);
}

void OvMenuItem::enterEvent(QEvent *event)
{
    if (m_currentState != 2)
        applyState(1);
    QWidget::enterEvent(event);
}

void OvMenuItem::leaveEvent(QEvent *event)
{
    if (m_currentState != 2)
        applyState(0);
    QWidget::leaveEvent(event);
}
