// The statistics window through the engine: fake engine, real adaptor, presenter and window. The sections
// land in their tabs with their encodings; applying the dump switches sets the mask and the stored map a
// later window starts from.

#include "fakerooksdk.h"
#include "ovdebugstatisticspresenter.h"
#include "ovdebugwidget.h"
#include "rooksdkadaptortestaccess.h"
#include "testenvironment.h"

#include <rooksdkadaptor.h>

#include <QCheckBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

using namespace RookSDK;

class TestOvDebugWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sectionsLandInTheirTabs();
    void applyWithNoBoxCheckedTurnsEveryDumpOff();
    void laterWindowStartsFromTheStoredSwitches();
    void saveAsksForTheAudioDump();

private:
    QCheckBox *dumpBox(OvDebugWidget &window, const char *name)
    {
        return window.findChild<QCheckBox *>(QLatin1String(name));
    }

    FakeRookSdk *engine = nullptr;
    std::unique_ptr<RookSdkAdaptor> adaptor;
    std::unique_ptr<OvDebugStatisticsPresenter> presenter;
};

void TestOvDebugWidget::initTestCase()
{
    useTemporaryHome();
}

void TestOvDebugWidget::init()
{
    engine = new FakeRookSdk;
    adaptor = RookSdkAdaptorTestAccess::create();
    adaptor->initWithEngine(engine, OvMeetingKitConfigs());
    presenter = std::make_unique<OvDebugStatisticsPresenter>(adaptor.get());
}

void TestOvDebugWidget::cleanup()
{
    presenter.reset();
    adaptor.reset();
    delete engine;
    engine = nullptr;
}

void TestOvDebugWidget::sectionsLandInTheirTabs()
{
    engine->detailStatistics.DBA = OvString("dba \xe9");
    engine->detailStatistics.VTX = OvString("vtx");
    engine->detailStatistics.VRX = OvString("vrx");
    engine->detailStatistics.ROSTER = OvString("\xe9\x99\x88\xe6\x99\xa8 audio");
    engine->detailStatistics.CVTX = OvString("cvtx");
    OvDebugWidget window(nullptr, presenter.get());
    const auto text = [&window](const char *name) {
        return window.findChild<QTextEdit *>(QLatin1String(name))->toPlainText();
    };
    QCOMPARE(text("dba_text"), QStringLiteral("dba \u00e9"));
    QCOMPARE(text("vtx_text"), QStringLiteral("vtx"));
    QCOMPARE(text("vrx_text"), QStringLiteral("vrx"));
    QCOMPARE(text("roster_text"), QStringLiteral("陈晨 audio"));
    QCOMPARE(text("cvtx_text"), QStringLiteral("cvtx"));
    QCOMPARE(text("cvrx_text"), QString());
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->count(), 11);
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(tabs->tabText(4), QStringLiteral("VRX"));
}

void TestOvDebugWidget::applyWithNoBoxCheckedTurnsEveryDumpOff()
{
    OvDebugWidget window(nullptr, presenter.get());
    window.on_bt_updateDump_clicked();
    const QVector<FakeCall> masks = engine->callsNamed(QStringLiteral("setMediaDumpMask"));
    QCOMPARE(masks.size(), 1);
    QCOMPARE(masks.at(0).args.at(0).toUInt(), 0u);
    QVERIFY(adaptor->getDumpStateMap().isEmpty());
}

void TestOvDebugWidget::laterWindowStartsFromTheStoredSwitches()
{
    engine->dumpFlagValue = 0x10;
    {
        OvDebugWidget window(nullptr, presenter.get());
        dumpBox(window, "cb_decInputCVRX")->setChecked(true);
        dumpBox(window, "cb_rtpOutputCVTX")->setChecked(true);
        window.on_bt_updateDump_clicked();
    }
    QCOMPARE(engine->callsNamed(QStringLiteral("getDumpFlagValue")).size(), 2);
    QCOMPARE(engine->callsNamed(QStringLiteral("setMediaDumpMask")).last().args.at(0).toUInt(), 0x10u);
    const QMap<OvDumpType, bool> stored = adaptor->getDumpStateMap();
    QCOMPARE(stored.keys(), (QList<OvDumpType>{OvDumpType(3), OvDumpType(6)}));
    OvDebugWidget later(nullptr, presenter.get());
    QVERIFY(dumpBox(later, "cb_decInputCVRX")->isChecked());
    QVERIFY(dumpBox(later, "cb_rtpOutputCVTX")->isChecked());
    QVERIFY(!dumpBox(later, "cb_decInputPVRX")->isChecked());
}

void TestOvDebugWidget::saveAsksForTheAudioDump()
{
    OvDebugWidget window(nullptr, presenter.get());
    window.on_bt_saveDump_clicked();
    QCOMPARE(engine->callsNamed(QStringLiteral("saveAudioDump")).size(), 1);
}

TAMARO_TEST_MAIN(TestOvDebugWidget)
#include "tst_ovdebugwidget.moc"
