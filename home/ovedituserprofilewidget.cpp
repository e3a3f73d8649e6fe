/*
 * Shows a picture in a fixed square that the user can zoom and drag, together with the round mask
 * over it and the clickable upload placeholder. Loading scales the picture until it covers the
 * square; zoom and mouse handlers then only record a change, schedule a repaint and emit
 * sigImgFromRect. paintEvent does the actual rescaling, limits the offset and draws the visible
 * part. A listener that grabs the widget on the signal therefore triggers that work at once.
 */
#include "ovedituserprofilewidget.h"

#include <logging.h>
#include <ovimageview.h>
#include <ovthemeconfig.h>
#include <roundedrectpath.h>

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>

namespace {
constexpr int cropFrameSide = 310;

} // namespace

OvEditUserProfileWidget::OvEditUserProfileWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OvEditUserProfileWidget"));
    setFixedSize(cropFrameSide, cropFrameSide);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_Hover);
    // Taken after setFixedSize, which has already resized the widget, so frame is the full 310 by
    // 310 square.
    frame = rect();
}

// Scales so that the short side fills the frame and the long side overhangs. For a 310 square,
// 800x620 has the ratio 620 / 310 = 2 and becomes 400x310; 620x800 becomes 310x400. A square
// picture simply takes the frame's size.
QSize OvEditUserProfileWidget::fittedSize(const QSize &picture, const QSize &frameSize)
{
    const int w = picture.width();
    const int h = picture.height();
    if (w > h) {
        const float ratio = float(h) / float(frameSize.height());
        return {int(float(w) / ratio), frameSize.height()};
    }
    if (h > w) {
        const float ratio = float(w) / float(frameSize.width());
        return {frameSize.width(), int(float(h) / ratio)};
    }
    return frameSize;
}

// Limits a shift from the centre to half the overhang, so no gap opens at an edge. A picture of
// 400 in a frame of 310 has the limit 200 + 155 - 310 = 45: an offset of 60 becomes 45, and -60
// becomes -45. With no overhang the result is 0.
int OvEditUserProfileWidget::clampedOffset(int offset, int picture, int frame)
{
    const int limit = picture / 2 + frame / 2 - frame;
    if (std::abs(offset) >= limit)
        return offset > 0 ? limit : frame - picture / 2 - frame / 2;
    return offset;
}

// Both limits are inclusive. A reader that can't tell the size reports -1x-1, which the first test
// turns away.
bool OvEditUserProfileWidget::isAcceptedPictureSize(const QSize &picture)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return false;
    if (picture.width() > maxPictureSide || picture.height() > maxPictureSide)
        return false;
    const int longSide = qMax(picture.width(), picture.height());
    const int shortSide = qMin(picture.width(), picture.height());
    // Multiplied in 64 bits, so a large short side can't overflow an int.
    return longSide <= qint64(shortSide) * maxAspectRatio;
}

// Decodes a file into workingImage; on failure the former picture stays. The size is tested before
// read(), so a refused picture is never decoded in full.
bool OvEditUserProfileWidget::_loadAvatarPixmap(const QString &path, const QSize &bound)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!isAcceptedPictureSize(size)) {
        logMessage("UI", 1, "%s refused avatarPath = %s (%dx%d)",
                   "OvEditUserProfileWidget::_loadAvatarPixmap", path.toUtf8().constData(), size.width(),
                   size.height());
        return false;
    }
    // Has the reader deliver a smaller image instead of the full one. A 4000x3100 picture fits as
    // 400x310, so setAvatarPath passes the bound 800x620 and that is the size read.
    if (bound.isValid() && (size.width() > bound.width() || size.height() > bound.height()))
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull()) {
        logMessage("UI", 1, "%s cannot decode avatarPath = %s", "OvEditUserProfileWidget::_loadAvatarPixmap",
                   path.toUtf8().constData());
        return false;
    }
    workingImage = QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32));
    return true;
}

// Returns true only if the file was there and loaded. A refused file returns false before any
// state changes and without a signal; a missing one also returns false, but refits the current
// picture and does signal.
bool OvEditUserProfileWidget::setAvatarPath(const QString &path)
{
    const bool present = QFileInfo::exists(path);
    QSize target;
    if (present) {
        target = fittedSize(QImageReader(path).size(), frame.size());
        // At most twice the fitted size is ever needed: that is the largest zoom.
        if (!_loadAvatarPixmap(path, target * 2))
            return false;
    } else {
        // A file gone since it was chosen: the picture shown so far is fitted again and stays the crop.
        logMessage("UI", 1, "%s file not exists! avatarPath = %s",
                   "OvEditUserProfileWidget::_loadAvatarPixmap", path.toUtf8().constData());
        target = fittedSize(workingImage.size(), frame.size());
    }
    fixedPicture = QPixmap();
    imagePath = path;
    // target already has the picture's proportions, so ignoring the ratio gives exactly that size,
    // where keeping it could lose a pixel to rounding.
    workingImage = workingImage.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    imageWidth = workingImage.width();
    imageHeight = workingImage.height();
    zoomFactor = 1.0;
    // The picture is already at its final size, so the next paint needn't read the file again.
    zoomAction = 0;
    update();
    emit sigImgFromRect();
    return present;
}

