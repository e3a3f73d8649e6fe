/*
 * Shows a picture in a fixed square where it can be zoomed and dragged. A file is decoded into
 * source, which is scaled into picture, which paintEvent draws according to zoom and offset.
 * Zooming and dragging only change those numbers and set changeKind, then ask for a repaint and
 * emit sigImgFromRect; the costly rescaling waits for painting. State has to be set before the
 * signal, because a listener may grab the widget and so paint it immediately.
 */
#include "edituserprofilewidget.h"

#include <logging.h>
#include <ovedituserprofilewidget.h>

#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {
constexpr int cropSide = 270;
constexpr double zoomStep = 0.1;
constexpr double minZoom = 1.0;
constexpr double maxZoom = 2.0;
} // namespace

EditUserProfileWidget::EditUserProfileWidget(QWidget *parent)
    // A child in the editor's layout: neither dragged as a window nor centred on the screen.
    : BaseWidget(parent, false, false)
{
    setObjectName(QStringLiteral("widget_edit"));
    setFixedSize(cropSide, cropSide);
    // Without this attribute Qt sends no hover events, and eventFilter, installed below on the
    // widget itself, would not see the pointer enter or leave.
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_StyledBackground);
    installEventFilter(this);
    // Taken after the size is fixed, so it is the full 270 x 270 square that fitting, clamping and
    // painting measure against.
    frame = rect();
}

EditUserProfileWidget::~EditUserProfileWidget() = default;

// Refuses a file by its reported size before decoding pixels. Only the last step replaces source,
// so each failure leaves it untouched; fitting and showing are left to setImagePath.
bool EditUserProfileWidget::_loadAvatarPixmap(const QString &file)
{
    const bool resource = file.startsWith(QLatin1String(":/"));
    if (!resource && !QFileInfo(file).isFile()) {
        logMessage("UI", 1, "%s file not exists! avatarPath = %s", "EditUserProfileWidget::_loadAvatarPixmap",
                   file.toUtf8().constData());
        return false;
    }
    QImageReader reader(file);
    const QSize size = reader.size();
    if (!OvEditUserProfileWidget::isAcceptedPictureSize(size)) {
        logMessage("UI", 1, "%s refused avatarPath = %s (%dx%d)", "EditUserProfileWidget::_loadAvatarPixmap",
                   file.toUtf8().constData(), size.width(), size.height());
        return false;
    }
    // The largest zoom needs twice the fitted size; a larger file is read at that size.
    const QSize bound = OvEditUserProfileWidget::fittedSize(size, frame.size()) * 2;
    // A 4000 x 3000 file fits as 360 x 270, so it is read at 720 x 540, just what zoom 2.0
    // displays.
    if (size.width() > bound.width() || size.height() > bound.height())
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull()) {
        logMessage("UI", 1, "%s cannot decode avatarPath = %s", "EditUserProfileWidget::_loadAvatarPixmap",
                   file.toUtf8().constData());
        return false;
    }
    source = image.convertToFormat(QImage::Format_ARGB32);
    return true;
}

