#pragma once

#include <QPointer>
#include <QSet>
#include <QWidget>

class OvPushButton;
class QLabel;

// The standard title bar of the frameless windows: a title and the minimise, maximise and close
// buttons. It does not act on its window; it reports the clicks, which BaseFramelessWidget::setTitleBar
// connects, and follows the window's state so the maximise button shows "restore" one event-loop turn
// after each state change. It also takes over the rules its parent's sheet writes for it. GUI thread only.
class BaseTitleBar : public QWidget
{
    Q_OBJECT
public:
    enum Action { Minimized = 1, Maximized = 2, Close = 3, Title = 4 };
    Q_ENUM(Action)

    explicit BaseTitleBar(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setActionVisible(Action action, bool visible);
    void setComposite(bool composite);
    // The three window buttons, which never count as title area.
    QSet<QWidget *> actionButtons() const;
    bool minimizedState() const { return minimized; }
    int titleAreaWidth() const;

signals:
    void closeAction();
    void minimizeAction();
    // maximized: whether the bar's window is maximised at the click, so a receiver restores on true.
    void maximizeAction(bool maximized);
    void maximizedChanged(bool maximized);
    void minimizedChanged(bool minimized);

public slots:
    void initForm();
    void triggerCloseAction();
    void triggerMinAction();
    void triggerMaxAction();
    void updateMaximizeButton(bool maximized);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    OvPushButton *addButton(QWidget *parent, const char *objectName, const QString &toolTip);
    void applyRestoreState(bool maximized);
    void inheritParentStyle();
    void watch(QObject *parent);

    QLabel *lb_title;
    OvPushButton *bt_minimize;
    OvPushButton *bt_maximize;
    OvPushButton *bt_close;
    bool maximized = false;
    bool minimized = false;
    QPointer<QObject> watchedParent;
    QString styleSheetText;
};