// Shows a ready picture, such as the name avatar, that can't be zoomed or dragged. No signal goes
// out for a real picture, so a name avatar is not grabbed as a crop; only a null one signals.
void OvEditUserProfileWidget::setDefaultPixmap(const QPixmap &picture)
{
    fixedPicture = picture;
    imageWidth = picture.width();
    imageHeight = picture.height();
    zoomFactor = 1.0;
    update();
    if (picture.isNull())
        emit sigImgFromRect();
}

// The action is 1 for zooming in, 2 for zooming out and 3 for a drag; paintEvent rescales only for
// 1 and 2. update() merely schedules a paint, while a directly connected listener that grabs the
// widget paints it during the emit.
void OvEditUserProfileWidget::changed(int action)
{
    zoomAction = action;
    update();
    emit sigImgFromRect();
}

// Adds 0.1 up to 2.0. A step past the limit lands on it, so 1.95 becomes 2.0; at the limit nothing
// is repainted or signalled.
void OvEditUserProfileWidget::zoomIn()
{
    if (hasFixedPicture())
        return;
    const double next = zoomFactor + 0.1;
    if (next > 2.0) {
        if (zoomFactor >= 2.0)
            return;
        zoomFactor = 2.0;
    } else {
        zoomFactor = next;
    }
    changed(1);
}

// Mirrors zoomIn down to 1.0, so 1.05 becomes 1.0. At 1.0 the picture just covers the frame, and
// anything smaller would leave part of it bare.
void OvEditUserProfileWidget::zoomOut()
{
    if (hasFixedPicture())
        return;
    const double next = zoomFactor - 0.1;
    if (next < 1.0) {
        if (zoomFactor <= 1.0)
            return;
        zoomFactor = 1.0;
    } else {
        zoomFactor = next;
    }
    changed(2);
}

// Turns a slider value into a factor: 25 gives 1.25. Values outside 0 to 100 are ignored, not
// limited, so 120 leaves the zoom as it was.
void OvEditUserProfileWidget::setZoom(double sliderValue)
{
    if (hasFixedPicture())
        return;
    const double z = sliderValue / 100 + 1;
    if (z < 1.0 || z > 2.0)
        return;
    const int action = zoomFactor > z ? 2 : 1;
    zoomFactor = z;
    changed(action);
}

// Only the left button starts a drag, and not on a fixed picture. The position is the base for the
// first move's distance.
void OvEditUserProfileWidget::mousePressEvent(QMouseEvent *event)
{
    if (!hasFixedPicture() && event->button() == Qt::LeftButton) {
        lastX = event->x();
        lastY = event->y();
        dragging = true;
    }
    QWidget::mousePressEvent(event);
}

void OvEditUserProfileWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging) {
        // Moves between two paints add up; each paint takes them once.
        dragDeltaX += event->x() - lastX;
        dragDeltaY += event->y() - lastY;
        lastX = event->x();
        lastY = event->y();
        changed(3);
    }
    QWidget::mouseMoveEvent(event);
}

// Drops only movement not yet painted; the place reached so far is kept in offsetX and offsetY.
void OvEditUserProfileWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragging = false;
        dragDeltaX = 0;
        dragDeltaY = 0;
    }
    QWidget::mouseReleaseEvent(event);
}

