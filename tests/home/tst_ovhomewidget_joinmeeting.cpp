// The join window: the name checks with their error line and window height, the once-per-user default-join
// prompt, the number drop-down's rows, filter and placement, and, through the engine fake and the real
// adaptor, the camera preview on the pool's cell, device errors and the name lock.

#include "homefixture.h"

#include <adaptorfixture.h>
#include <applanguage.h>
#include <baselineedit.h>
#include <cachekeys.h>
#include <modalrun.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovdialog.h>
#include <ovhomewidget_joinmeeting.h>
#include <ovhomewidget_joinmeetingpresenter.h>
#include <ovjoinmeetingengine.h>
#include <ovrendermanager.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <ovvideocell.h>
#include <recentmeetingpopup.h>
#include <rooksdkqtrecords.h>
#include <systemsettingsopener.h>

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {
// The user that init() switches the cache to before it clears and sets the stored defaults.
constexpr qint32 joinUserId = 4242;

// Answers the window's engine questions and records the preview requests.
class RecordingJoinEngine : public OvJoinMeetingEngine
{
public:
    QString displayName() const override { return name; }
    QString ownRoomNumber() const override { return roomNumber; }
    QString ownRoomName() const override { return roomName; }
    // Lends the same widget to every window; the unique_ptr below keeps the ownership.
    QWidget *takePreviewCell() override { return cell.get(); }
    // As the pool does, a released cell leaves the window.
    void releasePreviewCell(QWidget *released) override
    {
        // A child widget is deleted with its parent. Taking the cell out of the window keeps the
        // window's destruction from deleting a widget that the unique_ptr still owns.
        released->setParent(nullptr);
        requests << QStringLiteral("release");
    }
    void startPreview(QWidget *) override { requests << QStringLiteral("start"); }
    void stopPreview(QWidget *) override { requests << QStringLiteral("stop"); }
    void setPreviewInfo(QWidget *, bool cameraOff) override
    {
        // The digits match the videoState values checked with the real pool further down: 1 with
        // the camera off and 5 with it on.
        requests << (cameraOff ? QStringLiteral("info 1") : QStringLiteral("info 5"));
    }

    // Public, so a test can read the expected value from here or change it before it builds a
    // window.
    QString name = QStringLiteral("演示用户");
    QString roomNumber = QStringLiteral("100200300");
    QString roomName = QStringLiteral("演示用户的会议室");
    std::unique_ptr<QWidget> cell = std::make_unique<QWidget>();
    // Keeps the order of the requests, so a test can compare the whole sequence. init() empties it
    // before each test.
    QStringList requests;
};

OvCallRecord callRecord(const QString &name, const QString &number)
{
    OvCallRecord record;
    record.displayName = name;
    record.number = number;
    return record;
}

// Numbers are "55" plus the index padded to four digits, so index 3 gives "Room 3" with "550003".
// None of them equals the own room's number, so the row counts in dropDownRows are not disturbed.
QList<OvCallRecord> demoHistory(int count)
{
    QList<OvCallRecord> records;
    for (int i = 0; i < count; ++i)
        records << callRecord(QStringLiteral("Room %1").arg(i),
                              QStringLiteral("55%1").arg(i, 4, 10, QLatin1Char('0')));
    return records;
}

// Reads the rows back from the list's model in display order. A closed drop-down and an empty one
// both give an empty list, so tests that care about the difference check historyPopup() as well.
QStringList popupNumbers(OvHomeWidget_JoinMeeting &window)
{
    QStringList numbers;
    if (!window.historyPopup())
        return numbers;
    QAbstractItemModel *model = window.historyPopup()->list()->model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        numbers << model->index(row, 0).data(Qt::UserRole + 1).value<RecentMeetingInfo>().number;
    return numbers;
}
} // namespace

