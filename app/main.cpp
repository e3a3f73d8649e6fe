#include "loginhandover.h"

#include <ovapplication.h>

#include <aifacemanager.h>
#include <cachekeys.h>
#include <dialogcontext.h>
#include <edition.h>
#include <h5manager.h>
#include <iwebengine.h>
#include <logging.h>
#include <meetingwindow.h>
#include <ovaivideomanager.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovglsharecontext.h>
#include <ovimagedownloadpresenter.h>
#include <ovlogin.h>
#include <ovnetworkdetector.h>
#include <ovsysteminfo.h>
#include <ovwebenginemodule.h>
#include <ovwebenginestart.h>
#include <rooksdkadaptor.h>
#include <singleinstanceguard.h>
#include <uiconfig.h>
#include <utils.h>

#include <QImageReader>
#include <QPixmap>
#include <QStyleFactory>
#include <QWindow>

#include <memory>
#include <thread>

#include <fontconfig/fontconfig.h>

namespace {
const char kStartRefusal[] = "请在岚桥启动视频会议";

void chooseQuickRenderer()
{
    const bool software = !OvSystemInfo::isSupportOpenGL() ||
                          !OvCache::instance()->getBool(cacheKeyHardwareAcceleration(), true);
    if (software)
        qputenv("QT_QUICK_BACKEND", "software");
}

// Only called once the web engine's module is loaded, at the first web view.
std::unique_ptr<QWindow> probeQuickRenderer()
{
    bool software = false;
    std::unique_ptr<QWindow> window(OvWebEngineModule::factory()->probeRenderer(&software));
    logMessage("UI", 2, software ? "%s Using software rendering" : "%s Using OpenGL rendering", "main");
    logMessage("UI", 2, "%s QT_QUICK_BACKEND set to:%s", "main", qgetenv("QT_QUICK_BACKEND").constData());
    return window;
}

// Read by Qt's own PNG reader: an icon made from a file name asks every picture plugin whether it can read
// the file, which loads them all (and their libraries) before the first window.
QIcon pngIcon(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

// The start-up window's texts need the font configuration, whose files take longer to read than anything else
// the window needs: they are read on a thread of their own while the application object, the engine and the
// stores start, and the window waits for them.
class FontConfigurationReader
{
public:
    FontConfigurationReader()
        : m_reader([] { FcInit(); })
    {}
    ~FontConfigurationReader() { wait(); }
    FontConfigurationReader(const FontConfigurationReader &) = delete;
    FontConfigurationReader &operator=(const FontConfigurationReader &) = delete;

    void wait()
    {
        if (m_reader.joinable())
            m_reader.join();
    }

private:
    std::thread m_reader;
};

// A later instance hands its link over before any GUI object exists: it needs no display connection, platform
// plugin or graphics driver, each of which would only delay the hand-over. Returns the exit code once another
// instance was asked, -1 when this process is to start (a restart waits for the old instance inside the
// application object).
int handOverBeforeStarting(const QString &appId, int &argc, char **argv)
{
    if (argc < 2 || qstrcmp(argv[1], "reboot") == 0)
        return -1;
    // Qt's own options ("-platform …") are taken out only by the GUI application: such a start takes its
    // road.
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-')
            return -1;
    }
    QCoreApplication plain(argc, argv);
    SingleInstanceGuard guard(appId);
    if (!guard.isHeldByAnotherProcess())
        return -1;
    return guard.sendMessage(QCoreApplication::arguments().at(1), 5000) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    OvHDPIScaling::initDpiScaling();
    // These precede the application object: web views share the GUI's GL context (reserved now, made
    // when the first page needs it, just before the web engine's module is loaded).
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // A native video window keeps its siblings as they are: made native too, a pop-up carried over the
    // video became a window of its own, painted from the wrong place of its parent's pixels without a
    // compositing manager.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    OvGLShareContext::reserve();
    const QString appName = OvCloudConfigPresenter::instance()->value(QStringLiteral("appNameEn"));

    if (argc < 2) {
        QApplication refusal(argc, argv);
        showMessageAndQuit(QString::fromUtf8(kStartRefusal));
        return 0;
    }

    const int handedOver = handOverBeforeStarting(appName, argc, argv);
    if (handedOver >= 0)
        return handedOver;

    FontConfigurationReader fontConfiguration;
    OvApplication app(appName, argc, argv);
    // A later instance only hands its link over: the settings store, the renderer and the graphics
    // driver belong to the running instance, and every step here would delay the hand-over. This road is
    // left for a restart and for an instance that started in the same moment as the first.
    if (app.isLaterInstance())
        return app.sendMessage(app.handOverMessage(), 5000) ? 0 : 1;

    // Only web pages draw quick scenes: the renderer is chosen and probed when the first one is built,
    // so that the start-up window comes without the GL stack.
    std::unique_ptr<QWindow> probe;
    OvWebEngineStart::whenFirstViewOpens([&probe] {
        chooseQuickRenderer();
        probe = probeQuickRenderer();
    });
    if (app.isInterruptAppStart())
        return 0;

    UIConfig::instance()->load();
    RookSdkAdaptor::getInstance()->updateRestServer(UIConfig::instance()->restServerAddress());
    OvCloudConfigPresenter::instance()->requestCloudConfig(false, QString());
    QApplication::setApplicationName(appName);
    QApplication::setApplicationDisplayName(appName);
    QApplication::setWindowIcon(pngIcon(isPrivateBuild() ? QStringLiteral(":/res/SettingsPage/tray_pri.png")
                                                         : QStringLiteral(":/res/SettingsPage/tray.png")));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Any local process could attach to the pages through the debugging port: it opens only on request.
    if (qEnvironmentVariableIntValue("TAMARO_WEB_REMOTE_DEBUGGING") == 1)
        qputenv("QTWEBENGINE_REMOTE_DEBUGGING", webEngineDebugPort().toUtf8());

    DialogContext::instance()->init();
    H5Manager::instance()->init();
    // Picture views fetch web pictures through the engine's downloads from here on.
    OvImageDownloadPresenter::instance();
    AIFaceManager::instance();
    OvAIVideoManager::instance();
    registerMeetingLayoutWindows(RookSdkAdaptor::getInstance());

    ApplicationLoginHandOver loginHandOver;
    OvLoginHandOver::install(&loginHandOver);
    fontConfiguration.wait();
    {
        OvLogin login;
        login.setAutoDelete(false);
        login.show();
        QApplication::exec();

        OvNetworkDetector::instance()->stop();
        DialogContext::instance()->close();
        H5Manager::instance()->cleanup();
        RookSdkAdaptor::getInstance()->shutdown();
    }
    OvLoginHandOver::install(nullptr);
    return 0;
}
