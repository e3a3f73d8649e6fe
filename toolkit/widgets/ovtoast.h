#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;

// A parent that keeps notices of its own: a toast shown over it is moved clear of them.
class OvToastArea
{
public:
    virtual ~OvToastArea() = default;
    // The place for a toast wanted at `wanted`, both in the area's coordinates.
    virtual QRect toastPlace(const QRect &wanted) const = 0;
};

// A short message shown over a window that sizes itself to its text and follows the watched window
// (the active window, or its parent when none is active) when that window moves. A toast that is a window
// of its own stays translucent only while a compositing manager runs; else it is opaque with rounded
// corners cut by a mask. GUI thread only.
class OvToastDialog : public QWidget
{
    Q_OBJECT
public:
    OvToastDialog(QWidget *parent, const QString &labelStyle, bool framed);
    ~OvToastDialog() override;

    void showMessage(int type, const QString &text);
    void showStyledMessage(const QString &text, int position, const QString &textColor,
                           const QString &backgroundColor, bool noWrap, const QString &iconPath,
                           const QPoint &point);

    void setUseOffset(bool on) { useOffset = on; }
    void setResetHinting(bool on);
    int positionKind() const { return m_positionKind; }
    QLabel *label() const { return textLabel; }
    QLabel *icon() const { return iconLabel; }

signals:
    void dialogDestory();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void watchWindowAndShow();
    void keepClearOfNotices();
    void matchWindowSystem();
    void applyDefaultHinting();

    QLabel *textLabel = nullptr;
    QLabel *iconLabel = nullptr;
    int m_positionKind = 1;
    bool useOffset = false;
    bool resetHinting = false;
    QPointer<QWidget> watched;
};

// The process-wide toast presenter: at most one toast at a time, each hidden 2000 ms after it was shown
// unless the next one replaces it first. GUI thread only.
class OvToast : public QObject
{
    Q_OBJECT
public:
    static OvToast *instance();

    void showToast(QWidget *parent, const QString &text, int type = 0, const QString &labelStyle = QString(),
                   bool resetHinting = false);
    void showLightToast(const QString &text, QWidget *parent, int position, const QPoint &offset);
    void showStyledToast(const QString &text, QWidget *parent, int position, const QString &textColor,
                         const QString &backgroundColor, bool noWrap, const QString &iconPath,
                         bool toolWindow, const QPoint &point);

    OvToastDialog *currentToast() const { return current; }
    bool isHideTimerActive() const { return hideTimer.isActive(); }

public slots:
    void hideToast();

private:
    OvToast();
    // Releases the current toast; returns the parent to use, or null when no toast can be shown.
    QWidget *replaceCurrent(QWidget *parent);
    void adopt(OvToastDialog *toast);

    OvToastDialog *current = nullptr;
    QTimer hideTimer;
};
