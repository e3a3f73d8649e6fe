// The statistics window through the engine: fake engine, real adaptor, presenter and window. The sections
// land in their tabs with their encodings; applying the dump switches sets the mask and the stored map a
// later window starts from.

#include "adaptorfixture.h"
#include "ovdebugstatisticspresenter.h"
#include "ovdebugwidget.h"
#include "testenvironment.h"

#include <rooksdkadaptor.h>

#include <QCheckBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

using namespace RookSDK;

// The private AdaptorFixture base supplies m_engine and m_adaptor. Since init and cleanup run
// around each test function, every test begins with a newly started adaptor and its own presenter.
class TestOvDebugWidget : public QObject, private AdaptorFixture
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
    // Looks the box up by object name and gives null when there is no such child. The callers
    // dereference the result directly, so a renamed box in the form ends the run with a crash
    // instead of a failed comparison.
    QCheckBox *dumpBox(OvDebugWidget &window, const char *name)
    {
        return window.findChild<QCheckBox *>(QLatin1String(name));
    }

    std::unique_ptr<OvDebugStatisticsPresenter> presenter;
};

void TestOvDebugWidget::initTestCase()
{
    useTemporaryHome();
}

void TestOvDebugWidget::init()
{
    startAdaptor();
    presenter = std::make_unique<OvDebugStatisticsPresenter>(m_adaptor.get());
}

void TestOvDebugWidget::cleanup()
{
    // The presenter was built on the adaptor's raw pointer, so it has to go before the adaptor is
    // stopped.
    presenter.reset();
    stopAdaptor();
}

void TestOvDebugWidget::sectionsLandInTheirTabs()
{
    // The lone byte 0xE9 is not valid UTF-8 and must come out as é, so this section is read as a
    // one-byte Latin text. ROSTER below holds real UTF-8: E9 99 88 is 陈 and E6 99 A8 is 晨. All
    // sections are set before the window is built, because the texts are compared straight after
    // construction.
    m_engine->detailStatistics.DBA = OvString("dba \xe9");
    m_engine->detailStatistics.VTX = OvString("vtx");
    m_engine->detailStatistics.VRX = OvString("vrx");
    m_engine->detailStatistics.ROSTER = OvString("\xe9\x99\x88\xe6\x99\xa8 audio");
    m_engine->detailStatistics.CVTX = OvString("cvtx");
    OvDebugWidget window(nullptr, presenter.get());
    const auto text = [&window](const char *name) {
        return window.findChild<QTextEdit *>(QLatin1String(name))->toPlainText();
    };
    QCOMPARE(text("dba_text"), QStringLiteral("dba \u00e9"));
    QCOMPARE(text("vtx_text"), QStringLiteral("vtx"));
    QCOMPARE(text("vrx_text"), QStringLiteral("vrx"));
    QCOMPARE(text("roster_text"), QStringLiteral("陈晨 audio"));
    QCOMPARE(text("cvtx_text"), QStringLiteral("cvtx"));
    // No CVRX text was set above, so its tab has to stay empty and not repeat a neighbour's
    // section.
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
    const QVector<FakeCall> masks = m_engine->callsNamed(QStringLiteral("setMediaDumpMask"));
    QCOMPARE(masks.size(), 1);
    // The engine still has to be told: one call with mask 0, not silence, is what switches the
    // dumps off.
    QCOMPARE(masks.at(0).args.at(0).toUInt(), 0u);
    QVERIFY(m_adaptor->getDumpStateMap().isEmpty());
}

void TestOvDebugWidget::laterWindowStartsFromTheStoredSwitches()
{
    // The fake answers 0x10 to each flag query. Two ticked boxes mean two queries, and the
    // expected mask is 0x10 | 0x10 = 0x10, where adding the values would give 0x20.
    m_engine->dumpFlagValue = 0x10;
    {
        // The inner scope destroys this window before the later one is built, so the ticks can
        // only survive through the adaptor's stored map.
        OvDebugWidget window(nullptr, presenter.get());
        dumpBox(window, "cb_decInputCVRX")->setChecked(true);
        dumpBox(window, "cb_rtpOutputCVTX")->setChecked(true);
        window.on_bt_updateDump_clicked();
    }
    QCOMPARE(m_engine->callsNamed(QStringLiteral("getDumpFlagValue")).size(), 2);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("setMediaDumpMask")).last().args.at(0).toUInt(), 0x10u);
    const QMap<OvDumpType, bool> stored = m_adaptor->getDumpStateMap();
    // QMap returns its keys in ascending order, so 3 precedes 6 whatever the order of ticking.
    // Exactly two keys also means that unticked boxes leave no entry behind.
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
    QCOMPARE(m_engine->callsNamed(QStringLiteral("saveAudioDump")).size(), 1);
}

TAMARO_TEST_MAIN(TestOvDebugWidget)
#include "tst_ovdebugwidget.moc"
