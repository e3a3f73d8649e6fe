#include "ovpushbutton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

OvPushButton::OvPushButton(QWidget *parent)
    : QPushButton(parent)
    , imageWidget(new QWidget(this))
    , m_iconLabel(new QLabel(imageWidget))
    , m_textLabel(new QLabel(this))
    , mainLayout(new QHBoxLayout(this))
{
    auto *imageLayout = new QHBoxLayout(imageWidget);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    imageLayout->addWidget(m_iconLabel);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_textLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    imageWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    imageWidget->hide();
    m_textLabel->hide();
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(4);
    mainLayout->addWidget(imageWidget);
    mainLayout->addWidget(m_textLabel);
    mainLayout->addStretch();
}

QString OvPushButton::text() const
{
    return m_textLabel->text();
}

QSize OvPushButton::iconSize() const
{
    return m_iconLabel->size();
}

void OvPushButton::setText(const QString &text)
{
    m_textLabel->setText(text);
    m_textLabel->setVisible(!text.isEmpty());
}

void OvPushButton::setIcon(const QString &path)
{
    normalIcon = path;
    applyLook(look);
}

void OvPushButton::setHoverIcon(const QString &path)
{
    m_hoverIcon = path;
    applyLook(look);
}

void OvPushButton::setClickIcon(const QString &path)
{
    m_clickIcon = path;
    applyLook(look);
}

void OvPushButton::setColor(const QColor &color)
{
    m_color = color;
    applyLook(look);
}

void OvPushButton::setHoverColor(const QColor &color)
{
    m_hoverColor = color;
    applyLook(look);
}

void OvPushButton::setClickColor(const QColor &color)
{
    m_clickColor = color;
    applyLook(look);
}

void OvPushButton::setIconSize(const QSize &size)
{
    m_iconLabel->setFixedSize(size);
    const QMargins margins = imageWidget->layout()->contentsMargins();
    imageWidget->resize(size.grownBy(margins));
}

void OvPushButton::setContentsMargins(int left, int top, int right, int bottom)
{
    mainLayout->setContentsMargins(left, top, right, bottom);
}

void OvPushButton::resetHoverState()
{
    clearFocus();
    style()->unpolish(this);
    style()->polish(this);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(this, &leave);
}

void OvPushButton::applyLook(LookState state)
{
    look = state;
    QString picture = normalIcon;
    QColor textColor = m_color;
    if (state == LookState::Hover) {
        picture = m_hoverIcon.isEmpty() ? normalIcon : m_hoverIcon;
        textColor = m_hoverColor.isValid() ? m_hoverColor : m_color;
    } else if (state == LookState::Pressed) {
        picture = m_clickIcon.isEmpty() ? normalIcon : m_clickIcon;
        textColor = m_clickColor.isValid() ? m_clickColor : m_color;
    }
    if (picture != shownIcon) {
        shownIcon = picture;
        m_iconLabel->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
    }
    imageWidget->setVisible(!picture.isEmpty());
    if (textColor.isValid()) {
        QPalette palette = m_textLabel->palette();
        palette.setColor(QPalette::WindowText, textColor);
        m_textLabel->setPalette(palette);
    }
}

void OvPushButton::enterEvent(QEvent *event)
{
    QPushButton::enterEvent(event);
    applyLook(LookState::Hover);
}

void OvPushButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    applyLook(LookState::Normal);
}

void OvPushButton::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        applyLook(LookState::Pressed);
}

void OvPushButton::mouseReleaseEvent(QMouseEvent *event)
{
    QPushButton::mouseReleaseEvent(event);
    applyLook(underMouse() ? LookState::Hover : LookState::Normal);
}

void OvPushButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && isEnabled())
        applyLook(LookState::Normal);
}