class TestOvHomeWidgetJoinMeeting : public QObject, private AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nameRules_data();
    void nameRules();
    void errorLineGrowsOnceAndShrinksOnce();
    void promptOfferedOncePerUser();
    void promptWithEmptyNumberJoinsNothing();
    void continueJoinToasts_data();
    void continueJoinToasts();
    void joinCarriesTheWholeName();
    void dropDownRows_data();
    void dropDownRows();
    void dropDownFilterAndChoice();
    void dropDownPlacedUnderTheNumberRow();
    void dropDownClosesOnEscapeAndOnAPressElsewhere_data();
    void dropDownClosesOnEscapeAndOnAPressElsewhere();
    void cloudCameraDefaultOnlyWithoutStoredKey_data();
    void cloudCameraDefaultOnlyWithoutStoredKey();
    void tooltipFollowsTheSwitch();
    void previewRequestsCarryTheCellsRenderId();
    void deviceErrors_data();
    void deviceErrors();
    void lockedNameHidesTheRow();
    void titleFollowsTheLanguage_data();
    void titleFollowsTheLanguage();

private:
    // With both devices off, the defaults build a window that has no reason to start the preview.
    std::unique_ptr<OvHomeWidget_JoinMeeting> makeWindow(bool cameraOff = true, bool microphoneOff = true);
    void typeName(OvHomeWidget_JoinMeeting &window, const QString &name);

    // Belongs to the test object, so it outlives the windows, which are locals of the test
    // functions.
    RecordingJoinEngine m_join;
};

void TestOvHomeWidgetJoinMeeting::initTestCase()
{
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

// Puts the cache into a known state before each data row. The user is set before the keys are
// touched, so the removal applies to the user the window will then ask for.
void TestOvHomeWidgetJoinMeeting::init()
{
    startAdaptor();
    OvCache::instance()->setUser(joinUserId);
    OvCache *cache = OvCache::instance();
    // Removed and not set to false: the cloud camera default applies when no value is stored, so a
    // missing key and a stored false are different cases.
    cache->removeKeys({cacheKeyCameraMuteDefault(), cacheKeyMicMuteDefault(),
                       cacheKeyCameraMicSettingDisplayed(), cacheKeyUseMicCameraMuteDefault(),
                       cacheKeyNameSupportCharacters(), cacheKeyNameDefaultSupportCharacters()});
    // The prompt is tested on its own; elsewhere it has been seen.
    cache->set(true, cacheKeyCameraMicSettingDisplayed());
    m_join.requests.clear();
}

void TestOvHomeWidgetJoinMeeting::cleanup()
{
    // Objects released with deleteLater() would otherwise wait for an event loop. Flushing them
    // here destroys them while the adaptor still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopAdaptor();
}

// The engine is set before show(), so the window can already ask for the name, the room and the
// preview cell when it first appears. The result is shown, which the isVisible() checks on its
// children need.
std::unique_ptr<OvHomeWidget_JoinMeeting> TestOvHomeWidgetJoinMeeting::makeWindow(bool cameraOff,
                                                                                  bool microphoneOff)
{
    auto window = std::make_unique<OvHomeWidget_JoinMeeting>(nullptr, cameraOff, microphoneOff);
    window->setEngine(&m_join);
    window->show();
    return window;
}

void TestOvHomeWidgetJoinMeeting::typeName(OvHomeWidget_JoinMeeting &window, const QString &name)
{
    window.findChild<BaseLineEdit *>(QStringLiteral("lineEdit_Name"))->setText(name);
}

// The allowed column is the character list put into the cache; empty means that none is
// configured. The error column doubles as the expected outcome: an empty error means that the join
// goes through.
void TestOvHomeWidgetJoinMeeting::nameRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("error");
    const QString tooShort = QStringLiteral("名称必须大于1个字符");
    const QString unsupported = QStringLiteral("不支持输入表情和特殊符号");
    QTest::newRow("one character") << QStringLiteral("a") << QString() << false << tooShort;
    // The surrounding blanks must not count as unsupported characters.
    QTest::newRow("two letters padded") << QStringLiteral("  ab  ") << QString() << false << QString();
    QTest::newRow("emoji") << QStringLiteral("ab\U0001F600") << QString() << false << unsupported;
    // The ranges are separated by semicolons. The doubled backslash puts the six characters of the
    // escape into the cache, not the Chinese character itself. The list names no digits, so the
    // "1" is refused.
    QTest::newRow("list refuses a digit")
        << QStringLiteral("张三1") << QStringLiteral("\\u4e00-\\u9fa5;a-z;") << false << unsupported;
    QTest::newRow("list passes its ranges")
        << QStringLiteral("张三ab") << QStringLiteral("\\u4e00-\\u9fa5;a-z;") << false << QString();
    // A range that runs backwards is not valid. Such a list must not lock everyone out, so the
    // name is judged as if no list were set.
    QTest::newRow("invalid list falls back")
        << QStringLiteral("Anna") << QStringLiteral("z-a") << false << QString();
    // With the name row hidden the user could not correct the name, so the length rule that stops
    // the first row does not stop this one.
    QTest::newRow("locked one character joins") << QStringLiteral("a") << QString() << true << QString();
}

