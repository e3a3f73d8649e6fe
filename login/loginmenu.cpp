/*
 * Builds a QMenu whose About and server entries follow cloud switches, while the proxy entry is
 * always there. The constructor registers for switch changes, then reads the current values to
 * fill the menu; onCloudConfigChanged later adds or takes out single entries, with a null action
 * pointer meaning that the entry is absent. Clicks leave through the object's signals, and the
 * event filter places the menu whenever it is shown.
 */
#include "loginmenu.h"

#include <ovcloudconfigpresenter.h>
#include <ovsysteminfo.h>

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMenu>
#include <QWidgetAction>

namespace {
const QString kShowAbout = QStringLiteral("showMineAbout");
const QString kShowServer = QStringLiteral("showServerConfig");
const QString kSwitchOn = QStringLiteral("true");

// Exact, case-sensitive comparison: "True" or "1" counts as off.
bool switchedOn(const QString &key)
{
    return OvCloudConfigPresenter::instance()->value(key) == kSwitchOn;
}
} // namespace

LoginMenu::LoginMenu(QWidget *parent, QWidget *anchor)
    : QObject(parent)
    , m_anchor(anchor)
{
    // Answered at once, before the menu exists: that first call changes nothing.
    OvCloudConfigPresenter::instance()->registerInterface(this, {kShowAbout, kShowServer}, this);
    m_menu = new QMenu(parent);
    if (switchedOn(kShowAbout)) {
        m_aboutAction = newAboutAction();
        m_menu->addAction(m_aboutAction);
    }
    if (switchedOn(kShowServer)) {
        m_serverAction = newServerAction();
        m_menu->addAction(m_serverAction);
    }
    m_proxyAction = newAction(tr("设置代理"), &LoginMenu::sigSetProxyActionTriggered);
    m_menu->addAction(m_proxyAction);
    m_menu->installEventFilter(this);
    m_menu->setWindowFlags(m_menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);

    int radius = 0;
    int margin = 0;
    // Rounded corners and the shadow need a translucent window, so without desktop composition the
    // menu stays square with no margin. With it, the 5px margin leaves room to draw the shadow.
    if (OvHDPIScaling::isCompositionEnabled()) {
        m_menu->setAttribute(Qt::WA_TranslucentBackground);
        auto *shadow = new QGraphicsDropShadowEffect(m_menu);
        shadow->setOffset(0, 3);
        shadow->setColor(QColor(0, 0, 0, 61));
        shadow->setBlurRadius(8);
        m_menu->setGraphicsEffect(shadow);
        radius = 3;
        margin = 5;
    }
    m_menu->setStyleSheet(QStringLiteral("QMenu{background:rgba(255, 255, 255, 1);border-radius:%1px;"
                                         "padding-top:4px;padding-bottom:4px;margin:%2px;}"
                                         "QMenu::item{height:32px;}")
                              .arg(radius)
                              .arg(margin));
}

// The menu is left alone here, since the parent widget owns it.
LoginMenu::~LoginMenu()
{
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
}

QLabel *LoginMenu::newLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral(
        "QLabel{color:rgba(57, 57, 70, 0.6);font-size:12px;font-weight:400;border:none;"
        "padding:8px 16px 8px 16px;height:32px;}QLabel:hover{background-color:rgba(242, 244, 248, 1);}"));
    return label;
}

// The action takes over the label as its default widget. Its triggered signal is chained straight
// to the signal passed as forward.
QWidgetAction *LoginMenu::newAction(const QString &text, void (LoginMenu::*forward)(bool))
{
    auto *action = new QWidgetAction(m_menu);
    action->setText(text);
    action->setDefaultWidget(newLabel(text));
    connect(action, &QAction::triggered, this, forward);
    return action;
}

QWidgetAction *LoginMenu::newAboutAction()
{
    return newAction(tr("关于"), &LoginMenu::sigAboutActionTriggered);
}

QWidgetAction *LoginMenu::newServerAction()
{
    return newAction(tr("设置服务器"), &LoginMenu::sigSetServerActionTriggered);
}

// Nulling the caller's pointer is what lets onCloudConfigChanged build the entry anew when its
// switch comes back on.
void LoginMenu::dropAction(QWidgetAction *&action)
{
    if (!action)
        return;
    // Taken out only: the entry stays the menu's child until the menu goes.
    m_menu->removeAction(action);
    action = nullptr;
}

// Keys absent from config leave their entries as they are, and a repeated value changes nothing.
// QMap iterates in key order, so About is handled before the server entry; when both come on at
// once, each goes in before the proxy entry and the order is About, server, proxy.
void LoginMenu::onCloudConfigChanged(QMap<QString, QString> config)
{
    if (!m_menu)
        return;
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        const bool on = it.value() == kSwitchOn;
        if (it.key() == kShowAbout) {
            if (!on) {
                dropAction(m_aboutAction);
            } else if (!m_aboutAction) {
                m_aboutAction = newAboutAction();
                m_menu->insertAction(m_serverAction ? m_serverAction : m_proxyAction, m_aboutAction);
            }
        } else if (it.key() == kShowServer) {
            if (!on) {
                dropAction(m_serverAction);
            } else if (!m_serverAction) {
                m_serverAction = newServerAction();
                m_menu->insertAction(m_proxyAction, m_serverAction);
            }
        }
    }
}

bool LoginMenu::eventFilter(QObject *object, QEvent *event)
{
    if (object == m_menu && event->type() == QEvent::Show && m_anchor) {
        const QPoint p = m_anchor->mapToGlobal(QPoint(0, 0));
        // With the anchor at x 100 and 40 wide, and a menu 120 wide, x is 100 - 60 + 20 = 60, so
        // both are centred on 120. The menu overlaps the anchor's bottom edge by 2 pixels.
        const int x = int(p.x() - m_menu->width() / 2.0 + m_anchor->width() / 2.0);
        m_menu->move(x, p.y() + m_anchor->height() - 2);
    }
    return QObject::eventFilter(object, event);
}
