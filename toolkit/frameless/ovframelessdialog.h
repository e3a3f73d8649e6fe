#pragma once

#include "ovframelesshosterwrapper.h"

#include <QDialog>

// A QDialog whose frame is drawn and handled by its frameless helper; like OvFramelessWidget, but
// neither resizable nor maximised by a double click.
class OvFramelessDialog : public QDialog, public OvFramelessHosterWrapper
{
public:
    explicit OvFramelessDialog(QWidget *parent = nullptr);

    void setTitleBar(QWidget *titleBar) override;
    void setFramelessStyleSheet(const QString &path) override;
    int exec() override;

    void showMinimized() override;
    void showMaximized() override;
    void showNormal() override;
    void showFullScreen() override;

protected:
    // Centres the dialog over relativeTo, else over its parent, else on its screen.
    void moveToCenter(const QWidget *relativeTo);

    bool event(QEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
    void paintEvent(QPaintEvent *event) override;
};
