/*
 * Answers questions about the machine by reading small text files under a configurable root, and
 * keeps two process-wide settings: the keep-awake flags and the switch for translucent windows.
 * The readers share two helpers, one for a file's first line and one for "key, separator, value"
 * lines; both return an empty text on failure, and callers build their defaults on that. File
 * facts are read afresh on each call. Keep-awake flags are reduced to the two known bits, stored,
 * and passed on to OvKeepAwake. The translucency answers combine a property on the application
 * object with the presence of a compositing manager.
 */
#include "ovsysteminfo.h"

#include "ovkeepawake.h"

#include <windowsystem.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QOpenGLContext>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTextStream>
#include <atomic>

namespace {

// Guards both g_root and g_hostName.
QMutex g_rootMutex;
QString g_root = QStringLiteral("/");
QString g_hostName;
const char kCompositionProperty[] = "__tamaro_wm_compose";

// The path must not begin with a slash: QDir::filePath returns an absolute path unchanged, which
// would bypass the root set by setSystemRoot.
QString systemPath(const QString &relative)
{
    QMutexLocker locker(&g_rootMutex);
    return QDir(g_root).filePath(relative);
}

QString readFirstLine(const QString &relative)
{
    QFile file(systemPath(relative));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readLine()).trimmed();
}

// The value of "key<separator>value" lines, e.g. "model name : ..." or "NAME=...".
QString readKeyedValue(const QString &relative, const QString &key, QChar separator)
{
    QFile file(systemPath(relative));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    QString line;
    // Reads until no line is left instead of relying on the file's size, which /proc reports as 0.
    // The first match wins, so cpuinfo with many processors gives the first one's model.
    while (stream.readLineInto(&line)) {
        const int at = line.indexOf(separator);
        // The whole key must match, so NAME does not pick up PRETTY_NAME. Lines with no separator
        // (-1) or nothing before it (0) are skipped, and later separators stay in the value.
        if (at > 0 && line.left(at).trimmed() == key) {
            QString value = line.mid(at + 1).trimmed();
            // Strips one pair of quotes, as os-release uses: "12" in quotes becomes 12. The size
            // check keeps a lone quote character from counting as both ends.
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return QString();
}

} // namespace

void OvSystemInfo::setSystemRoot(const QString &root)
{
    QMutexLocker locker(&g_rootMutex);
    g_root = root;
}

QString OvSystemInfo::hostName()
{
    {
        QMutexLocker locker(&g_rootMutex);
        if (!g_hostName.isEmpty())
            return g_hostName;
    }
    return QSysInfo::machineHostName();
}

void OvSystemInfo::setHostName(const QString &name)
{
    QMutexLocker locker(&g_rootMutex);
    g_hostName = name;
}

OvSystemInfo::SystemOS OvSystemInfo::systemOS()
{
    return Windows;
}

double OvSystemInfo::systemScaleRatio()
{
    return 1.0;
}

bool OvSystemInfo::isWindows7()
{
    return false;
}

bool OvSystemInfo::isSupportDirectRendering()
{
    return true;
}

bool OvSystemInfo::isZhaoXinCpu()
{
    return false;
}

bool OvSystemInfo::isHygonCpu()
{
    return false;
}

bool OvSystemInfo::isFTCpu()
{
    return false;
}

bool OvSystemInfo::isWayland()
{
    return false;
}

// The order of the checks matters: any processor without "Intel" in its name is accepted before
// the Intel models are compared. An unreadable cpuinfo gives an empty name and so also ends in
// true.
bool OvSystemInfo::enableRenderVideoByTransparent()
{
    if (hostName().toUpper().contains(QLatin1String("MAXHUB")))
        return false;
    const QString cpu = cpuInfo();
    if (cpu.contains(QLatin1String("Snapdragon")))
        return false;
    if (!cpu.contains(QLatin1String("Intel")))
        return true;
    if (cpu.contains(QLatin1String("Pentium")) && cpu.contains(QLatin1String("N3700")))
        return false;
    if (cpu.contains(QLatin1String("Core(TM)"))) {
        for (const char *model : {"i7-7700", "i5-5250U", "i5-5300U", "i5-8265U"}) {
            if (cpu.contains(QLatin1String(model)))
                return false;
        }
    }
    return true;
}

QString OvSystemInfo::cpuInfo()
{
    return readKeyedValue(QStringLiteral("proc/cpuinfo"), QStringLiteral("model name"), QLatin1Char(':'));
}

OvVendorInfo OvSystemInfo::getVendorInfo()
{
    OvVendorInfo info;
    info.manufacturer = readFirstLine(QStringLiteral("sys/class/dmi/id/sys_vendor"));
    info.product = readFirstLine(QStringLiteral("sys/class/dmi/id/product_name"));
    // For this maker the family replaces the product name even when the family file is empty or
    // missing.
    if (info.product.isEmpty() || info.manufacturer.toUpper().contains(QLatin1String("LENOVO")))
        info.product = readFirstLine(QStringLiteral("sys/class/dmi/id/product_family"));
    info.cpu = cpuInfo();
    return info;
}

QStringList OvSystemInfo::gpuName()
{
    QStringList names;
    const QDir drm(systemPath(QStringLiteral("sys/class/drm")));
    const QStringList cards =
        drm.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // The folder also lists connectors, such as card0-HDMI-A-1, which the "card*" filter lets
    // through; the anchored pattern keeps only card0, card1 and so on.
    static const QRegularExpression cardName(QStringLiteral("^card\\d+$"));
    for (const QString &card : cards) {
        if (!cardName.match(card).hasMatch())
            continue;
        const QString driver = readKeyedValue(QStringLiteral("sys/class/drm/%1/device/uevent").arg(card),
                                              QStringLiteral("DRIVER"), QLatin1Char('='));
        // Two cards with the same driver give one entry, and the order follows the sorted card
        // names.
        if (!driver.isEmpty() && !driver.contains(QLatin1String("Microsoft")) && !names.contains(driver))
            names.append(driver);
    }
    return names;
}

QString OvSystemInfo::memorySizeDescription()
{
    const QString total =
        readKeyedValue(QStringLiteral("proc/meminfo"), QStringLiteral("MemTotal"), QLatin1Char(':'));
    bool ok = false;
    // The value looks like "16252928 kB"; the part before the space is divided by 1024 twice,
    // giving "15.50 GB". A missing file or key leaves an empty text, which fails the conversion
    // and ends in "0GB".
    const double kilobytes = total.section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    if (!ok || kilobytes <= 0)
        return QStringLiteral("0GB");
    return QStringLiteral("%1 GB").arg(QString::asprintf("%.2f", kilobytes / (1024.0 * 1024.0)));
}

// The dashes are added regardless, so with none of the files readable the result is "--".
QString OvSystemInfo::systemProductInfo()
{
    const QString release = QStringLiteral("etc/os-release");
    return readKeyedValue(release, QStringLiteral("NAME"), QLatin1Char('=')) + QLatin1Char('-') +
           readKeyedValue(release, QStringLiteral("VERSION_ID"), QLatin1Char('=')) + QLatin1Char('-') +
           readFirstLine(QStringLiteral("proc/sys/kernel/osrelease"));
}

namespace {
std::atomic<int> g_systemRequired{0};
} // namespace

// Makes a real context and destroys it on return; nothing is cached, so each call pays for the
// attempt.
bool OvSystemInfo::isSupportOpenGL()
{
    QOpenGLContext context;
    return context.create();
}

void OvSystemInfo::setSystemRequiredFlags(SystemRequiredFlags flags)
{
    // ResetRequired wins over whatever comes with it: 8 | 4 stores 0, while 2 | 4 stores 6.
    // Unknown bits are masked out. The result replaces the earlier flags and is not added to them,
    // so a caller must pass everything it still needs.
    const SystemRequiredFlags kept =
        flags.testFlag(ResetRequired) ? SystemRequiredFlags() : flags & (DisplayRequired | SystemRequired);
    g_systemRequired.store(int(kept));
    OvKeepAwake::instance()->require(kept.testFlag(SystemRequired), kept.testFlag(DisplayRequired));
}

OvSystemInfo::SystemRequiredFlags OvSystemInfo::systemRequiredFlags()
{
    return SystemRequiredFlags(g_systemRequired.load());
}

void OvHDPIScaling::initDpiScaling()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    // PassThrough keeps fractional factors: a screen at 1.5 is scaled by 1.5 and not rounded to 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

bool OvHDPIScaling::isCompositionEnabled()
{
    if (OvSystemInfo::isWindows7())
        return false;
    // Without a compositing manager translucent margins paint black.
    if (!WindowSystem::instance()->hasCompositingManager(QGuiApplication::primaryScreen()))
        return false;
    return isWMCompositionEnable();
}

bool OvHDPIScaling::isWMCompositionEnable()
{
    if (!qApp)
        return true;
    // An unset property reads as a null QVariant, which is how "never switched" is told from
    // "switched off".
    const QVariant value = qApp->property(kCompositionProperty);
    return value.isNull() ? true : value.toBool();
}

// Translucent windows paint black without a compositing manager, whatever the switch says.
bool OvHDPIScaling::isWidgetCompositionEnabled()
{
    return WindowSystem::instance()->hasCompositingManager(QGuiApplication::primaryScreen()) &&
           isWMCompositionEnable();
}

void OvHDPIScaling::setWMCompositionEnable(bool enable)
{
    // The property lives on the application object, so a call made before that exists is dropped
    // and the switch stays on.
    if (qApp)
        qApp->setProperty(kCompositionProperty, enable);
}