void TestOvHomeWidgetJoinMeeting::nameRules()
{
    QFETCH(QString, name);
    QFETCH(QString, allowed);
    QFETCH(bool, locked);
    QFETCH(QString, error);
    // Stored before the window is built, so the rule is in place whether it is read at
    // construction or at the join.
    OvCache::instance()->set(allowed, cacheKeyNameSupportCharacters());
    auto window = makeWindow();
    window->setNameRowHidden(locked);
    QSignalSpy starts(window.get(), &OvHomeWidget_JoinMeeting::sigMeetingStart);
    // A valid number is filled in, which leaves the name as the one thing that can hold the join
    // back.
    window->findChild<BaseLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("100200300"));
    typeName(*window, name);
    window->onJoinButtonClicked();
    auto *label = window->findChild<QLabel *>(QStringLiteral("label_error"));
    QCOMPARE(label->isVisible(), !error.isEmpty());
    // Also compared when no error is expected, so a hidden label must not keep an old text.
    QCOMPARE(label->text(), error);
    QCOMPARE(starts.count(), error.isEmpty() ? 1 : 0);
}

// The error line adds 20 px, from 626 to 646. Three refused joins must not add it three times, and
// typing on after the error has gone must not take the 20 px off a second time.
void TestOvHomeWidgetJoinMeeting::errorLineGrowsOnceAndShrinksOnce()
{
    auto window = makeWindow();
    QCOMPARE(window->height(), 626);
    typeName(*window, QStringLiteral("x"));
    for (int i = 0; i < 3; ++i)
        window->onJoinButtonClicked();
    QCOMPARE(window->height(), 646);
    // Changing the name clears the error at once, without another click on the join button.
    typeName(*window, QStringLiteral("xy"));
    QCOMPARE(window->height(), 626);
    typeName(*window, QStringLiteral("xyz"));
    QCOMPARE(window->height(), 626);
}

void TestOvHomeWidgetJoinMeeting::promptOfferedOncePerUser()
{
    OvCache *cache = OvCache::instance();
    // init() marks the prompt as seen, so the mark has to be removed for the prompt to appear.
    cache->remove(cacheKeyCameraMicSettingDisplayed());
    cache->set(false, cacheKeyCameraMuteDefault());
    cache->set(false, cacheKeyMicMuteDefault());
    auto window = makeWindow(false, false);
    QSignalSpy starts(window.get(), &OvHomeWidget_JoinMeeting::sigMeetingStart);
    window->findChild<BaseLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("100200300"));
    // Switches the camera off while the stored default says on. This difference is what the prompt
    // offers to save.
    window->findChild<QPushButton *>(QStringLiteral("button_video"))->click();
    QVERIFY(window->isCameraOff());

    window->onJoinButtonClicked();
    QVERIFY(window->defaultJoinPrompt());
    // The mark is stored as soon as the prompt opens and not with the answer, so closing it
    // without an answer would still use up the one offer.
    QVERIFY(cache->getBool(cacheKeyCameraMicSettingDisplayed(), false));
    // The join waits for the answer; it is sent once the button below is pressed.
    QCOMPARE(starts.count(), 0);
    emit window->defaultJoinPrompt()->clickedButton(1);
    QVERIFY(!window->defaultJoinPrompt());
    QCOMPARE(starts.count(), 1);
    // The camera is off and the microphone on at this point, so true in this argument stands for
    // the camera.
    QCOMPARE(starts.last().value(3).toBool(), true);
    QVERIFY(cache->getBool(cacheKeyCameraMuteDefault(), false));
    // The fallback is true, so the check passes only if false was really stored; a missing key
    // fails it.
    QVERIFY(!cache->getBool(cacheKeyUseMicCameraMuteDefault(), true));

    // Stored defaults now match: a later join goes straight on.
    window->findChild<QPushButton *>(QStringLiteral("button_audio"))->click();
    window->onJoinButtonClicked();
    QVERIFY(!window->defaultJoinPrompt());
    QCOMPARE(starts.count(), 2);
}

