#pragma once

#include "ovframelesshosterwrapper.h"

#include <QWidget>

// A QWidget whose frame is drawn and handled by its frameless helper. It is an ordinary window until
// setTitleBar; from then on the helper filters its events, paints its shadow or border and runs its
// window states through the show slots below, which hide QWidget's functions of the same names.
class OvFramelessWidget : public QWidget, public OvFramelessHosterWrapper
{
    Q_OBJECT
public:
    explicit OvFramelessWidget(QWidget *parent = nullptr);

    void setTitleBar(QWidget *titleBar) override;
    void setFramelessStyleSheet(const QString &path) override;

    // Brings the window to the front, also while another program has the focus.
    void activateWindow();
    int contentWidth() const;
    int contentHeight() const;
    bool isMoving() const;
    bool isTestResizing() const;

public slots:
    void showMinimized() override;
    void showMaximized() override;
    void showNormal() override;
    void showFullScreen() override;

protected:
    bool event(QEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
    void paintEvent(QPaintEvent *event) override;
};
