/*
 * Turns a page address into the address of a local file of a downloaded module. toLocalUrl stores
 * the callback and the address and starts the lookup on a pool thread; the watcher brings the
 * result back to the presenter's thread, where onGetDynUpsModuleInfo maps it and calls back with
 * the local address or an empty one. There is one slot for callback, address and lookup, so a new
 * call replaces a running one, whose caller then gets no answer. A finished module download takes
 * the same path to refresh the page shown.
 */
#include "ovwebviewpresenter.h"

#include "ovweblog.h"
#include "ovwebmoduleurl.h"

#include <jsoncodec.h>
#include <logging.h>
#include <quickapplication.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

#include <QtConcurrent>

namespace {

QString dynUpsInfoText(const RookSDK::OvDynUpsInfo &info)
{
    const auto text = [](const RookSDK::OvString &value) {
        return QLatin1Char('"') + RookSdkConvert::fromUtf8(value) + QLatin1Char('"');
    };
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    // The second arg() fills %2 to %7 in one pass, so a "%1" inside a version or path is not taken
    // for a placeholder.
    return QStringLiteral(
               "{\"type\": %1, \"platform\": %2, \"version\": %3, \"filePath\": %4, \"entry\": %5, "
               "\"forceUpdate\": %6, \"fromDownLoadFinish\": %7, }")
        .arg(qlonglong(info.type))
        .arg(text(info.platform), text(info.version), text(info.filePath), text(info.entry),
             flag(info.forceUpdate), flag(info.fromDownLoadFinish));
}

} // namespace

OvWebViewPresenter::OvWebViewPresenter(OvWebViewDynUpsModule *module, OvWebViewDynUpsHander *hander,
                                       RookSdkAdaptor *adaptor)
    : module(module)
    , hander(hander)
    , adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{
    connect(this, &QObject::destroyed, [this] { QuickApplication::UnsubscribeEvent(this); });
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigDynUpsDidFinishDownloadModule"), -1);
    // Connected before the first setFuture, or a lookup that ends quickly could finish unnoticed.
    connect(&watcher, &QFutureWatcherBase::finished, this, &OvWebViewPresenter::onGetDynUpsModuleInfo);
}

// A running lookup is left to finish on its own; it uses only the adaptor, and its result is dropped.
OvWebViewPresenter::~OvWebViewPresenter()
{
    QuickApplication::UnsubscribeEvent(this);
    watcher.disconnect(this);
}

bool OvWebViewPresenter::event(QEvent *event)
{
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    return QObject::event(event);
}

void OvWebViewPresenter::toLocalUrl(const QUrl &url, Callback callback)
{
    Q_ASSERT(QThread::currentThread() == thread());
    this->callback = std::move(callback);
    this->url = url;
    // Asked here on the presenter's thread, because the module belongs to the window and must not
    // be touched from the pool thread.
    const RookSDK::OvDynUpsModuleType kind = module->moduleType();
    // The task holds only the adaptor, which outlives every view.
    RookSdkAdaptor *engine = adaptor;
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [engine, kind] {
        return engine->getDynUpsModuleInfoWithType(kind, QString());
    }));
}

void OvWebViewPresenter::onGetDynUpsModuleInfo()
{
    if (!callback)
        return;
    const char *name = "OvWebViewPresenter::onGetDynUpsModuleInfo";
    const RookSDK::OvDynUpsInfo info = watcher.future().result();
    if (!_isValidDynUpsInfo(info)) {
        logMessage("UI", 2, "%s info is invalid!", name);
        callback(QUrl());
        return;
    }
    // Read only now, so the view must keep its redirect target until the callback runs.
    const OvWebViewRedirectInfo redirect = hander->redirectInfo();
    QVariantMap entries = parseJson(RookSdkConvert::fromUtf8(info.entry)).toMap();
    // Replaces an entry of that name in the downloaded table; without a redirect the name is
    // empty. If the entry text holds no JSON object, this is the only entry module->entry() gets.
    entries.insert(QStringLiteral("redirectPageName"), redirect.pageName);
    const QString folder = RookSdkConvert::fromUtf8(info.filePath);
    const OvModuleUrlResult mapped =
        mapToModuleUrl(folder, module->entry(entries), url, module->extraQuery(), redirect.addParams);
    if (mapped.status == OvModuleUrlResult::OutsideFolder) {
        logMessage("UI", 2, "%s html is outside the module folder! htmlFilePath = %s", name,
                   qUtf8Printable(mapped.htmlPath));
        callback(QUrl());
        return;
    }
    if (mapped.status != OvModuleUrlResult::Mapped) {
        logMessage("UI", 2, "%s html is not exists! htmlFilePath = %s", name,
                   qUtf8Printable(mapped.htmlPath));
        callback(QUrl());
        return;
    }
    // Stored before the callback, which starts the load in the view: the view's address checks ask
    // for the module folder while that page loads. A failed lookup leaves the earlier folder in
    // place.
    m_moduleFolder = folder;
    callback(mapped.url);
}

void OvWebViewPresenter::on_sigDynUpsDidFinishDownloadModule(RookSDK::OvDynUpsModuleType,
                                                             const RookSDK::OvDynUpsInfo &info)
{
    const char *name = "OvWebViewPresenter::on_sigDynUpsDidFinishDownloadModule";
    if (!_isValidDynUpsInfo(info)) {
        logMessage("UI", 2, "%s info is invalid!", name);
        return;
    }
    logMessage("UI", 2, "%s info: %s", name, loggableUrl(dynUpsInfoText(info)).constData());
    // Only a forced update of the view's own module type replaces the page being shown. The info
    // of the event is not mapped itself; toLocalUrl looks the module up again.
    if (module->moduleType() == info.type && info.forceUpdate) {
        OvWebViewDynUpsHander *view = hander;
        toLocalUrl(hander->currentlyUrl(), [view](const QUrl &local) { view->forceUpdate(local); });
    }
}

bool OvWebViewPresenter::_isValidDynUpsInfo(const RookSDK::OvDynUpsInfo &info)
{
    // Both are needed to find the HTML file: the folder and the table that names the file in it.
    return !info.filePath.empty() && !info.entry.empty();
}