// The number is not checked until the prompt has been answered, so the prompt opens with an empty
// field too. Answering it must then not lead to a join.
void TestOvHomeWidgetJoinMeeting::promptWithEmptyNumberJoinsNothing()
{
    OvCache *cache = OvCache::instance();
    cache->remove(cacheKeyCameraMicSettingDisplayed());
    cache->set(false, cacheKeyCameraMuteDefault());
    cache->set(false, cacheKeyMicMuteDefault());
    // The camera starts off against a stored "on", so the prompt has its reason without a click.
    auto window = makeWindow(true, false);
    QSignalSpy starts(window.get(), &OvHomeWidget_JoinMeeting::sigMeetingStart);
    window->onJoinButtonClicked();
    QVERIFY(window->defaultJoinPrompt());
    emit window->defaultJoinPrompt()->clickedButton(0);
    QCOMPARE(starts.count(), 0);
    // "暂不设置" keeps the stored defaults.
    QVERIFY(!cache->getBool(cacheKeyCameraMuteDefault(), true));
}

void TestOvHomeWidgetJoinMeeting::continueJoinToasts_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<int>("joins");
    QTest::newRow("empty number") << QString() << QStringLiteral("请输入云会议号或终端号") << 0;
    QTest::newRow("number") << QStringLiteral("100200300") << QString() << 1;
}

// Takes the join past the prompt with answer 1. The number is checked at that point: an empty one
// brings the toast, a filled one starts the meeting without it.
void TestOvHomeWidgetJoinMeeting::continueJoinToasts()
{
    QFETCH(QString, number);
    QFETCH(QString, toast);
    QFETCH(int, joins);
    OvCache *cache = OvCache::instance();
    cache->remove(cacheKeyCameraMicSettingDisplayed());
    cache->set(false, cacheKeyCameraMuteDefault());
    cache->set(false, cacheKeyMicMuteDefault());
    auto window = makeWindow(true, false);
    QSignalSpy starts(window.get(), &OvHomeWidget_JoinMeeting::sigMeetingStart);
    window->findChild<BaseLineEdit *>(QStringLiteral("lineEdit"))->setText(number);
    // The toast object is shared by the whole process, so one left from an earlier test could be
    // taken for this test's.
    OvToast::instance()->hideToast();
    window->onJoinButtonClicked();
    emit window->defaultJoinPrompt()->clickedButton(1);
    QCOMPARE(starts.count(), joins);
    OvToastDialog *shown = OvToast::instance()->currentToast();
    // No toast and a hidden toast both count as an empty text, which is what the row with a number
    // expects.
    QCOMPARE(shown && shown->isVisible() ? shown->label()->text() : QString(), toast);
    OvToast::instance()->hideToast();
}

// The name is longer than the field may show. Once the focus has moved on, the join must still
// carry the full text and not a shortened one.
void TestOvHomeWidgetJoinMeeting::joinCarriesTheWholeName()
{
    auto window = makeWindow();
    QSignalSpy starts(window.get(), &OvHomeWidget_JoinMeeting::sigMeetingStart);
    const QString longName = QStringLiteral("一个很长很长很长很长很长很长很长很长的名字ABCDEFGHIJ");
    auto *nameField = window->findChild<BaseLineEdit *>(QStringLiteral("lineEdit_Name"));
    auto *numberField = window->findChild<BaseLineEdit *>(QStringLiteral("lineEdit"));
    nameField->setFocus();
    nameField->setText(longName);
    // Focus changes reach the fields of an active window. Activating it and then processing the
    // events lets the name field lose the focus before the join reads it.
    QApplication::setActiveWindow(window.get());
    numberField->setFocus();
    QCoreApplication::processEvents();
    numberField->setText(QStringLiteral("100200300"));
    window->onJoinButtonClicked();
    QCOMPARE(starts.count(), 1);
    QCOMPARE(starts.last().value(1).toString(), longName);
}

