/*
 * Brings up an adaptor with a signed-in user and a client configuration, and offers lookups into a
 * settings window by object name. startEngine() must run before a window is built on the adaptor;
 * the lookups then only read the window.
 */
#pragma once

// A settings window's world: a fake engine behind an adaptor of the test's own, a user store and helpers
// to read the window's menu.

#include <adaptorfixture.h>
#include <ovcache.h>
#include <ovhomeleftmenuitembutton.h>

#include <QStackedWidget>
#include <QStringList>
#include <QWidget>

class SettingsFixture : public AdaptorFixture
{
protected:
    static constexpr qint32 settingsUserId = 5501;

    void startEngine(const QString &accountText = QString(), bool separateShareWindow = false)
    {
        OvCache::instance()->setUser(settingsUserId);
        startAdaptor();
        RookSDK::OvAccountInfo account;
        account.textC = accountText.toUtf8().constData();
        RookSDK::OvClientConfigResult config;
        config.enterpriseConfig.independentShareWindow = separateShareWindow;
        // Account and configuration are played in as the engine's own callbacks, so they take the
        // adaptor's normal path.
        m_engine->callbacks()->onGetUserFullInfo(account, 0);
        m_engine->callbacks()->onClientConfigResult(config);
        deliver();
        // Cleared last, so a test does not find the calls made during start-up among its own.
        m_engine->clearCalls();
    }

    static OvHomeLeftMenuItemButton *entry(const QWidget *window, const QString &name)
    {
        return window->findChild<OvHomeLeftMenuItemButton *>(name);
    }

    // The entries a user can see, in menu order.
    static QStringList shownEntries(const QWidget *window)
    {
        QStringList names;
        for (const char *name : {"set_general", "set_myRoom", "set_record", "set_audio", "set_vedio",
                                 "set_ai", "set_userAccount", "set_netmanager", "set_about"})
            if (!entry(window, QLatin1String(name))->isHidden())
                names.append(QLatin1String(name));
        return names;
    }

    static QString checkedEntry(const QWidget *window)
    {
        for (auto *button : window->findChildren<OvHomeLeftMenuItemButton *>())
            if (button->isChecked())
                return button->objectName();
        // Reached when no entry is checked.
        return QString();
    }

    static QWidget *currentPage(const QWidget *window)
    {
        return window->findChild<QStackedWidget *>(QStringLiteral("setStackedWidget"))->currentWidget();
    }
};
