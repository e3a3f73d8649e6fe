/*
 * Supplies the shared middle layer between the abstract hoster and a real window class. A subclass
 * inherits the forwarding, overrides the notifications it needs and reaches the helper through
 * framelessHelper(). The class is still abstract because it does not define setTitleBar: a
 * subclass has to do so, and that is the place to connect the helper to the window.
 */
#pragma once

#include "ovframelesshoster.h"

// A forward declaration is enough because only a pointer is held, so including this header does
// not pull in the helper's definition.
class OvFramelessHelper;

// Implements the hoster operations by forwarding to one owned helper. The helper is released with
// deferred deletion, so events already queued for it are dropped safely after the window is gone.
class OvFramelessHosterWrapper : public OvFramelessHoster
{
public:
    // Accepts a widget so that subclasses can pass their parent along, but does nothing with it.
    explicit OvFramelessHosterWrapper(QWidget *unused = nullptr);
    // Copying is forbidden because two wrappers would hold the same helper and both would schedule
    // its deletion.
    OvFramelessHosterWrapper(const OvFramelessHosterWrapper &) = delete;
    OvFramelessHosterWrapper &operator=(const OvFramelessHosterWrapper &) = delete;
    ~OvFramelessHosterWrapper() override;

    void setFramelessAttributes(OvFL::FramelessAttributes attributes) override;
    void setFramelessAttribute(OvFL::FramelessAttribute attribute, bool on = true) override;
    OvFL::FramelessAttributes framelessAttributes() const override;
    bool testFramelessAttribute(OvFL::FramelessAttribute attribute) override;
    void setContentContainer(QWidget *container) override;
    void setBackgroundColor(const QColor &color) override;
    void setTitleBarColor(const QColor &color) override;
    void enableShadowEffect(bool enable) override;
    void roundCorner(QWidget *widget, OvFL::RoundCornerDirects corners) const override;
    int shadowOffset() const override;
    void addExcludeItem(QWidget *item) override;
    void addExcludeItems(const QSet<QWidget *> &items) override;
    void removeExcludeItem(QWidget *item) override;
    void addIncludeItem(QWidget *item) override;
    void addIncludeItems(const QSet<QWidget *> &items) override;
    void removeIncludeItem(QWidget *item) override;
    void moveToScreenCenter(QScreen *screen = nullptr) override;
    // From here on commands and notifications are mixed: the on... overrides do nothing by
    // default, so a subclass replacing one of them has no base behaviour to call.
    void onWindowStateChanged(Qt::WindowStates state) override;
    bool onDormancyStateChanged(bool dormant) override;
    bool isSystemDormancy() const override;
    QSize dormancySize() const override;
    QString readStyleSheet(const QString &path) const override;
    void setFramelessStyleSheet(const QString &path) override;
    bool event(QEvent *event) override;
    void showMinimized() override;
    void showMaximized() override;
    void showNormal() override;
    void showFullScreen() override;
    void setMoveEnable(bool enable) override;
    void setResizeEnable(bool enable) override;
    void setDblClickToMax(bool enable) override;
    void onLogicalDotsPerInchChanged() override;
    void onScreenChanged(const QScreen *screen) override;
    void onTitleDoubleClicked(bool leftClick) override;
    void onScreenAdded(const QScreen *screen) override;
    void onScreenRemoved(const QScreen *screen) override;
    bool onScreenDisplayChanged(bool changed, QRect &nativeRect) override;

protected:
    // Hands out a non-const helper from a const method, which lets const queries such as
    // OvFramelessWidget::isMoving use it. Subclasses must not delete the pointer.
    OvFramelessHelper *framelessHelper() const { return m_helper; }

private:
    // Owning pointer, set once in the constructor and not reassigned by the wrapper, so subclasses
    // use it without a null check.
    OvFramelessHelper *m_helper;
};