// The heights follow 38 px per row plus 8 px: one row gives 46, five give 5 * 38 + 8 = 198 and six
// give 236. Seven rows keep 236, so six is the most shown without scrolling.
void TestOvHomeWidgetJoinMeeting::dropDownRows_data()
{
    QTest::addColumn<int>("history");
    QTest::addColumn<int>("height");
    QTest::newRow("empty history: own room only") << 0 << 46;
    QTest::newRow("four and own room") << 4 << 198;
    QTest::newRow("five and own room") << 5 << 236;
    QTest::newRow("six and own room scroll") << 6 << 236;
}

void TestOvHomeWidgetJoinMeeting::dropDownRows()
{
    QFETCH(int, history);
    QFETCH(int, height);
    auto window = makeWindow();
    QList<OvCallRecord> records = demoHistory(history);
    // The own room in the history is listed once, first.
    records.prepend(callRecord(QStringLiteral("演示用户的会议室"), m_join.roomNumber));
    window->onCallHistoryCallback(records);
    window->findChild<BaseLineEdit *>(QStringLiteral("lineEdit"))->clicked();
    QVERIFY(window->historyPopup());
    QCOMPARE(window->historyPopup()->height(), height);
    const QStringList numbers = popupNumbers(*window);
    // The model holds every entry even where the height is capped, so the last data row expects
    // seven. The extra entry is the own room.
    QCOMPARE(numbers.size(), history + 1);
    QCOMPARE(numbers.first(), m_join.roomNumber);
    QCOMPARE(numbers.count(m_join.roomNumber), 1);
}

void TestOvHomeWidgetJoinMeeting::dropDownFilterAndChoice()
{
    auto window = makeWindow();
    window->onCallHistoryCallback(
        {callRecord(QStringLiteral("演示用户的会议室"), QStringLiteral("100200300")),
         callRecord(QStringLiteral("跨天评审"), QStringLiteral("100200301")),
         callRecord(QStringLiteral("Board 1002"), QStringLiteral("7788")),
         callRecord(QStringLiteral("Other"), QStringLiteral("5555"))});
    auto *number = window->findChild<BaseLineEdit *>(QStringLiteral("lineEdit"));
    number->setText(QStringLiteral("1002"));
    // The own room shows only as a match; a name holding the text matches too.
    QCOMPARE(popupNumbers(*window), QStringList({"100200300", "100200301", "7788"}));
    QCOMPARE(window->filterText(), QStringLiteral("1002"));
    // The match is case-sensitive: "board" does not find "Board 1002". With no row left the
    // drop-down closes instead of staying open empty.
    number->setText(QStringLiteral("board"));
    QVERIFY(!window->historyPopup());
    number->setText(QStringLiteral("Board"));
    QCOMPARE(popupNumbers(*window), QStringList({"7788"}));

    QListView *list = window->historyPopup()->list();
    // Emits the list's signal directly, so the choice does not depend on where the row is painted.
    emit list->clicked(list->model()->index(0, 0));
    QCOMPARE(number->text(), QStringLiteral("7788"));
    // The chosen drop-down goes through a deferred deletion. Flushing it here lets the next line
    // see the pointer cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window->historyPopup());
    // The number taken over from the list must enable the join button as typing does.
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("button_join"))->isEnabled());
}

