#pragma once

#include <baseframelesswidget.h>

#include <QPointer>
#include <QRect>
#include <QString>

class QLabel;
class annotationdelegate;

// The coloured frame around what the user shares. A region share's frame can be moved and resized and its
// inside is the shared region; a screen share's frame is fixed around its screen; a window share's frame is
// never shown and only owns the annotation controller. Inside the frame's border bands the pointer reaches
// the windows below. The frame tells the meeting window where the shared region lies on its screen, in
// device pixels. GUI thread only.
class ShareItemFocusWidget : public BaseFramelessWidget
{
    Q_OBJECT
public:
    ShareItemFocusWidget(QWidget *parent, bool enableAdjust, bool isAppShare);
    ~ShareItemFocusWidget() override;

    // 0 while the content is captured, 1 while the capture is paused.
    void setShareState(int state);
    int shareState() const { return m_shareState; }
    // The hint in the shared region's top-left corner: the name elided to 200 pixels, then the suffix.
    void showHint(const QString &name, const QString &suffix);
    void hideHint();
    // The screen a fixed frame belongs to; the frame returns to it when the system moves it away.
    void setScreenName(const QString &name) { m_screenName = name; }
    QString screenName() const { return m_screenName; }

    bool enableAdjust() const { return m_enableAdjust; }
    bool isAppShare() const { return m_isAppShare; }
    annotationdelegate *annotationDelegate() const { return m_annotation; }
    QLabel *hintLabel() const { return m_hintLabel; }

    // The frame's place on the primary screen and the region inside its borders, in logical pixels.
    Q_INVOKABLE static QRect defaultPosition();
    Q_INVOKABLE static QRect defauleRegion();

signals:
    void focusWidgetRectDidChanged(const QString &monitor, const QRect &rect);
    void focusWidgetWillMove();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void onLogicalDotsPerInchChanged() override;
    bool onScreenDisplayChanged(bool changed, QRect &nativeRect) override;

private:
    void reportRegion(bool updateAnnotation);
    void applyInputRegion();
    void applyShape();
    void logScreen(const char *function, const char *what, const QScreen *screen) const;

    annotationdelegate *m_annotation;
    const bool m_isAppShare;
    const bool m_enableAdjust;
    bool m_leftButtonDown = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
    int m_shareState = 0;
    QString m_screenName;
    QPointer<QLabel> m_hintLabel;
};
