/*
 * Builds an up button, a slider and a down button in a column and ties the slider to a scroll
 * area's vertical bar. attachTo makes the whole a child of the area and connects the two values;
 * showEvent then fits it to the area and copies the range. The buttons move the slider, and the
 * slider moves the area.
 */
#include "basescrollbar.h"

#include "ovthemeconfig.h"

#include <QAbstractScrollArea>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char scrollBarStyleSheet[] = ":/stylesheet/style_baseScrollBar.qss";
const char upIcon[] = ":/res/login/scrollup.png";
const char downIcon[] = ":/res/login/scrolldown.png";
const char upPressedIcon[] = ":/res/login/up-clicked.png";
const char downPressedIcon[] = ":/res/login/down-clicked.png";
// Wide enough to grab right after attaching; the slim width once shown.
constexpr int attachedWidth = 16;
constexpr int shownWidth = 12;
constexpr int buttonHeight = 12;

QPushButton *scrollButton(QWidget *parent, const char *name, const char *icon)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedHeight(buttonHeight);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(buttonHeight, buttonHeight));
    return button;
}
} // namespace

BaseScrollBar::BaseScrollBar(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QLatin1String(scrollBarStyleSheet))));
    // A vertical QSlider has its minimum at the bottom; inverted, the minimum is at the top, as in
    // a scroll bar.
    m_slider->setInvertedAppearance(true);
}

void BaseScrollBar::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BaseScrollBar"));
    resize(93, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_up = scrollButton(this, "up_bt", upIcon);
    layout->addWidget(m_up);
    m_slider = new QSlider(Qt::Vertical, this);
    m_slider->setObjectName(QStringLiteral("verticalSlider"));
    layout->addWidget(m_slider, 0, Qt::AlignHCenter);
    m_down = scrollButton(this, "down_bt", downIcon);
    layout->addWidget(m_down);
    // Connects by name: the clicked signal of up_bt goes to on_up_bt_clicked, and so on. The
    // children must exist and be named by now, and renaming a button or a slot cuts the link
    // without a compile error.
    QMetaObject::connectSlotsByName(this);
}

void BaseScrollBar::attachTo(QAbstractScrollArea *area)
{
    if (!area)
        return;
    if (m_area)
        disconnect(m_slider, nullptr, m_area->verticalScrollBar(), nullptr);
    m_area = area;
    setParent(area);
    move(area->width() - attachedWidth, 0);
    resize(attachedWidth, area->height());
    QScrollBar *bar = area->verticalScrollBar();
    // The two connections don't loop, because setValue emits valueChanged only when the value
    // really changes.
    connect(m_slider, &QSlider::valueChanged, bar, &QScrollBar::setValue);
    connect(bar, &QScrollBar::valueChanged, m_slider, &QSlider::setValue);
    // Reparenting hides the bar; over an area already on screen it has to show itself again.
    if (area->isVisible())
        show();
}

void BaseScrollBar::showEvent(QShowEvent *event)
{
    if (m_area) {
        // After the area's own layout has run, so that its width and range are final.
        QTimer::singleShot(0, this, [this] {
            // The QPointer reads null if the area has been destroyed before the timer fires.
            if (!m_area)
                return;
            // In an area 300 wide the bar starts at 288 and is 12 wide, ending flush with the
            // right edge.
            move(m_area->width() - shownWidth, 0);
            resize(shownWidth, m_area->height());
            const QScrollBar *bar = m_area->verticalScrollBar();
            m_slider->setMaximum(bar->maximum());
            m_slider->setMinimum(bar->minimum());
        });
    }
    QWidget::showEvent(event);
}

void BaseScrollBar::on_up_bt_clicked()
{
    // One click is one unit of the slider's value, and the area follows through valueChanged; at
    // the minimum nothing happens.
    if (m_slider->value() > m_slider->minimum())
        m_slider->setValue(m_slider->value() - 1);
}

void BaseScrollBar::on_down_bt_clicked()
{
    if (m_slider->value() < m_slider->maximum())
        m_slider->setValue(m_slider->value() + 1);
}

void BaseScrollBar::on_down_bt_released()
{
    m_down->setIcon(QIcon(QLatin1String(downIcon)));
}

void BaseScrollBar::on_up_bt_released()
{
    m_up->setIcon(QIcon(QLatin1String(upIcon)));
}

void BaseScrollBar::on_down_bt_pressed()
{
    // The pressed picture stays until the released slot puts the normal one back.
    m_down->setIcon(QIcon(QLatin1String(downPressedIcon)));
}

void BaseScrollBar::on_up_bt_pressed()
{
    m_up->setIcon(QIcon(QLatin1String(upPressedIcon)));
}
