#pragma once

#include <QSize>
#include <QSvgRenderer>
#include <QWidget>

class QTimer;

// The spinning overlay shown over a page while it loads; it always covers its parent. GUI thread.
class LoadingView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int rotation READ rotation WRITE setRotation)
public:
    LoadingView(QWidget *parent, bool whiteBackground);

    void startLoading();
    void stopLoading();
    void setIconSize(int width, int height);
    int rotation() const { return m_rotation; }
    void setRotation(int rotation);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();

    bool stopped = false;
    bool whiteBackground;
    QSize iconSize{40, 40};
    QTimer *rotationTimer = nullptr;
    int m_rotation = 0;
    QSvgRenderer renderer;
};