void TestOvHomeWidgetJoinMeeting::dropDownPlacedUnderTheNumberRow()
{
    auto window = makeWindow();
    window->findChild<BaseLineEdit *>(QStringLiteral("lineEdit"))->clicked();
    auto *frame = window->findChild<QFrame *>(QStringLiteral("frame"));
    const QPoint corner = frame->mapToGlobal(QPoint(0, 0));
    // The drop-down begins 3 px left of the row and is 6 px wider, so it stands out by 3 px on
    // both sides. Its top touches the row's lower edge.
    QCOMPARE(window->historyPopup()->pos(), QPoint(corner.x() - 3, corner.y() + frame->height()));
    QCOMPARE(window->historyPopup()->width(), frame->width() + 6);
    // A second click closes it.
    window->findChild<BaseLineEdit *>(QStringLiteral("lineEdit"))->clicked();
    QVERIFY(!window->historyPopup());
}

void TestOvHomeWidgetJoinMeeting::dropDownClosesOnEscapeAndOnAPressElsewhere_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("press on the camera button") << false;
}

// The key goes to the number field and the press to another control, so neither reaches the
// drop-down directly. It has to notice both from outside.
void TestOvHomeWidgetJoinMeeting::dropDownClosesOnEscapeAndOnAPressElsewhere()
{
    QFETCH(bool, escape);
    auto window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *number = window->findChild<BaseLineEdit *>(QStringLiteral("lineEdit"));
    number->clicked();
    QVERIFY(window->historyPopup());
    // A press without a release is enough to close it, and it does not complete a click on the
    // camera button.
    if (escape)
        QTest::keyClick(number, Qt::Key_Escape);
    else
        QTest::mousePress(window->findChild<QPushButton *>(QStringLiteral("button_video")), Qt::LeftButton);
    QVERIFY(!window->historyPopup());
    // Escape must be used up by the drop-down and not close the join window as well.
    QVERIFY(window->isVisible());
}

void TestOvHomeWidgetJoinMeeting::cloudCameraDefaultOnlyWithoutStoredKey_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("no stored key: cloud starts the camera") << false << QStringList({"start", "info 5"});
    QTest::newRow("stored key wins") << true << QStringList();
}

// The window starts with the camera off and the cloud then says "not muted". Without a stored
// value the camera is switched on and its preview starts; a stored true keeps it off and no
// request goes out.
void TestOvHomeWidgetJoinMeeting::cloudCameraDefaultOnlyWithoutStoredKey()
{
    QFETCH(bool, stored);
    QFETCH(QStringList, requests);
    if (stored)
        OvCache::instance()->set(true, cacheKeyCameraMuteDefault());
    auto window = makeWindow(true, true);
    // Drops whatever building and showing the window asked for, so the list below holds the cloud
    // change alone.
    m_join.requests.clear();
    window->onCloudConfigChanged({{QStringLiteral("videoMuteDefault"), QStringLiteral("false")}});
    QCOMPARE(m_join.requests, requests);
    // The stored value is true, which means off, so one column serves as the input and as the
    // expected state.
    QCOMPARE(window->isCameraOff(), stored);
    // The property is compared as the text "true" or "false", so it must stay in step with
    // isCameraOff().
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("button_video"))->property("isMute").toString(),
             stored ? QStringLiteral("true") : QStringLiteral("false"));
}

// The tooltip names what a click will do, not the current state: with the camera off it offers to
// switch it on, and after the click to switch it off.
void TestOvHomeWidgetJoinMeeting::tooltipFollowsTheSwitch()
{
    auto window = makeWindow(true, true);
    auto *camera = window->findChild<QPushButton *>(QStringLiteral("button_video"));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(camera, &enter);
    QVERIFY(window->cameraTooltip());
    QCOMPARE(window->cameraTooltip()->textLabel()->text(), QStringLiteral("开启摄像头"));
    const QPoint top = camera->mapToGlobal(QPoint(0, 0));
    // bottom() of a QRect is its last row, so 1 is added to get the edge. That edge lies 4 px
    // below the button's top, so the two overlap slightly.
    QCOMPARE(window->cameraTooltip()->geometry().bottom() + 1, top.y() + 4);
    camera->click();
    // The click removes the tooltip, as its text no longer fits the new state.
    QVERIFY(!window->cameraTooltip());
    QTest::qWait(200);
    QCoreApplication::sendEvent(camera, &enter);
    QCOMPARE(window->cameraTooltip()->textLabel()->text(), QStringLiteral("关闭摄像头"));
}