// Applies the pending zoom and drag, then draws the visible part. A 400x310 picture at zoom 1.5 is
// 600x465; centred in a 310 frame, its drawing starts at source x 300 - 155 = 145 and is 310 wide.
void OvEditUserProfileWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    const int fw = frame.width();
    const int fh = frame.height();
    const int W = int(imageWidth * zoomFactor);
    const int H = int(imageHeight * zoomFactor);
    // Reads the file again for each zoom step, because scaling an already scaled picture over and
    // over would blur it. Resetting zoomAction below keeps ordinary repaints from doing this work.
    if (!hasFixedPicture() && (zoomAction == 1 || zoomAction == 2)) {
        // A file gone meanwhile leaves the picture decoded last, which is scaled in its place.
        if (QFileInfo::exists(imagePath))
            _loadAvatarPixmap(imagePath, QSize(W, H));
        else
            logMessage("UI", 1, "%s file not exists! avatarPath = %s",
                       "OvEditUserProfileWidget::_loadAvatarPixmap", imagePath.toUtf8().constData());
        workingImage = workingImage.scaled(W, H, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        zoomAction = 0;
    }
    // Limited again on each paint, since the limit shrinks with the zoom: an offset of 145 at
    // width 600 is pulled back to 45 when the width returns to 400.
    offsetX = clampedOffset(dragDeltaX + offsetX, W, fw);
    offsetY = clampedOffset(dragDeltaY + offsetY, H, fh);
    dragDeltaX = 0;
    dragDeltaY = 0;
    // tx and sx are the same distance with opposite signs, cut at 0, so at most one is above 0: sx
    // skips the hidden part of a larger picture, tx moves a smaller one inward. ty and sy do the
    // same vertically.
    const int tx = qMax(0, fw / 2 - W / 2 + offsetX);
    const int ty = qMax(0, fh / 2 - H / 2 + offsetY);
    const int sx = qMax(0, W / 2 - fw / 2 - offsetX);
    const int sy = qMax(0, H / 2 - fh / 2 - offsetY);
    // Capped by what is left of the picture after sx and by the room left in the frame after tx,
    // so the tiled drawing below isn't asked for more than the picture holds.
    const int w = qMin(qMin(W - sx, fw), fw - tx);
    const int h = qMin(qMin(H - sy, fh), fh - ty);
    const QRect target(frame.x() + tx, frame.y() + ty, w, h);
    if (cornerRadius > 0)
        painter.setClipPath(makeRoundedRectPath(target, cornerRadius, 15));
    const QPixmap &picture = hasFixedPicture() ? fixedPicture : workingImage;
    if (!picture.isNull())
        painter.drawTiledPixmap(target, picture, QPoint(sx, sy));
}

// Mouse events pass through, so drags over the mask reach the crop area below it.
OvEditUserProfileMaskWidget::OvEditUserProfileMaskWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OvEditUserProfileMaskWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OvEditUserProfileMaskWidget::paintEvent(QPaintEvent *)
{
    QPixmap mask(size());
    mask.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the finished mask is drawn on the widget.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 127));
        painter.drawRoundedRect(rect(), 8, 8, Qt::AbsoluteSize);
        const qreal r = qMin(width(), height()) * 0.5;
        // Clear only touches the off-screen mask, never what lies below it.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setBrush(Qt::transparent);
        // The centre is computed in floating point: a side of 310 gives 155, where QRect's integer
        // centre would be 154 and shift the circle.
        painter.drawEllipse(QRectF(rect()).center(), r, r);
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.drawPixmap(0, 0, mask);
}

// The inner widget holds icon and text and is centred as a block, so the two stay together
// whatever the size of the placeholder.
OvHomeEditProfileAddWidget::OvHomeEditProfileAddWidget(QWidget *parent)
    : QWidget(parent)
    , imageView(nullptr)
{
    setObjectName(QStringLiteral("OvHomeEditProfileAddWidget"));
    resize(310, 310);
    auto *verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto *verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(12);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    imageView = new OvImageView(widget);
    imageView->setObjectName(QStringLiteral("imageView"));
    imageView->setMinimumSize(56, 56);
    verticalLayout->addWidget(imageView, 0, Qt::AlignHCenter);
    auto *labelTips = new QLabel(tr("点击上传头像"), widget);
    labelTips->setObjectName(QStringLiteral("labelTips"));
    verticalLayout->addWidget(labelTips, 0, Qt::AlignHCenter);
    verticalLayout_2->addWidget(widget, 0, Qt::AlignCenter);
    setAttribute(Qt::WA_StyledBackground);
    labelTips->setStyleSheet(QStringLiteral("color:%1;font-size:14px;font-weight:500;")
                                 .arg(OvThemeConfig::instance()->colorName(QStringLiteral("B1"))));
    setCursor(Qt::PointingHandCursor);
}

// The fallback is set before the load starts, so it is ready if the load fails. An empty fallback
// keeps the one set earlier.
void OvHomeEditProfileAddWidget::setImage(const QString &url, const QString &fallback)
{
    if (!fallback.isEmpty())
        imageView->setFailedPixmap(fallback);
    imageView->setUrl(url);
}

// Signals on the press, not the release, and for whichever button was pressed.
void OvHomeEditProfileAddWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    emit sigClicked();
}

void OvHomeEditProfileAddWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPen pen(QBrush(OvThemeConfig::instance()->color(QStringLiteral("B1"))), 1.0, Qt::DashLine, Qt::SquareCap,
             Qt::BevelJoin);
    // Dash lengths count in pen widths; with a width of 1 this gives 3 pixels of line and 3 of
    // gap.
    pen.setDashPattern({3, 3});
    painter.fillRect(rect(), QColor(20, 30, 49, 13));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Drawn one pixel inside the edge, so the smoothed line isn't cut off by the widget's border.
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 8, 8, Qt::AbsoluteSize);
}
