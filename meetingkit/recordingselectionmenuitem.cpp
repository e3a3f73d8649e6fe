/*
 * Builds one menu entry out of a title label and an icon label inside a container that lights up
 * under the mouse. A left press arms the entry, and the matching release disarms it and emits the
 * click signal with the item itself as argument, so one slot can serve several items. The owning
 * menu sets title and colour and reads sizeHintForMenu to fit its own width.
 */
#include "recordingselectionmenuitem.h"

#include <ovresourcemanager.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

RecordingSelectionMenuItem::RecordingSelectionMenuItem(QWidget *parent, const QString &title,
                                                       bool iconVisible)
    : QWidget(parent)
    , m_container(new QWidget(this))
    , m_row(new QHBoxLayout(m_container))
    , m_title(new QLabel(m_container))
    , m_icon(new QLabel(m_container))
{
    // Registered before the icon is loaded below, because the pixmap path points into the resource
    // system.
    OvResourceManager::registerResource(QStringLiteral("OvMeetingkit.rcc"));
    setObjectName(QStringLiteral("RecordingSelectionMenuItem"));
    resize(120, 26);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    // The style sheet below selects the container by this name; with another name the hover
    // background would be lost.
    m_container->setObjectName(QStringLiteral("containerWidget"));
    outer->addWidget(m_container);
    m_row->setContentsMargins(16, 0, 16, 0);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_title->setAlignment(Qt::AlignCenter);
    m_row->addWidget(m_title, 0, Qt::AlignCenter);
    m_icon->setObjectName(QStringLiteral("label_icon"));
    m_icon->setFixedSize(12, 12);
    m_icon->setScaledContents(true);
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setPixmap(QPixmap(QStringLiteral(":res/meeting/meeting_recording.png")));
    m_row->addWidget(m_icon, 0, Qt::AlignCenter);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setStyleSheet(
        QStringLiteral("QLabel{font-size:14px;font-weight:400;color:rgba(255, 255, 255, 0.8);}"
                       "#containerWidget{background:transparent;border-radius:0px;}"
                       "#containerWidget:hover{background:rgba(255, 255, 255, 0.1);border-radius:4px;}"));
    setTitle(title);
    setIconVisible(iconVisible);
}

void RecordingSelectionMenuItem::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString RecordingSelectionMenuItem::title() const
{
    return m_title->text();
}

void RecordingSelectionMenuItem::setTitleColor(int color)
{
    m_titleColor = color;
    // The label's own style sheet overrides the colour from the item's sheet, while the font size
    // and weight given there still apply.
    m_title->setStyleSheet(color == 1 ? QStringLiteral("color: rgba(255, 255, 255, 0.4);")
                                      : QStringLiteral("color: white;"));
}

void RecordingSelectionMenuItem::setIconVisible(bool visible)
{
    m_icon->setVisible(visible);
}

bool RecordingSelectionMenuItem::isIconVisible() const
{
    // Asks relative to this item, so the answer is right even while the menu is hidden;
    // isVisible() would then be false.
    return m_icon->isVisibleTo(this);
}

QSize RecordingSelectionMenuItem::sizeHintForMenu() const
{
    const QMargins margins = m_row->contentsMargins();
    // The icon's 12 pixels count even while it is hidden, so toggling it does not change the
    // width. A text of 56 with a spacing of 6 gives 12+56+6+16+16 = 106.
    const int width = m_icon->width() + QFontMetrics(m_title->font()).horizontalAdvance(m_title->text()) +
                      m_row->spacing() + margins.left() + margins.right();
    return QSize(width, height());
}

void RecordingSelectionMenuItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_armed = true;
    QWidget::mousePressEvent(event);
}

void RecordingSelectionMenuItem::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_armed) {
        // Disarmed before the signal goes out, so the state is settled when a receiver hides the
        // menu. A release without an earlier left press here emits nothing.
        m_armed = false;
        emit sigMenuItemDidClicked(this);
    }
}

void RecordingSelectionMenuItem::showEvent(QShowEvent *event)
{
    // Works on a copy of the label's current font, so family and size carry over and just the
    // hinting preference changes.
    QFont font = m_title->font();
    font.setHintingPreference(QFont::PreferDefaultHinting);
    m_title->setFont(font);
    QWidget::showEvent(event);
}
