#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>

struct OvVendorInfo
{
    QString manufacturer;
    QString product;
    QString cpu;
};

// Facts about the machine, read from the system's information files (/proc, /sys/class/dmi/id,
// /sys/class/drm, /etc/os-release). Missing files give empty texts.
class OvSystemInfo
{
public:
    // The processor's model name.
    static QString cpuInfo();
    // Manufacturer, product (the system family when the product is empty or the maker is Lenovo) and CPU.
    static OvVendorInfo getVendorInfo();
    // The drivers of the graphics adapters, without duplicates.
    static QStringList gpuName();
    // The installed memory as "<gigabytes with two decimals> GB", or "0GB" when unknown.
    static QString memorySizeDescription();
    // Product name, "-", version, "-", kernel release.
    static QString systemProductInfo();

    // Folder under which the information files are looked up; "/" unless a test points elsewhere.
    static void setSystemRoot(const QString &root);
    // The machine's host name; a test may set another (empty returns to the real one).
    static QString hostName();
    static void setHostName(const QString &name);

    enum SystemOS { Windows = 3 };
    // The kind the client reports to the engine and the server, which know no other.
    static SystemOS systemOS();
    static double systemScaleRatio();
    // No Windows 7 here; composition depends on the compositing manager instead.
    static bool isWindows7();
    static bool isSupportDirectRendering();
    static bool isZhaoXinCpu();
    static bool isHygonCpu();
    static bool isFTCpu();
    static bool isWayland();

    // Whether video may be drawn in a translucent window: not on interactive displays (host name with
    // "MAXHUB"), Snapdragon processors and a few Intel processors.
    static bool enableRenderVideoByTransparent();

    // Whether an OpenGL context can be created.
    static bool isSupportOpenGL();

    enum SystemRequiredFlag { DisplayRequired = 2, SystemRequired = 4, ResetRequired = 8 };
    Q_DECLARE_FLAGS(SystemRequiredFlags, SystemRequiredFlag)
    // Keep-awake requests of the whole client; ResetRequired drops them all.
    static void setSystemRequiredFlags(SystemRequiredFlags flags);
    static SystemRequiredFlags systemRequiredFlags();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OvSystemInfo::SystemRequiredFlags)

// The process-wide high-DPI settings, applied before the application object exists, and the switch
// for translucent windows: the application property "__tamaro_wm_compose" (unset means on), which
// counts only while a compositing manager runs.
class OvHDPIScaling
{
public:
    static void initDpiScaling();
    static bool isCompositionEnabled();
    static bool isWMCompositionEnable();
    static bool isWidgetCompositionEnabled();
    static void setWMCompositionEnable(bool enable);
};
