#pragma once

#include <basewidget.h>

#include <QImage>
#include <QPixmap>

// The older avatar editor's 270 x 270 crop area: the picture fitted to the square (its short side on the
// square's), zoomed from 1.0 to 2.0 in steps of 0.1 and dragged, never leaving a gap in the square. Every
// change of what the square shows emits sigImgFromRect. Files are decoded at no more than the largest
// zoom needs; oversized or undecodable ones change nothing. GUI thread only.
class EditUserProfileWidget : public BaseWidget
{
    Q_OBJECT
public:
    explicit EditUserProfileWidget(QWidget *parent = nullptr);
    ~EditUserProfileWidget() override;

    void setImagePath(const QString &path);
    void zoomIn();
    void zoomOut();
    // A slider position from 0 to 100.
    void setZoomPercent(double percent);
    double scale() const { return zoom; }
    // False, keeping the picture, for a missing, oversized or undecodable file.
    bool _loadAvatarPixmap(const QString &path);

    QSize baseSize() const { return {baseWidth, baseHeight}; }
    QPoint offset() const { return {offsetX, offsetY}; }

signals:
    void sigImgFromRect();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void zoomed(int kind);
    // The picture's size at the current zoom.
    QSize zoomedSize() const;
    void clampOffset();

    double zoom = 1.0;
    QImage source;
    QPixmap picture;
    QString path;
    int baseWidth = 0;
    int baseHeight = 0;
    QRect frame;
    int offsetX = 0;
    int offsetY = 0;
    int lastX = 0;
    int lastY = 0;
    bool dragging = false;
    int changeKind = 0; // 0 none, 1 enlarged, 2 reduced, 3 moved
};
