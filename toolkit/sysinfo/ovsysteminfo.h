#pragma once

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
};
