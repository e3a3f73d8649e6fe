/*
 * Checks the machine facts that OvSystemInfo reads from files by pointing it at a temporary
 * directory laid out like the root of a Linux file system. Each test starts with an empty root,
 * places the files it needs with write, and compares the text or decision that comes back. The
 * root and the host name are settings that outlive a test, so cleanup puts both back. The
 * composition test works differently: it combines a fake window system with a property of the
 * application.
 */
#include "ovsysteminfo.h"

#include <fakewindowsystem.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestOvSystemInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void processorNameComesFromTheFirstModelName();
    void vendorProductFallsBackToTheFamily_data();
    void vendorProductFallsBackToTheFamily();
    void memoryIsGivenInGigabytesWithTwoDecimals();
    void unknownMemoryReadsZero();
    void productTextJoinsNameVersionAndKernel();
    void graphicsAdaptersAreListedOnce();
    void missingFilesGiveEmptyTexts();
    void translucentVideoDependsOnHostAndProcessor_data();
    void translucentVideoDependsOnHostAndProcessor();
    void productTextCarriesTheWindowsEdition();
    void compositionNeedsTheManagerAndTheSwitch_data();
    void compositionNeedsTheManagerAndTheSwitch();

private:
    void write(const QString &relative, const QByteArray &content);
    std::unique_ptr<QTemporaryDir> m_root;
};

// QTest runs this before each data row too, so a file written for one row cannot leak into the
// next. Replacing m_root deletes the previous directory.
void TestOvSystemInfo::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    OvSystemInfo::setSystemRoot(m_root->path());
}

void TestOvSystemInfo::cleanup()
{
    OvSystemInfo::setSystemRoot(QStringLiteral("/"));
    OvSystemInfo::setHostName(QString());
}

// Takes a path without a leading slash and creates missing directories. The file is closed on
// return, so its content is written out before OvSystemInfo reads it. A failing QVERIFY leaves
// just this helper; the calling test is marked failed but runs on.
void TestOvSystemInfo::write(const QString &relative, const QByteArray &content)
{
    const QString path = m_root->filePath(relative);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestOvSystemInfo::processorNameComesFromTheFirstModelName()
{
    write(QStringLiteral("proc/cpuinfo"), "processor\t: 0\nmodel name\t: Intel(R) Core(TM) i5 CPU @ 2.40GHz\n"
                                          "processor\t: 1\nmodel name\t: Other\n");
    QCOMPARE(OvSystemInfo::cpuInfo(), QStringLiteral("Intel(R) Core(TM) i5 CPU @ 2.40GHz"));
}

void TestOvSystemInfo::vendorProductFallsBackToTheFamily_data()
{
    QTest::addColumn<QByteArray>("manufacturer");
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QString>("expected");
    QTest::newRow("product given") << QByteArray("Dell Inc.\n") << QByteArray("XPS 13\n")
                                   << QStringLiteral("XPS 13");
    // A product file holding just a line break counts as no product. The row after it expects the
    // family although a product is given, so there the vendor decides.
    QTest::newRow("no product") << QByteArray("Dell Inc.\n") << QByteArray("\n") << QStringLiteral("Family");
    QTest::newRow("Lenovo") << QByteArray("lenovo\n") << QByteArray("20XW\n") << QStringLiteral("Family");
}

void TestOvSystemInfo::vendorProductFallsBackToTheFamily()
{
    QFETCH(QByteArray, manufacturer);
    QFETCH(QByteArray, product);
    QFETCH(QString, expected);
    write(QStringLiteral("sys/class/dmi/id/sys_vendor"), manufacturer);
    write(QStringLiteral("sys/class/dmi/id/product_name"), product);
    write(QStringLiteral("sys/class/dmi/id/product_family"), "Family\n");
    write(QStringLiteral("proc/cpuinfo"), "model name : CPU X\n");
    const OvVendorInfo info = OvSystemInfo::getVendorInfo();
    QCOMPARE(info.manufacturer, QString::fromUtf8(manufacturer).trimmed());
    QCOMPARE(info.product, expected);
    QCOMPARE(info.cpu, QStringLiteral("CPU X"));
}

void TestOvSystemInfo::memoryIsGivenInGigabytesWithTwoDecimals()
{
    // 16777216 kB / 1024 / 1024 = 16, written with two decimals.
    write(QStringLiteral("proc/meminfo"), "MemTotal:       16777216 kB\nMemFree: 1 kB\n");
    QCOMPARE(OvSystemInfo::memorySizeDescription(), QStringLiteral("16.00 GB"));
}

// A missing file and a MemTotal without a number give the same text, "0GB", which has neither the
// blank nor the decimals of a known size.
void TestOvSystemInfo::unknownMemoryReadsZero()
{
    QCOMPARE(OvSystemInfo::memorySizeDescription(), QStringLiteral("0GB"));
    write(QStringLiteral("proc/meminfo"), "MemTotal: lots\n");
    QCOMPARE(OvSystemInfo::memorySizeDescription(), QStringLiteral("0GB"));
}

void TestOvSystemInfo::productTextJoinsNameVersionAndKernel()
{
    // PRETTY_NAME stands first to show that NAME is the key that counts. The quotes and the
    // trailing line break must not reach the joined text.
    write(QStringLiteral("etc/os-release"),
          "PRETTY_NAME=\"Debian GNU/Linux 12\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n");
    write(QStringLiteral("proc/sys/kernel/osrelease"), "6.1.0-18-amd64\n");
    QCOMPARE(OvSystemInfo::systemProductInfo(), QStringLiteral("Debian GNU/Linux-12-6.1.0-18-amd64"));
}

void TestOvSystemInfo::graphicsAdaptersAreListedOnce()
{
    // card0 and its connector, and later card2, repeat one driver. The result names each driver
    // once, in the order of first appearance.
    write(QStringLiteral("sys/class/drm/card0/device/uevent"), "DRIVER=i915\nPCI_ID=8086:1234\n");
    write(QStringLiteral("sys/class/drm/card0-HDMI-A-1/device/uevent"), "DRIVER=i915\n");
    write(QStringLiteral("sys/class/drm/card1/device/uevent"), "DRIVER=amdgpu\n");
    write(QStringLiteral("sys/class/drm/card2/device/uevent"), "DRIVER=i915\n");
    QCOMPARE(OvSystemInfo::gpuName(), QStringList({QStringLiteral("i915"), QStringLiteral("amdgpu")}));
}

void TestOvSystemInfo::missingFilesGiveEmptyTexts()
{
    QCOMPARE(OvSystemInfo::cpuInfo(), QString());
    QCOMPARE(OvSystemInfo::getVendorInfo().product, QString());
    QVERIFY(OvSystemInfo::gpuName().isEmpty());
    // Name, version and kernel are all empty here, so the two joining dashes remain.
    QCOMPARE(OvSystemInfo::systemProductInfo(), QStringLiteral("--"));
}

void TestOvSystemInfo::translucentVideoDependsOnHostAndProcessor_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QByteArray>("cpu");
    QTest::addColumn<bool>("possible");
    const QByteArray i7 = "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz";
    // The host name is matched in any letter case and inside a longer name. The i7 text appears
    // twice, false on this kind of host and true on "pc", so the host name alone can rule the
    // feature out.
    QTest::newRow("interactive display") << "Room-MaxHub-3" << QByteArray("AMD Ryzen 7") << false;
    QTest::newRow("interactive display, any processor") << "maxhub" << i7 << false;
    QTest::newRow("snapdragon") << "pc" << QByteArray("Snapdragon (TM) 8cx") << false;
    QTest::newRow("not intel") << "pc" << QByteArray("AMD Ryzen 7 5800X") << true;
    QTest::newRow("pentium N3700") << "pc" << QByteArray("Intel(R) Pentium(R) CPU N3700 @ 1.60GHz") << false;
    QTest::newRow("core i7-7700") << "pc" << QByteArray("Intel(R) Core(TM) i7-7700 CPU @ 3.60GHz") << false;
    QTest::newRow("core i5-5250U") << "pc" << QByteArray("Intel(R) Core(TM) i5-5250U CPU @ 1.60GHz") << false;
    QTest::newRow("core i5-5300U") << "pc" << QByteArray("Intel(R) Core(TM) i5-5300U CPU @ 2.30GHz") << false;
    QTest::newRow("core i5-8265U") << "pc" << QByteArray("Intel(R) Core(TM) i5-8265U CPU @ 1.60GHz") << false;
    QTest::newRow("core i7-8700") << "pc" << i7 << true;
    QTest::newRow("unknown processor") << "pc" << QByteArray() << true;
}

