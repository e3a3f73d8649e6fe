#pragma once

// The network page on a fake engine behind an adaptor of the test's own, with the restart counted instead
// of run and a temporary home.

#include <adaptorfixture.h>
#include <apprestart.h>
#include <cachekeys.h>
#include <ovcache.h>
#include <ovnetmanageradaptor.h>
#include <ovnetmanagersettingspage.h>
#include <testenvironment.h>

#include <QApplication>
#include <QNetworkProxy>

#include <memory>

class NetPageFixture : public AdaptorFixture
{
protected:
    void startPageWorld()
    {
        useTemporaryHome();
        OvCache::instance()->set(QString(), cacheKeyProxy());
        OvCache::instance()->set(QString(), cacheKeyNewsettingProxy());
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        restarts = 0;
        setAppRestarter([this] { ++restarts; });
        startAdaptor();
    }

    void stopPageWorld()
    {
        page.reset();
        stopAdaptor();
        setAppRestarter({});
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        qunsetenv("http_proxy");
    }

    // On the fake engine, or on the adaptor named.
    void buildPage(int mode = 1, RookSdkAdaptor *adaptor = nullptr)
    {
        page = std::make_unique<OvNetManagerSettingsPage>(
            mode, nullptr, new OvNetManagerAdaptor(adaptor ? adaptor : m_adaptor.get()));
    }

    template <typename T> T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }

    // The top-level widget of the class that is shown now, if any.
    template <typename T> static T *shown()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<T *>(widget); found && found->isVisible())
                return found;
        return nullptr;
    }

    std::unique_ptr<OvNetManagerSettingsPage> page;
    int restarts = 0;
};
