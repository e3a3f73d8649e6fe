/*
 * Declares a purely abstract contract: apart from the destructor, each operation is pure virtual.
 * OvFramelessHosterWrapper implements all of them except setTitleBar, so it stays abstract too,
 * and OvFramelessWidget completes the chain by supplying setTitleBar. A new operation added here
 * therefore needs a body in the wrapper, or every concrete window has to provide its own.
 */
#pragma once

#include "ovframelessdefs.h"

#include <QColor>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>

class QEvent;
class QScreen;
class QWidget;

// The operations every frameless window offers. The window reaches its helper through them, and the
// helper calls the notification operations (onWindowStateChanged, onDormancyStateChanged, ...) on the
// window, which overrides them to react. GUI thread only.
class OvFramelessHoster
{
public:
    // Virtual, so that deleting a window through a hoster pointer runs the wrapper's destructor,
    // which is what releases the helper.
    virtual ~OvFramelessHoster();

    virtual void setFramelessAttributes(OvFL::FramelessAttributes attributes) = 0;
    // A default argument is chosen by the static type of the call, not by the override that runs.
    // Overrides must repeat the same default, as the wrapper does with on = true.
    virtual void setFramelessAttribute(OvFL::FramelessAttribute attribute, bool on = true) = 0;
    virtual OvFL::FramelessAttributes framelessAttributes() const = 0;
    virtual bool testFramelessAttribute(OvFL::FramelessAttribute attribute) = 0;
    virtual void setTitleBar(QWidget *titleBar) = 0;
    virtual void setContentContainer(QWidget *container) = 0;
    virtual void setBackgroundColor(const QColor &color) = 0;
    virtual void setTitleBarColor(const QColor &color) = 0;
    virtual void enableShadowEffect(bool enable) = 0;
    virtual void roundCorner(QWidget *widget, OvFL::RoundCornerDirects corners) const = 0;
    virtual int shadowOffset() const = 0;
    virtual void addExcludeItem(QWidget *item) = 0;
    virtual void addExcludeItems(const QSet<QWidget *> &items) = 0;
    virtual void removeExcludeItem(QWidget *item) = 0;
    virtual void addIncludeItem(QWidget *item) = 0;
    virtual void addIncludeItems(const QSet<QWidget *> &items) = 0;
    virtual void removeIncludeItem(QWidget *item) = 0;
    virtual void moveToScreenCenter(QScreen *screen = nullptr) = 0;
    virtual void onWindowStateChanged(Qt::WindowStates state) = 0;
    virtual bool onDormancyStateChanged(bool dormant) = 0;
    virtual bool isSystemDormancy() const = 0;
    virtual QSize dormancySize() const = 0;
    virtual QString readStyleSheet(const QString &path) const = 0;
    virtual void setFramelessStyleSheet(const QString &path) = 0;
    // Has the same signature as QWidget::event, so in a class deriving from both, a single
    // override serves both bases.
    virtual bool event(QEvent *event) = 0;
    // The four show operations are virtual here but not in QWidget. A call through a plain QWidget
    // pointer therefore runs Qt's own version and does not reach the helper.
    virtual void showMinimized() = 0;
    virtual void showMaximized() = 0;
    virtual void showNormal() = 0;
    virtual void showFullScreen() = 0;
    virtual void setMoveEnable(bool enable) = 0;
    virtual void setResizeEnable(bool enable) = 0;
    virtual void setDblClickToMax(bool enable) = 0;
    virtual void onLogicalDotsPerInchChanged() = 0;
    virtual void onScreenChanged(const QScreen *screen) = 0;
    virtual void onTitleDoubleClicked(bool leftClick) = 0;
    virtual void onScreenAdded(const QScreen *screen) = 0;
    virtual void onScreenRemoved(const QScreen *screen) = 0;
    // The rectangle is passed by non-const reference, so an override can change it for the caller.
    virtual bool onScreenDisplayChanged(bool changed, QRect &nativeRect) = 0;
};
