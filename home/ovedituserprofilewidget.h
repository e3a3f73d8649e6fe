#pragma once

#include <QPixmap>
#include <QWidget>

class OvImageView;

// The avatar editor's crop area: the picture fitted to the 310 × 310 frame, zoomed from 1.0 to 2.0 and
// dragged, never leaving a gap in the frame. Only a zoom decodes the file again (at the zoomed size, so a
// huge file is never decoded whole); a drag only moves the drawn part. Every change of the visible crop
// emits sigImgFromRect. GUI thread only.
class OvEditUserProfileWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OvEditUserProfileWidget(QWidget *parent = nullptr);

    // False for a file that cannot be shown. An undecodable or oversized one changes nothing; a missing
    // one leaves the picture shown so far, fitted again at zoom 1.0 as the crop (announced like a load).
    bool setAvatarPath(const QString &path);
    // A fixed picture that is shown instead and cannot be moved or zoomed; null lifts it.
    void setDefaultPixmap(const QPixmap &picture);
    void setRadius(int radius) { cornerRadius = radius; }
    double zoom() const { return zoomFactor; }
    void zoomIn();
    void zoomOut();
    // A slider position from 0 to 100.
    void setZoom(double sliderValue);

    QSize imageSize() const { return {imageWidth, imageHeight}; }
    QPoint offset() const { return {offsetX, offsetY}; }
    bool hasFixedPicture() const { return !fixedPicture.isNull(); }

    // The size a picture takes at zoom 1.0: its short side on the frame's, in single precision.
    static QSize fittedSize(const QSize &picture, const QSize &frame);
    // Pictures beyond these bounds are refused rather than fitted.
    static constexpr int maxPictureSide = 10000;
    static constexpr int maxAspectRatio = 10;
    static bool isAcceptedPictureSize(const QSize &picture);
    // Where a picture's centre may lie, offset from the frame's centre, so that it still covers the frame.
    static int clampedOffset(int offset, int picture, int frame);

signals:
    void sigImgFromRect();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Decodes the file at no more than the given size (keeping its aspect ratio); false when it cannot.
    bool _loadAvatarPixmap(const QString &path, const QSize &bound);
    void changed(int action);

    double zoomFactor = 1.0;
    QPixmap workingImage;
    QString imagePath;
    int imageWidth = 0;
    int imageHeight = 0;
    int cornerRadius = 0;
    QRect frame;
    int dragDeltaX = 0;
    int dragDeltaY = 0;
    int offsetX = 0;
    int offsetY = 0;
    int lastX = 0;
    int lastY = 0;
    bool dragging = false;
    int zoomAction = 0; // 0 nothing pending, 1 zoomed in, 2 zoomed out, 3 moved
    QPixmap fixedPicture;
};

// The translucent mask over the crop area with a round window on the part that becomes the avatar; it
// takes no input.
class OvEditUserProfileMaskWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OvEditUserProfileMaskWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The dashed placeholder that invites an upload where the crop area would be.
class OvHomeEditProfileAddWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OvHomeEditProfileAddWidget(QWidget *parent = nullptr);

    void setImage(const QString &url, const QString &fallback);

signals:
    void sigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    OvImageView *imageView;
};
