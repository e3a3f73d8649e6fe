#include "ovimageview.h"

#include "ovthemeconfig.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

OvImageView::OvImageView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

QPixmap OvImageView::readPicture(const QString &address)
{
    if (address.isEmpty())
        return QPixmap();
    if (address.startsWith(QLatin1Char(':')) || address.startsWith(QLatin1String("qrc:")))
        return QPixmap(address.startsWith(QLatin1String("qrc:")) ? address.mid(3) : address);
    const QUrl url(address);
    if (url.isLocalFile())
        return QPixmap(url.toLocalFile());
    if (url.scheme().isEmpty() || QFileInfo(address).isAbsolute())
        return QPixmap(address);
    return QPixmap();
}

void OvImageView::setUrl(const QString &address)
{
    if (address == m_url && !address.isEmpty())
        return;
    m_url = address;
    m_picture = readPicture(address);
    update();
    emit sigImageLoadFinished();
}

void OvImageView::setFailedPixmap(const QString &path)
{
    if (path == m_failedPath)
        return;
    m_failedPath = path;
    m_failed = readPicture(path);
    update();
}

void OvImageView::setDisplayName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    if (m_textAvatar && m_picture.isNull())
        update();
}

void OvImageView::setImageSize(const QSize &size)
{
    setFixedSize(size);
    update();
}

void OvImageView::enableTextAvatar()
{
    m_textAvatar = true;
    update();
}

QString OvImageView::initials() const
{
    return m_name.trimmed().left(1).toUpper();
}

void OvImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    painter.setClipPath(circle);
    const QPixmap &shown = !m_picture.isNull() ? m_picture : m_failed;
    if (!m_picture.isNull() || (!m_textAvatar && !m_failed.isNull())) {
        painter.drawPixmap(rect(), shown);
        return;
    }
    if (!m_textAvatar)
        return;
    QColor fill = OvThemeConfig::instance()->color(QStringLiteral("B1"));
    if (!fill.isValid())
        fill = QColor(0x2f, 0x7c, 0xf6);
    painter.fillRect(rect(), fill);
    QFont font = painter.font();
    font.setPixelSize(qMax(8, height() / 3));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, initials());
}