void TestOvSystemInfo::translucentVideoDependsOnHostAndProcessor()
{
    QFETCH(QString, host);
    QFETCH(QByteArray, cpu);
    QFETCH(bool, possible);
    OvSystemInfo::setHostName(host);
    QCOMPARE(OvSystemInfo::hostName(), host);
    // An empty cpu means that no cpuinfo file exists, and its row expects true: an unknown
    // processor does not rule the feature out.
    if (!cpu.isEmpty())
        write(QStringLiteral("proc/cpuinfo"), "model name\t: " + cpu + "\n");
    QCOMPARE(OvSystemInfo::enableRenderVideoByTransparent(), possible);
}

void TestOvSystemInfo::productTextCarriesTheWindowsEdition()
{
    // The helper's maximise correction looks for this edition in the product text.
    write(QStringLiteral("etc/os-release"), "NAME=\"Windows 11 家庭中文版\"\nVERSION_ID=\"23H2\"\n");
    // The file is written as UTF-8, so the name survives only if it is decoded as such.
    QVERIFY(OvSystemInfo::systemProductInfo().contains(QStringLiteral("Windows 11 家庭中文版")));
}

void TestOvSystemInfo::compositionNeedsTheManagerAndTheSwitch_data()
{
    QTest::addColumn<bool>("manager");
    QTest::addColumn<QVariant>("property");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("manager, switch unset") << true << QVariant() << true;
    QTest::newRow("manager, switch on") << true << QVariant(true) << true;
    QTest::newRow("manager, switch off") << true << QVariant(false) << false;
    QTest::newRow("no manager, switch on") << false << QVariant(true) << false;
}

void TestOvSystemInfo::compositionNeedsTheManagerAndTheSwitch()
{
    QFETCH(bool, manager);
    QFETCH(QVariant, property);
    QFETCH(bool, enabled);
    FakeWindowSystem windowSystem;
    windowSystem.setCompositing(manager);
    // An invalid QVariant leaves the property unset, which the switch reads as on.
    qApp->setProperty("__tamaro_wm_compose", property);
    QCOMPARE(OvHDPIScaling::isCompositionEnabled(), enabled);
    QCOMPARE(OvHDPIScaling::isWMCompositionEnable(), property.isNull() || property.toBool());
    QCOMPARE(OvHDPIScaling::isWidgetCompositionEnabled(), manager && OvHDPIScaling::isWMCompositionEnable());
    OvHDPIScaling::setWMCompositionEnable(false);
    // With the switch off the result is false in each row, whatever the manager says.
    QVERIFY(!OvHDPIScaling::isCompositionEnabled());
    // The property belongs to the application, so it is removed before the next row.
    qApp->setProperty("__tamaro_wm_compose", QVariant());
}

TAMARO_TEST_MAIN(TestOvSystemInfo)
#include "tst_ovsysteminfo.moc"
