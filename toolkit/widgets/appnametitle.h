#pragma once

#include <QObject>

class QWidget;

// Names a window after the application in the interface language and keeps that title when the
// language changes. GUI thread only.
class AppNameTitle : public QObject
{
    Q_OBJECT
public:
    // Sets the title now; the follower lives as the window's child.
    static void follow(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AppNameTitle(QWidget *window);
    void apply();

    QWidget *m_window;
};
