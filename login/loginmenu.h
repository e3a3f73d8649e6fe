#pragma once

#include <ovcloudconfiginterface.h>

#include <QObject>

class QLabel;
class QMenu;
class QWidgetAction;

// The drop-down menu of the older pre-login windows: About, server address and proxy, the first two shown
// exactly while their cloud switches read "true", also when the switches change later. The menu opens
// centred under its anchor and belongs to the parent widget. GUI thread only.
class LoginMenu : public QObject, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    LoginMenu(QWidget *parent, QWidget *anchor);
    ~LoginMenu() override;

    QMenu *menu() const { return m_menu; }
    void onCloudConfigChanged(QMap<QString, QString> config) override;

signals:
    void sigSetServerActionTriggered(bool checked);
    void sigSetProxyActionTriggered(bool checked);
    void sigAboutActionTriggered(bool checked);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QWidgetAction *newAction(const QString &text, void (LoginMenu::*forward)(bool));
    static QLabel *newLabel(const QString &text);
    QWidgetAction *newAboutAction();
    QWidgetAction *newServerAction();
    void dropAction(QWidgetAction *&action);

    QMenu *m_menu = nullptr;
    QWidget *m_anchor;
    QWidgetAction *m_aboutAction = nullptr;
    QWidgetAction *m_serverAction = nullptr;
    QWidgetAction *m_proxyAction = nullptr;
};
