#pragma once

#include <QWidget>

// The base of embedded panels and small frameless pop-ups: draggable with the left button when
// movable, centred on its screen at every show when asked, and reporting its resizes. GUI thread only.
class BaseWidget : public QWidget
{
    Q_OBJECT
public:
    BaseWidget(QWidget *parent, bool movable, bool centerOnShow);

    bool isDragging() const { return dragging; }
    QPoint dragAnchor() const { return pressPos; }

public slots:
    // Full screen on a screen without a task bar, else maximised over the available area.
    void showMaximized();

signals:
    void onDidResize(const QSize &size, const QSize &oldSize);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPoint pressPos;
    bool dragging = false;
    bool movable = false;
    bool centerOnShow = false;
};
