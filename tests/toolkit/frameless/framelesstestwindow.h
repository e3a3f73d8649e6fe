/*
 * Gives the frameless tests a window that logs what its helper tells it and a recorder for the
 * helper's events. The helper calls the window's overridden handlers, each of which appends its
 * arguments to a list, and the tests compare these lists. Two switches set by a test decide
 * whether the window claims a notice for itself.
 */
#pragma once

#include <ovframelesshelper.h>
#include <ovframelesswidget.h>

#include <QEvent>
#include <QList>
#include <QPair>
#include <QRect>
#include <QVBoxLayout>

// A frameless window with a title bar child and a content child that records what its helper tells it.
class FramelessTestWindow : public OvFramelessWidget
{
    Q_OBJECT
public:
    explicit FramelessTestWindow(QWidget *parent = nullptr)
        : OvFramelessWidget(parent)
        , titleBar(new QWidget(this))
        , content(new QWidget(this))
    {
        // The object names matter: style sheet rules address "#titleBar", and log lines carry
        // "testWindow".
        setObjectName(QStringLiteral("testWindow"));
        titleBar->setObjectName(QStringLiteral("titleBar"));
        titleBar->setFixedHeight(40);
        content->setObjectName(QStringLiteral("content"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(titleBar);
        layout->addWidget(content, 1);
    }

    OvFramelessHelper *helper() const { return framelessHelper(); }

    QWidget *titleBar;
    QWidget *content;
    QList<bool> titleDoubleClicks;
    QList<Qt::WindowStates> stateChanges;
    QList<bool> dormancyNotices;
    QList<QPair<bool, QRect>> displayChecks;
    // Returned by the two handlers that can take over; false leaves the work to the helper.
    bool takeOverDormancy = false;
    bool takeOverDisplay = false;

    void onTitleDoubleClicked(bool leftClick) override { titleDoubleClicks.append(leftClick); }
    void onWindowStateChanged(Qt::WindowStates state) override { stateChanges.append(state); }
    bool onDormancyStateChanged(bool dormant) override
    {
        dormancyNotices.append(dormant);
        return takeOverDormancy;
    }
    bool onScreenDisplayChanged(bool changed, QRect &nativeRect) override
    {
        displayChecks.append({changed, nativeRect});
        return takeOverDisplay;
    }
};

// Records the helper's frameless events with the window state each one arrived in.
class FramelessEventRecorder : public QObject
{
public:
    explicit FramelessEventRecorder(QWidget *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }

    QList<QPair<int, Qt::WindowStates>> events;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const int type = int(event->type());
        // The state is read as the event arrives, since it may change before a test looks.
        // Returning false lets the event go on to the window.
        if (watched == m_window && type >= 2000 && type <= 2003)
            events.append({type, m_window->windowState()});
        return false;
    }

private:
    QWidget *m_window;
};