// Uses the real presenter and pool in place of the recording engine, and follows one cell through
// opening, switching off and its return to the pool.
void TestOvHomeWidgetJoinMeeting::previewRequestsCarryTheCellsRenderId()
{
    // A stored default keeps the cloud's camera default away.
    OvCache::instance()->set(false, cacheKeyCameraMuteDefault());
    // Declared before the window, so it is still there when the window gives its cell back.
    OvRenderManager pool(m_adaptor.get());
    auto window = std::make_unique<OvHomeWidget_JoinMeeting>(nullptr, false, true);
    new OvHomeWidget_JoinMeetingPresenter(m_adaptor.get(), &pool, window.get());
    m_adaptor->displayName.set(QStringLiteral("演示用户"));
    // Calls made while the presenter was set up are dropped, so what follows comes from showing
    // the window.
    m_engine->clearCalls();
    window->show();
    auto *cell = qobject_cast<VideoCell *>(window->previewCell());
    QVERIFY(cell);
    // The engine knows the cell by this id. Opening and closing must both name it, or the preview
    // of some other cell would be affected.
    const uint id = cell->renderId();
    QCOMPARE(m_engine->callsNamed(QStringLiteral("openOtherLocalPreview")).value(0).args.value(0).toUInt(),
             id);
    QCOMPARE(cell->videoInfo().videoState, 5);
    // The cell is moved into its place by a later turn of the event loop, so its parent is polled.
    QTRY_COMPARE(cell->parentWidget(), window->findChild<QWidget *>(QStringLiteral("widget_render")));

    m_engine->clearCalls();
    window->findChild<QPushButton *>(QStringLiteral("button_video"))->click();
    // The filter keeps the preview calls and ignores others. The comparison fixes their order too:
    // both clearing calls come before the close.
    QCOMPARE(m_engine->callNames().filter(QStringLiteral("Preview")),
             QStringList({"clearLocalPreview", "clearOtherLocalPreview", "closeOtherLocalPreview"}));
    QCOMPARE(m_engine->callsNamed(QStringLiteral("closeOtherLocalPreview")).value(0).args.value(0).toUInt(),
             id);
    QCOMPARE(cell->videoInfo().videoState, 1);
    QCOMPARE(QString::fromUtf8(cell->videoInfo().displayName.c_str()), QStringLiteral("演示用户"));

    window.reset();
    // The cell can still be read after its window is gone, because the pool takes it back instead
    // of deleting it.
    QVERIFY(cell->isRecycled());
}

// In these rows devType 0 is the camera and 1 the microphone; error 1 means no device, 2 refused
// and 3 busy. The prompt is expected just for a refused camera in a visible window.
void TestOvHomeWidgetJoinMeeting::deviceErrors_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("permissionPrompt");
    QTest::newRow("no camera") << 0 << 1 << true << false;
    QTest::newRow("camera refused") << 0 << 2 << true << true;
    QTest::newRow("camera busy") << 0 << 3 << true << false;
    QTest::newRow("refused while hidden") << 0 << 2 << false << false;
    QTest::newRow("microphone refused") << 1 << 2 << true << false;
    // 9 is no known error, yet it is treated as a failure: the camera goes off, without a prompt.
    QTest::newRow("unknown error") << 0 << 9 << true << false;
}

