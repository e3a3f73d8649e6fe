/*
 * Checks the texts that OvSystemInfo builds from the files Linux keeps under proc, sys and etc.
 * Each test gets an empty temporary folder as the system root, fills in just the files it needs
 * through write, and compares the returned text. The root is a static setting of OvSystemInfo, so
 * init must set it before a test reads anything and cleanup points it back to the real one. A file
 * that a test does not write counts as missing.
 */
#include "ovsysteminfo.h"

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

private:
    void write(const QString &relative, const QByteArray &content);
    // Renewed by init for each test and each data row, which deletes the previous folder, so no
    // file carries over.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestOvSystemInfo::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    OvSystemInfo::setSystemRoot(m_root->path());
}

void TestOvSystemInfo::cleanup()
{
    OvSystemInfo::setSystemRoot(QStringLiteral("/"));
}

// A failed check returns from this helper only: the test is marked as failed, but the caller goes
// on.
void TestOvSystemInfo::write(const QString &relative, const QByteArray &content)
{
    const QString path = m_root->filePath(relative);
    // Files sit several folders deep in an empty root, so the parent folders have to be made
    // first.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestOvSystemInfo::processorNameComesFromTheFirstModelName()
{
    // Two processors with different names, so taking the last match instead of the first would
    // show.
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
    // A product file holding only a line end counts as no product, and product_family supplies the
    // name.
    QTest::newRow("no product") << QByteArray("Dell Inc.\n") << QByteArray("\n") << QStringLiteral("Family");
    // Here the product is given and still passed over for the family: the choice depends on the
    // manufacturer, which is matched in lower case here.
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
    // A space stands before the colon here, where the processor test has a tab; both must give the
    // bare name.
    write(QStringLiteral("proc/cpuinfo"), "model name : CPU X\n");
    const OvVendorInfo info = OvSystemInfo::getVendorInfo();
    QCOMPARE(info.manufacturer, QString::fromUtf8(manufacturer).trimmed());
    QCOMPARE(info.product, expected);
    QCOMPARE(info.cpu, QStringLiteral("CPU X"));
}

void TestOvSystemInfo::memoryIsGivenInGigabytesWithTwoDecimals()
{
    // 16777216 kB divided by 1024 twice is 16, printed with two decimals.
    write(QStringLiteral("proc/meminfo"), "MemTotal:       16777216 kB\nMemFree: 1 kB\n");
    QCOMPARE(OvSystemInfo::memorySizeDescription(), QStringLiteral("16.00 GB"));
}

void TestOvSystemInfo::unknownMemoryReadsZero()
{
    // First the file is missing, then its value is no number. Both give the same fixed text,
    // without the decimals and the space of a known size.
    QCOMPARE(OvSystemInfo::memorySizeDescription(), QStringLiteral("0GB"));
    write(QStringLiteral("proc/meminfo"), "MemTotal: lots\n");
    QCOMPARE(OvSystemInfo::memorySizeDescription(), QStringLiteral("0GB"));
}

void TestOvSystemInfo::productTextJoinsNameVersionAndKernel()
{
    // The result uses NAME, not PRETTY_NAME, and drops the quotes. Joined by hyphens with
    // VERSION_ID and the kernel release, it loses the latter's line end too.
    write(QStringLiteral("etc/os-release"),
          "PRETTY_NAME=\"Debian GNU/Linux 12\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n");
    write(QStringLiteral("proc/sys/kernel/osrelease"), "6.1.0-18-amd64\n");
    QCOMPARE(OvSystemInfo::systemProductInfo(), QStringLiteral("Debian GNU/Linux-12-6.1.0-18-amd64"));
}

void TestOvSystemInfo::graphicsAdaptersAreListedOnce()
{
    // Adapters are named by their DRIVER line. The connector folder card0-HDMI-A-1 and the second
    // i915 card add nothing new, and the first appearance sets the order.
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
    // Three empty parts joined by two hyphens.
    QCOMPARE(OvSystemInfo::systemProductInfo(), QStringLiteral("--"));
}

TAMARO_TEST_APPLESS_MAIN(TestOvSystemInfo)
#include "tst_ovsysteminfo.moc"
