#include "testenvironment.h"

#include <fakewindowsystem.h>
#include <ovdialog.h>
#include <ovshareselectionwidget.h>
#include <ovshareselectionwidgetdatasource.h>
#include <sharesources.h>

#include <QCheckBox>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

class PickerSource : public OvShareSelectionWidgetDataSource
{
public:
    QList<ShareSource> shareScreens() override
    {
        ShareSource screen;
        screen.kind = 1;
        screen.name = QStringLiteral("eDP-1");
        screen.title = QStringLiteral("当前屏幕");
        return {screen};
    }
    QList<ShareSource> shareKinds() override { return {makeShareSourceItem(2), makeShareSourceItem(3)}; }
    QList<ShareSource> shareWindows() override
    {
        QList<ShareSource> list;
        listShareableWindows(list);
        return list;
    }
    int shareOptions() override { return 5; }
    bool shouldAskToReplace(const ShareSource &source) override { return ask && source.kind != 3; }
    bool ask = false;
};

} // namespace

class TestOvShareSelectionWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }

    void tilesFollowTheDataSource();
    void sourceItemsCarryTheirTextsAndIcons_data();
    void sourceItemsCarryTheirTextsAndIcons();
    void optionBitsAreReportedAtOnce();
    void replacingAsksFirst();
};

void TestOvShareSelectionWidget::tilesFollowTheDataSource()
{
    FakeWindowSystem windows;
    FakeWindowSystem::NativeWindow editor;
    editor.info = {QStringLiteral("Editor"), 4711, WId(0x3a00007), QStringLiteral("editor")};
    windows.addWindow(editor);
    FakeWindowSystem::NativeWindow untitled;
    untitled.info = {QString(), 4712, WId(0x3a00009), QStringLiteral("desktop")};
    windows.addWindow(untitled);
    PickerSource source;
    OvShareSelectionWidget picker(nullptr, &source, QPoint(10, 10), false);
    QCOMPARE(picker.tiles().size(), 4);
    QCOMPARE(picker.tiles().at(0)->text(), QStringLiteral("当前屏幕"));
    QCOMPARE(picker.tiles().at(3)->text(), QStringLiteral("Editor"));
    QCOMPARE(picker.sources().at(3).windowHandle, quintptr(0x3a00007));

    QSignalSpy chosen(&picker, &OvShareSelectionWidget::onShareClick);
    picker.tiles().at(2)->click();
    QCOMPARE(qvariant_cast<ShareSource>(chosen.takeFirst().value(0)).kind, 3);

    windows.removeWindow(WId(0x3a00007));
    picker.reloadWindows();
    QCOMPARE(picker.tiles().size(), 3);
}

void TestOvShareSelectionWidget::sourceItemsCarryTheirTextsAndIcons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    QTest::newRow("region") << 2 << "屏幕的部分区域"
                            << ":/res/meeting/share/ic_share_region.svg";
    QTest::newRow("whiteboard") << 3 << "白板"
                                << ":res/meeting/share/ic_share_white_board.svg";
    QTest::newRow("media") << 4 << "音视频文件"
                           << ":/res/meeting/share/ic_share_audio_video.svg";
    QTest::newRow("other source") << 6 << "其他视频源"
                                  << ":res/meeting/share/ic_share_other_video.svg";
    QTest::newRow("screen is not built here") << 1 << ""
                                              << "";
}

void TestOvShareSelectionWidget::sourceItemsCarryTheirTextsAndIcons()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    const ShareSource item = makeShareSourceItem(kind);
    QCOMPARE(item.kind, title.isEmpty() ? 0 : kind);
    QCOMPARE(item.title, title);
    QCOMPARE(item.icon, icon);
}

void TestOvShareSelectionWidget::optionBitsAreReportedAtOnce()
{
    FakeWindowSystem windows;
    PickerSource source;
    OvShareSelectionWidget picker(nullptr, &source, QPoint(), false);
    QVERIFY(picker.findChild<QCheckBox *>(QStringLiteral("cb_option_0"))->isChecked());
    QVERIFY(picker.findChild<QCheckBox *>(QStringLiteral("cb_option_2"))->isChecked());
    QSignalSpy options(&picker, &OvShareSelectionWidget::onShareOptionChanged);
    picker.findChild<QCheckBox *>(QStringLiteral("cb_option_3"))->setChecked(true);
    QCOMPARE(options.takeFirst().value(0).toInt(), 13);
    picker.findChild<QCheckBox *>(QStringLiteral("cb_option_0"))->setChecked(false);
    QCOMPARE(options.takeFirst().value(0).toInt(), 12);
}

void TestOvShareSelectionWidget::replacingAsksFirst()
{
    FakeWindowSystem windows;
    PickerSource source;
    source.ask = true;
    OvShareSelectionWidget picker(nullptr, &source, QPoint(), false);
    QSignalSpy chosen(&picker, &OvShareSelectionWidget::onShareClick);
    picker.tiles().at(0)->click();
    QVERIFY(chosen.isEmpty());
    OvDialog *ask = picker.findChild<OvDialog *>();
    QVERIFY(ask);
    emit ask->clickedButton(1);
    QCOMPARE(chosen.size(), 1);
    // The whiteboard replaces nothing: no question.
    picker.tiles().at(2)->click();
    QCOMPARE(chosen.size(), 2);
}

TAMARO_TEST_MAIN(TestOvShareSelectionWidget)
#include "tst_ovshareselectionwidget.moc"
