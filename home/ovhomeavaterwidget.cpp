#include "ovhomeavaterwidget.h"

#include "homeresources.h"

#include <ovavatarcache.h>

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {
constexpr int avatarRingWidth = 1;
constexpr int avatarImageSide = 40;
} // namespace

OvHomeAvaterWidget::OvHomeAvaterWidget(QWidget *parent)
    : QWidget(parent)
    , m_menu(new QMenu(this))
{
    setFixedSize(44, 44);
    setCursor(Qt::PointingHandCursor);
    QAction *account = m_menu->addAction(tr("个人账号"));
    QAction *logout = m_menu->addAction(tr("退出应用"));
    connect(account, &QAction::triggered, this, &OvHomeAvaterWidget::onAccountClicked);
    connect(logout, &QAction::triggered, this, &OvHomeAvaterWidget::onLogout);
    refreshAvatar();
}

void OvHomeAvaterWidget::setDisplayName(const QString &name)
{
    m_displayName = name;
}

void OvHomeAvaterWidget::refreshAvatar()
{
    const QSize side(avatarImageSide, avatarImageSide);
    m_avatar = OvAvatarCache::makeTextAvatar(m_displayName, side, true);
    if (m_avatar.isNull()) {
        // No name yet: the fallback picture.
        QPixmap fallback(side);
        fallback.fill(Qt::transparent);
        QPainter painter(&fallback);
        QSvgRenderer(QString::fromLatin1(HomeResources::avatarFallback)).render(&painter);
        m_avatar = fallback;
    }
    update();
}

void OvHomeAvaterWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = qMin(width(), height()) * 0.5 - avatarRingWidth;
    const QPointF centre(width() * 0.5, height() * 0.5);
    painter.setPen(QPen(Qt::white, avatarRingWidth));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);

    const QRectF image(centre.x() - avatarImageSide / 2.0, centre.y() - avatarImageSide / 2.0,
                       avatarImageSide, avatarImageSide);
    QPainterPath clip;
    clip.addEllipse(image);
    painter.setClipPath(clip);
    painter.drawPixmap(image.toRect(), m_avatar);
}

void OvHomeAvaterWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos()))
        return;
    m_menu->popup(mapToGlobal(QPoint(width() + 2, 0)));
}
