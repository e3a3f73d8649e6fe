#pragma once

#include "ovwebviewinterfaces.h"

#include <rooksdkrecords.h>

#include <QFutureWatcher>
#include <QObject>
#include <QUrl>

#include <functional>

class RookSdkAdaptor;

// Finds, for one view, whether its online page can be served from the module the engine downloaded, and
// reloads the view when a newer module of its kind must be applied at once. The engine is asked on a
// thread of the global pool; everything else, the callback included, runs on the GUI thread, and only the
// latest lookup is delivered.
class OvWebViewPresenter : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QUrl &)>;

    // Without an adaptor the process-wide one is asked.
    OvWebViewPresenter(OvWebViewDynUpsModule *module, OvWebViewDynUpsHander *hander,
                       RookSdkAdaptor *adaptor = nullptr);
    ~OvWebViewPresenter() override;

    bool event(QEvent *event) override;

    // The callback gets the local file address, or an empty URL when the page cannot be served locally.
    void toLocalUrl(const QUrl &url, Callback callback);
    // The module folder of the last lookup that found a page; empty before.
    QString moduleFolder() const { return m_moduleFolder; }

private slots:
    void onGetDynUpsModuleInfo();
    void on_sigDynUpsDidFinishDownloadModule(RookSDK::OvDynUpsModuleType type,
                                             const RookSDK::OvDynUpsInfo &info);

private:
    static bool _isValidDynUpsInfo(const RookSDK::OvDynUpsInfo &info);

    OvWebViewDynUpsModule *module;
    OvWebViewDynUpsHander *hander;
    RookSdkAdaptor *adaptor;
    Callback callback;
    QUrl url;
    QFutureWatcher<RookSDK::OvDynUpsInfo> watcher;
    QString m_moduleFolder;
};