void TestOvHomeWidgetJoinMeeting::deviceErrors()
{
    QFETCH(int, devType);
    QFETCH(int, error);
    QFETCH(bool, visible);
    QFETCH(bool, permissionPrompt);
    FakeSystemSettingsOpener opener;
    OvHomeWidget_JoinMeeting::setSystemSettingsOpener(&opener);
    // A stored default keeps the cloud's camera default away.
    OvCache::instance()->set(false, cacheKeyCameraMuteDefault());
    OvRenderManager pool(m_adaptor.get());
    auto window = std::make_unique<OvHomeWidget_JoinMeeting>(nullptr, false, true);
    new OvHomeWidget_JoinMeetingPresenter(m_adaptor.get(), &pool, window.get());
    window->show();
    // Makes sure that the camera is on beforehand; otherwise the check after the error would pass
    // without any reaction.
    QVERIFY(!window->isCameraOff());
    if (!visible)
        window->hide();
    // Plays the error from a worker thread, so it has to cross into the window's thread before
    // anything there changes.
    m_engine->playOnWorkerThread({[devType, error](RookSDK::IRookSDKCallbacks &callbacks) {
        RookSDK::OvMediaDevErrorParam param;
        param.devType = devType;
        param.error = error;
        callbacks.onMediaDeviceError(param);
    }});
    // The prompt runs modally: the runner notes it instead of blocking.
    QPointer<QDialog> prompt;
    // Installed before QTRY_VERIFY turns the event loop, so a prompt opened during that wait is
    // already caught. Without it the modal dialog would stop the test.
    ScopedModalRunner runner([&prompt](QDialog *dialog) {
        prompt = dialog;
        return 0;
    });
    // Expected in every row, so a microphone error switches the camera off as well, and a hidden
    // window still follows the error.
    QTRY_VERIFY(window->isCameraOff());
    // The permission prompt opens from the next turn of the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(prompt != nullptr, permissionPrompt);
    // Called directly, so both answers are tried in each row, whether or not a prompt came up.
    // Only the camera answer opens a settings page; the microphone answer must add no request.
    window->onDialogClicked(CameraPermission, 1);
    window->onDialogClicked(MicrophonePermission, 1);
    QCOMPARE(opener.requests, QStringList({"ms-settings:privacy-webcam"}));
    // The opener is set for the class and not for one window, and the fake is a local, so it is
    // taken out again before the function ends.
    OvHomeWidget_JoinMeeting::setSystemSettingsOpener(nullptr);
}

void TestOvHomeWidgetJoinMeeting::lockedNameHidesTheRow()
{
    // This window is not shown, which is why the row is checked with isHidden() and not with
    // isVisible().
    auto window = std::make_unique<OvHomeWidget_JoinMeeting>(nullptr, true, true);
    new OvHomeWidget_JoinMeetingPresenter(m_adaptor.get(), nullptr, window.get());
    // Plays one client configuration from the worker thread and then delivers it, so the window
    // has reacted by the time the lambda returns.
    auto play = [this](bool locked, bool changeable) {
        m_engine->playOnWorkerThread({[locked, changeable](RookSDK::IRookSDKCallbacks &callbacks) {
            RookSDK::OvClientConfigResult result;
            result.uiCustomization.hideDisplayNameEntry = locked;
            result.uiCustomization.enableChangeName = changeable;
            callbacks.onClientConfigResult(result);
        }});
        deliver();
    };
    play(false, true);
    QCOMPARE(window->height(), 626);
    play(true, true);
    QVERIFY(window->findChild<QFrame *>(QStringLiteral("frame_2"))->isHidden());
    // Hiding the name row takes 50 px off, from 626 to 576. The same configuration may arrive
    // again and must not take them off twice.
    QCOMPARE(window->height(), 576);
    play(true, true);
    QCOMPARE(window->height(), 576);
    // Shown again, the row does not grow the window.
    play(false, true);
    QVERIFY(!window->findChild<QFrame *>(QStringLiteral("frame_2"))->isHidden());
    QCOMPARE(window->height(), 576);
}

void TestOvHomeWidgetJoinMeeting::titleFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::newRow("en_US") << "en_US"
                           << "appNameEn";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "appNameTw";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "appNameCn";
}

// The window title changes with the language, taken from the matching cloud key, while the heading
// inside the window reads the same in all three rows.
void TestOvHomeWidgetJoinMeeting::titleFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    auto window = makeWindow();
    setCurrentAppLanguage(language);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &change);
    // Restored before the comparisons, because a failed one returns at once and cleanup() in this
    // class does not reset the language.
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
    QCOMPARE(window->windowTitle(), OvCloudConfigPresenter::instance()->value(key));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("label_title"))->text(), QStringLiteral("加入会议"));
}

TAMARO_TEST_MAIN(TestOvHomeWidgetJoinMeeting)
#include "tst_ovhomewidget_joinmeeting.moc"