// Fits source to the square and returns to zoom 1.0. The offset is kept as far as the new size
// allows. With no source at all it stops without a signal.
void EditUserProfileWidget::setImagePath(const QString &file)
{
    path = file;
    _loadAvatarPixmap(file);
    if (source.isNull())
        return;
    const QSize fitted = OvEditUserProfileWidget::fittedSize(source.size(), frame.size());
    picture = QPixmap::fromImage(source.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    baseWidth = fitted.width();
    baseHeight = fitted.height();
    zoom = minZoom;
    // The picture was just scaled to this zoom, so paintEvent need not do it again.
    changeKind = 0;
    clampOffset();
    update();
    emit sigImgFromRect();
}

QSize EditUserProfileWidget::zoomedSize() const
{
    return {int(baseWidth * zoom), int(baseHeight * zoom)};
}

void EditUserProfileWidget::zoomIn()
{
    const double s = zoom + zoomStep;
    // Ten steps of 0.1 from 1.0 add up to slightly more than 2.0 in floating point; the tolerance
    // accepts that and qMin trims it. From a slider zoom of 1.95 the next branch goes to 2.0, and
    // at 2.0 nothing is emitted.
    if (s <= maxZoom + 1e-9)
        zoom = qMin(s, maxZoom);
    else if (zoom < maxZoom)
        zoom = maxZoom;
    else
        return;
    zoomed(1);
}

void EditUserProfileWidget::zoomOut()
{
    const double s = zoom - zoomStep;
    if (s >= minZoom - 1e-9)
        zoom = qMax(s, minZoom);
    else if (zoom > minZoom)
        zoom = minZoom;
    else
        return;
    zoomed(2);
}

void EditUserProfileWidget::setZoomPercent(double percent)
{
    // Position 50 gives zoom 1.5; values outside 0 to 100 are ignored, not clamped.
    const double s = percent / 100 + 1;
    if (s < minZoom || s > maxZoom)
        return;
    const int kind = s < zoom ? 2 : 1;
    zoom = s;
    zoomed(kind);
}

void EditUserProfileWidget::zoomed(int kind)
{
    changeKind = kind;
    update();
    emit sigImgFromRect();
}

// The offset is the picture centre's distance from the square's centre. A picture 540 wide covers
// the 270 square for offsets from -135 to 135.
void EditUserProfileWidget::clampOffset()
{
    const QSize size = zoomedSize();
    offsetX = OvEditUserProfileWidget::clampedOffset(offsetX, size.width(), frame.width());
    offsetY = OvEditUserProfileWidget::clampedOffset(offsetY, size.height(), frame.height());
}

bool EditUserProfileWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::HoverEnter)
        setCursor(Qt::SizeAllCursor);
    else if (watched == this && event->type() == QEvent::HoverLeave)
        setCursor(Qt::ArrowCursor);
    return BaseWidget::eventFilter(watched, event);
}

void EditUserProfileWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    lastX = event->pos().x();
    lastY = event->pos().y();
    dragging = true;
}

// The movement is applied here, once per move; painting only draws.
void EditUserProfileWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging)
        return;
    offsetX += event->pos().x() - lastX;
    offsetY += event->pos().y() - lastY;
    // Updated even if the offset is then clamped, so after pushing against an edge the picture
    // follows as soon as the mouse turns back.
    lastX = event->pos().x();
    lastY = event->pos().y();
    clampOffset();
    changeKind = 3;
    update();
    emit sigImgFromRect();
}

void EditUserProfileWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragging = false;
}

void EditUserProfileWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (picture.isNull())
        return;
    const QSize size = zoomedSize();
    if (changeKind == 1 || changeKind == 2) {
        // Scaled from source, not from the previous picture, so repeated zooming does not add up
        // blur.
        picture = QPixmap::fromImage(source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        changeKind = 0;
    }
    // Zooming out narrows the allowed range without touching the offset, so it is clamped again
    // here.
    clampOffset();
    const int hw = size.width() / 2;
    const int hh = size.height() / 2;
    const int fw = frame.width();
    const int fh = frame.height();
    const int cw = fw / 2;
    const int ch = fh / 2;
    // Where the picture starts in the square, then which of its pixels comes first. At 540 x 405
    // with offset (20, 0), left and top are 0, sx is 270 - 135 - 20 = 115 and sy is 202 - 135 =
    // 67; width and height are then cut to 270.
    const int left = qMax(0, offsetX + cw - hw);
    const int top = qMax(0, offsetY + ch - hh);
    const int sx = qMax(0, hw - cw - offsetX);
    const int sy = qMax(0, hh - ch - offsetY);
    const int width = qMin(qMin(size.width() - sx, fw), fw - left);
    const int height = qMin(qMin(size.height() - sy, fh), fh - top);
    painter.drawTiledPixmap(QRect(frame.x() + left, frame.y() + top, width, height), picture, QPoint(sx, sy));
}
