/*
 * Operates the listener's channel dialog and its rows, the interpreter's dialog and the switch bar
 * as real widgets, and checks what they show and which engine requests they cause. For the
 * listener a channel list is announced through the engine into the singleton adapter, and the
 * dialog reads it when it is constructed or refreshed; the interpreter's widgets get their data
 * directly. Row clicks build up a choice that the confirm button sends, whereas the volume slider
 * sends each step at once. The adapter and the interface language are shared by all tests, so
 * cleanup() puts both back.
 */
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <applanguage.h>
#include <translateadapator.h>
#include <translateitemview.h>
#include <translatepassview.h>
#include <translationdialog.h>
#include <translatordialog.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

using Translate::TranlationSource;
using Translate::TransLateAdapator;
using namespace RookSDK;

namespace {

// The meeting's channels as the server announced them: id, Chinese and English name.
struct Channels
{
    // Works in two passes. The first stores all the names, and the second takes pointers into them
    // once the vector has stopped growing. Pointers taken in the first pass could be left dangling
    // when a later append moves the strings.
    explicit Channels(const QVector<Translate::TranslationChannel> &list)
    {
        for (const Translate::TranslationChannel &channel : list) {
            names.append({channel.nameCn, channel.nameEn});
            OvLanguageChannel entry;
            entry.languageId = channel.languageId;
            records.append(entry);
        }
        for (int index = 0; index < records.size(); ++index) {
            records[index].nameCn = names.at(index).first.c_str();
            records[index].nameEn = names.at(index).second.c_str();
        }
        // Taken after the last append for the same reason: growing the vector may move its data.
        // Neither names nor records may change from here on.
        message.channels = OvArray<OvLanguageChannel>(records.constData(), records.size());
    }
    QVector<QPair<std::string, std::string>> names;
    QVector<OvLanguageChannel> records;
    OvTranlationSource message;
};

const QVector<Translate::TranslationChannel> kTwo{{1, "中文", "Chinese"}, {2, "英语", "English"}};

// Finds the fixed rows such as close_translate by object name and gives a null pointer if there is
// none. Channel rows are looked up by language id with channelRow() instead.
TranslateItemView *row(QWidget *dialog, const char *name)
{
    return dialog->findChild<TranslateItemView *>(QLatin1String(name));
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

class TestTranslationDialogs : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        // The path depends on the TAMARO_BIN_DIR environment variable. If the bundle cannot be
        // registered, the check fails here and QtTest skips the test functions, so they do not
        // fail one by one over missing pictures.
        QVERIFY(QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                            QStringLiteral("/OvMeetingkit.rcc")));
    }
    void init()
    {
        startAdaptor();
        adapter()->setAdaptor(m_adaptor.get());
        adapter()->reset();
        m_adaptor->setMicMute(true, false);
        // Forgets the requests made by the set-up, so that a test counts only its own.
        m_engine->clearCalls();
    }
    void cleanup()
    {
        adapter()->reset();
        adapter()->setAdaptor(nullptr);
        stopAdaptor();
        // The language applies to the whole process. Without this, a test that ran in English
        // would break the Chinese texts expected by the next one.
        setCurrentAppLanguage(QStringLiteral("zh_CN"));
    }

    void listenerDialogOpensInTheEngineState_data();
    void listenerDialogOpensInTheEngineState();
    void rowClicks_data();
    void rowClicks();
    void confirmingSendsTheChoice_data();
    void confirmingSendsTheChoice();
    void sliderSendsEveryStep();
    void channelRowsShowFlagsAndNames_data();
    void channelRowsShowFlagsAndNames();
    void refreshFollowsTheAdministratorsAssignment();
    void channelListFitsTheDialog_data();
    void channelListFitsTheDialog();
    void checkedRowIgnoresClicks();
    void interpreterDialogShowsThePair_data();
    void interpreterDialogShowsThePair();
    void interpreterDialogStaysOnTopOutsideTheWindowManager();
    void switchBarSpeaksIntoTheOtherLanguage();

private:
    static TransLateAdapator *adapter() { return TransLateAdapator::instance(); }
    // Puts a channel list into the adapter the way the engine would and then clears the recorded
    // calls. It has to run before a dialog is constructed, or be followed by refresh().
    void announce(Channels &channels, bool originalEnable = true)
    {
        channels.message.originalEnable = originalEnable;
        const OvTranlationSource &message = channels.message;
        m_engine->playOnWorkerThread(
            {[&message](IRookSDKCallbacks &callbacks) { callbacks.onTranslatioWSMessageRecieved(message); }});
        deliver();
        m_engine->clearCalls();
    }
    // The slider and its two pictures belong together, so one hidden part is enough to make this
    // false.
    static bool volumeShown(TranslationDialog &dialog)
    {
        return !dialog.findChild<QSlider *>(QStringLiteral("horizontalSlider"))->isHidden() &&
               !dialog.findChild<QLabel *>(QStringLiteral("voice_image"))->isHidden() &&
               !dialog.findChild<QLabel *>(QStringLiteral("voice_image1"))->isHidden();
    }
    // Rows are told apart by id, because two channels may share a language. The result is null
    // when no row has the id, so callers pass ids they have announced.
    static TranslateItemView *channelRow(TranslationDialog &dialog, int languageId)
    {
        for (TranslateItemView *view : dialog.channelRows()) {
            if (view->languageId() == languageId)
                return view;
        }
        return nullptr;
    }
};

// Listening to -1 means no channel: the close row is checked and both original rows are greyed.
// The volume is offered only in the row where a channel is open and the original audio is kept.
void TestTranslationDialogs::listenerDialogOpensInTheEngineState_data()
{
    QTest::addColumn<int>("listening");
    QTest::addColumn<bool>("originalEnable");
    QTest::addColumn<bool>("closeChecked");
    QTest::addColumn<bool>("originalDisabled");
    QTest::addColumn<bool>("closeOriginalChecked");
    QTest::addColumn<bool>("volume");
    QTest::newRow("no channel") << -1 << true << true << true << false << false;
    QTest::newRow("English, original kept") << 2 << true << false << false << false << true;
    QTest::newRow("English, original off") << 2 << false << false << false << true << false;
}

void TestTranslationDialogs::listenerDialogOpensInTheEngineState()
{
    QFETCH(int, listening);
    QFETCH(bool, originalEnable);
    QFETCH(bool, closeChecked);
    QFETCH(bool, originalDisabled);
    QFETCH(bool, closeOriginalChecked);
    QFETCH(bool, volume);
    Channels channels(kTwo);
    announce(channels, originalEnable);
    // Set before the dialog is constructed, because its state is compared straight after
    // construction, without a refresh.
    m_engine->lastLanguageId = listening;
    TranslationDialog dialog;
    QCOMPARE(dialog.size(), QSize(436, 351));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("同声传译"));
    QCOMPARE(row(&dialog, "close_translate")->isChecked(), closeChecked);
    QCOMPARE(row(&dialog, "close_translate")->text(), QStringLiteral("关闭翻译通道"));
    QCOMPARE(row(&dialog, "close_original")->isDisabled(), originalDisabled);
    QCOMPARE(row(&dialog, "open_original")->isDisabled(), originalDisabled);
    QCOMPARE(row(&dialog, "close_original")->isChecked(), closeOriginalChecked);
    // The two original rows exclude each other, and one of them stays checked even while both are
    // greyed.
    QCOMPARE(row(&dialog, "open_original")->isChecked(), !closeOriginalChecked);
    QCOMPARE(dialog.channelRows().size(), 2);
    QCOMPARE(channelRow(dialog, 2)->isChecked(), listening == 2);
    QCOMPARE(channelRow(dialog, 1)->isChecked(), false);
    // The dialog is shown before its volume controls are examined.
    dialog.show();
    QCOMPARE(volumeShown(dialog), volume);
    auto *slider = dialog.findChild<QSlider *>(QStringLiteral("horizontalSlider"));
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 100);
    // The default volume 0.5 on a scale from 0 to 100.
    QCOMPARE(slider->value(), 50);
    // At the default volume opening sends nothing.
    QVERIFY(m_engine->callsNamed(QStringLiteral("setAudioCompressLimit")).isEmpty());
}

// An entry in clicks that reads as a number is a channel id, and anything else is the object name
// of a fixed row. The remaining columns give the state after the last click.
void TestTranslationDialogs::rowClicks_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("languageId");
    QTest::addColumn<bool>("closeOriginal");
    QTest::addColumn<bool>("closeChecked");
    QTest::addColumn<bool>("originalDisabled");
    QTest::addColumn<bool>("volume");
    QTest::newRow("a channel enables the original rows")
        << QStringList{"2"} << 2 << false << false << false << true;
    QTest::newRow("switching the original off hides the volume")
        << QStringList{"2", "close_original"} << 2 << true << false << false << false;
    QTest::newRow("and on shows it again")
        << QStringList{"2", "close_original", "open_original"} << 2 << false << false << false << true;
    // Closing the channel also takes back the earlier click on close_original: the id becomes -1
    // and closesOriginal() is false again.
    QTest::newRow("closing the channel greys the original rows")
        << QStringList{"2", "close_original", "close_translate"} << -1 << false << true << true << false;
    QTest::newRow("greyed original rows take no click")
        << QStringList{"close_original"} << -1 << false << true << true << false;
    QTest::newRow("an unknown language is a channel, not the close row")
        << QStringList{"4"} << 4 << false << false << false << true;
    QTest::newRow("a second channel of one language is a choice of its own")
        << QStringList{"3"} << 3 << false << false << false << true;
}

void TestTranslationDialogs::rowClicks()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, languageId);
    QFETCH(bool, closeOriginal);
    QFETCH(bool, closeChecked);
    QFETCH(bool, originalDisabled);
    QFETCH(bool, volume);
    // Channels 2 and 3 have the same English name, and channel 4 is a language without an area of
    // its own. A dialog that identified rows by language and not by id would mix them up.
    Channels channels(
        {{1, "中文", "Chinese"}, {2, "英语", "English"}, {3, "英语(二)", "English"}, {4, "泰语", "Thai"}});
    announce(channels);
    TranslationDialog dialog;
    dialog.show();
    for (const QString &name : clicks) {
        bool isId = false;
        const int id = name.toInt(&isId);
        // toInt() clears isId for a name such as close_original, which selects the lookup by name.
        // The temporary byte array lives until the end of the statement, long enough for that
        // lookup.
        click(isId ? channelRow(dialog, id) : row(&dialog, name.toLatin1().constData()));
    }
    QCOMPARE(dialog.chosenLanguageId(), languageId);
    QCOMPARE(dialog.closesOriginal(), closeOriginal);
    QCOMPARE(row(&dialog, "close_translate")->isChecked(), closeChecked);
    QCOMPARE(row(&dialog, "close_original")->isDisabled(), originalDisabled);
    QCOMPARE(volumeShown(dialog), volume);
    // Exactly the chosen row is checked. With -1 no row matches, since the ids run from 1 to 4, so
    // all of them have to be unchecked.
    for (TranslateItemView *view : dialog.channelRows())
        QCOMPARE(view->isChecked(), view->languageId() == languageId);
}

// The requests column is compared in order as well as by name. Keeping the original audio needs
// two requests, while the other two cases put the volume request in front.
void TestTranslationDialogs::confirmingSendsTheChoice_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<int>("languageId");
    QTest::addColumn<bool>("closeOriginal");
    QTest::newRow("English with the original")
        << QStringList{"2"} << QStringList{"sendTranslationLanguageConfig", "openLanguageChannel"} << 2
        << false;
    // Without the original audio its volume goes back to the middle before the channel opens.
    QTest::newRow("English without the original")
        << QStringList{"2", "close_original"}
        << QStringList{"setAudioCompressLimit", "sendTranslationLanguageConfig", "openLanguageChannel"} << 2
        << true;
    QTest::newRow("the channel closed")
        << QStringList{"2", "close_translate"}
        << QStringList{"setAudioCompressLimit", "sendTranslationLanguageConfig", "openLanguageChannel"} << -1
        << false;
}

void TestTranslationDialogs::confirmingSendsTheChoice()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, requests);
    QFETCH(int, languageId);
    QFETCH(bool, closeOriginal);
    Channels channels(kTwo);
    announce(channels);
    TranslationDialog dialog;
    dialog.show();
    for (const QString &name : clicks) {
        bool isId = false;
        const int id = name.toInt(&isId);
        click(isId ? channelRow(dialog, id) : row(&dialog, name.toLatin1().constData()));
    }
    QSignalSpy closed(&dialog, &TranslationDialog::sigTranslateDialogClose);
    // Cleared after the clicks, so the list holds only what the confirm button sends.
    m_engine->clearCalls();
    dialog.findChild<QPushButton *>(QStringLiteral("sure_btn"))->click();
    QCOMPARE(m_engine->callNames(), requests);
    // The rows that start with the volume request must reset it to 0.5.
    if (requests.first() == QLatin1String("setAudioCompressLimit"))
        QCOMPARE(m_engine->callsNamed(requests.first()).first().args, (QVariantList{0, 0.5}));
    // Looks for the id inside the JSON argument, for example "languageId":2, or "languageId":-1
    // when the channel was closed.
    QVERIFY(m_engine->callsNamed(QStringLiteral("sendTranslationLanguageConfig"))
                .first()
                .args.at(3)
                .toByteArray()
                .contains(QByteArray("\"languageId\":") + QByteArray::number(languageId)));
    // Closing goes through the same request as opening, with -1 as the language. The last argument
    // repeats the choice about the original audio.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("openLanguageChannel")).first().args,
             (QVariantList{languageId, QByteArray(), true, closeOriginal}));
    // Confirming also reports the close of the dialog, exactly once.
    QCOMPARE(closed.size(), 1);
}

void TestTranslationDialogs::sliderSendsEveryStep()
{
    Channels channels(kTwo);
    announce(channels);
    // The adapter keeps the volume between dialogs, so the new slider must start at 80. The
    // request this line causes is dropped by the clear that follows.
    adapter()->setOriginalVolume(0.8f);
    m_engine->clearCalls();
    m_engine->lastLanguageId = 2;
    TranslationDialog dialog;
    auto *slider = dialog.findChild<QSlider *>(QStringLiteral("horizontalSlider"));
    // Opening at the stored volume tells the engine once.
    QCOMPARE(slider->value(), 80);
    QCOMPARE(m_engine->callsNamed(QStringLiteral("setAudioCompressLimit")).size(), 1);
    // A step of one and a jump of 51 each cause one request. Together with the one sent on opening
    // that makes 3.
    slider->setValue(81);
    slider->setValue(30);
    const QVector<FakeCall> calls = m_engine->callsNamed(QStringLiteral("setAudioCompressLimit"));
    QCOMPARE(calls.size(), 3);
    // Slider position 30 has to become exactly the float 0.3f; the expected value is widened to
    // double because that is how the call was recorded.
    QCOMPARE(calls.last().args.at(1).toDouble(), double(0.3f));
    QCOMPARE(adapter()->originalVolume(), 0.3f);
}

void TestTranslationDialogs::channelRowsShowFlagsAndNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("Chinese interface") << "zh_CN" << QStringList{"中文", "英语", "泰语"};
    QTest::newRow("English interface") << "en_US" << QStringList{"Chinese", "English", "Thai"};
}

void TestTranslationDialogs::channelRowsShowFlagsAndNames()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    // Set before the dialog is constructed, because the row texts are compared without any later
    // change of language.
    setCurrentAppLanguage(language);
    Channels channels({{1, "中文", "Chinese"}, {2, "英语", "English"}, {4, "泰语", "Thai"}});
    announce(channels);
    TranslationDialog dialog;
    // isVisible() is false for every child of a window that is not shown, so the flag checks below
    // need this.
    dialog.show();
    QStringList shown;
    for (TranslateItemView *view : dialog.channelRows())
        shown << view->text();
    QCOMPARE(shown, texts);
    const QList<TranslateItemView *> rows = dialog.channelRows();
    auto flagOf = [](TranslateItemView *view) {
        return view->findChild<QLabel *>(QStringLiteral("area_view"));
    };
    QVERIFY(flagOf(rows.at(0))->isVisible());
    QVERIFY(!flagOf(rows.at(0))->pixmap(Qt::ReturnByValue).isNull());
    // Thai falls into the area for other languages, which has no flag, so its label stays hidden.
    QCOMPARE(rows.at(2)->area(), int(TranslateItemView::OtherLanguage));
    QVERIFY(!flagOf(rows.at(2))->isVisible());
    // The special rows carry no flag either.
    QVERIFY(!flagOf(row(&dialog, "close_translate"))->isVisible());
}

// Opens the dialog with no channel chosen, then announces a longer list and makes channel 8 the
// current one. After refresh() the same dialog has to show three rows, the new choice, enabled
// original rows and the volume.
void TestTranslationDialogs::refreshFollowsTheAdministratorsAssignment()
{
    Channels channels(kTwo);
    announce(channels);
    TranslationDialog dialog;
    dialog.show();
    QVERIFY(row(&dialog, "open_original")->isDisabled());

    Channels three({{1, "中文", "Chinese"}, {2, "英语", "English"}, {8, "日语", "Japanese"}});
    announce(three);
    // refresh() reads the current channel from the engine, so this has to be set before it is
    // called.
    m_engine->lastLanguageId = 8;
    dialog.refresh();
    QCOMPARE(dialog.channelRows().size(), 3);
    QVERIFY(channelRow(dialog, 8)->isChecked());
    QVERIFY(!row(&dialog, "close_translate")->isChecked());
    QVERIFY(!row(&dialog, "open_original")->isDisabled());
    QVERIFY(row(&dialog, "open_original")->isChecked());
    QVERIFY(volumeShown(dialog));
}

// The dialog is 351 high by default. No channels and two channels fit into that, six make it grow,
// and two hundred must stop at the height of the screen.
void TestTranslationDialogs::channelListFitsTheDialog_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("grows");
    QTest::newRow("no channels: the close row alone") << 0 << false;
    QTest::newRow("two channels") << 2 << false;
    QTest::newRow("six channels") << 6 << true;
    QTest::newRow("two hundred channels: no taller than the screen") << 200 << true;
}

void TestTranslationDialogs::channelListFitsTheDialog()
{
    QFETCH(int, count);
    QFETCH(bool, grows);
    QVector<Translate::TranslationChannel> list;
    for (int id = 1; id <= count; ++id)
        list.append({id, "语言" + std::to_string(id), "Language " + std::to_string(id)});
    Channels channels(list);
    announce(channels);
    TranslationDialog dialog;
    dialog.show();
    // The sizes and the screen are compared only once the window is really on display, when its
    // layout has settled.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.channelRows().size(), count);
    QCOMPARE(dialog.width(), 436);
    QCOMPARE(dialog.height() > 351, grows);
    QVERIFY(dialog.height() <= dialog.screen()->availableGeometry().height());
    // Every row of a list that fits on the screen is shown whole.
    auto *area = dialog.findChild<QWidget *>(QStringLiteral("area_scrollArea"));
    // Reaching the full available height counts as capped. Of the counts in the table only 200 may
    // do so; any limit between 6 and 200 would serve in the check below.
    const bool capped = dialog.height() == dialog.screen()->availableGeometry().height();
    QCOMPARE(capped, count > 100);
    // Only a list taller than the screen can be scrolled to its end.
    QCOMPARE(dialog.findChild<QScrollArea *>(QStringLiteral("area_scrollArea"))->verticalScrollBarPolicy(),
             capped ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    for (TranslateItemView *view : dialog.channelRows()) {
        // In a capped dialog some rows are scrolled out of view, so the check for whole rows does
        // not apply.
        if (capped)
            break;
        // The row's rectangle is translated into the coordinates of the scroll area, since its own
        // position is relative to its parent.
        const QRect shown(view->mapTo(area, QPoint(0, 0)), view->size());
        QVERIFY2(area->rect().contains(shown), qPrintable(view->text()));
    }
    // No channel was chosen in any of these cases, so the close row is checked whatever the length
    // of the list.
    QVERIFY(row(&dialog, "close_translate")->isChecked());
}

// A row behaves like a radio button: a click can check it but never uncheck it. Here it stands
// alone without a dialog, so nothing else changes its state.
void TestTranslationDialogs::checkedRowIgnoresClicks()
{
    TranslateItemView view(nullptr, QStringLiteral("英语"), TranslateItemView::English, 2);
    QSignalSpy changed(&view, &TranslateItemView::checkStateChanged);
    click(&view);
    QCOMPARE(changed.size(), 1);
    // The signal carries the new state, the area and the language id, which lets a receiver tell
    // two channels of one language apart.
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QCOMPARE(changed.at(0).at(1).value<TranslateItemView::Area>(), TranslateItemView::English);
    QCOMPARE(changed.at(0).at(2).toInt(), 2);
    QVERIFY(view.isChecked());
    click(&view);
    // The second click on a checked row emits nothing, so the count stays at 1.
    QCOMPARE(changed.size(), 1);
    QVERIFY(view.isChecked());

    TranslateItemView greyed(nullptr, QStringLiteral("关闭原音"), TranslateItemView::CloseOriginal);
    // A disabled widget in Qt does not act on mouse input, so the click below must leave the row
    // unchecked and silent.
    greyed.setDisabled(true);
    QSignalSpy greyedChanged(&greyed, &TranslateItemView::checkStateChanged);
    click(&greyed);
    QCOMPARE(greyedChanged.size(), 0);
    QVERIFY(!greyed.isChecked());
}

// The first language belongs on the left and the second on the right. Id 9 is not among the
// channels, so its side has an empty name and no flag, while the other side is still filled.
void TestTranslationDialogs::interpreterDialogShowsThePair_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("leftFlag");
    QTest::addColumn<bool>("rightFlag");
    QTest::newRow("Chinese to English") << "zh_CN" << 1 << 2 << "中文"
                                        << "英语" << true << true;
    QTest::newRow("English interface") << "en_US" << 1 << 2 << "Chinese"
                                       << "English" << true << true;
    QTest::newRow("a language without a flag") << "zh_CN" << 4 << 1 << "泰语"
                                               << "中文" << false << true;
    QTest::newRow("an id missing from the channels") << "zh_CN" << 9 << 2 << ""
                                                     << "英语" << false << true;
}

void TestTranslationDialogs::interpreterDialogShowsThePair()
{
    QFETCH(QString, language);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, leftFlag);
    QFETCH(bool, rightFlag);
    setCurrentAppLanguage(language);
    TranlationSource source;
    // The source is built by hand, so neither the engine nor the adapter takes part in this test.
    source.channels = {{1, "中文", "Chinese"}, {2, "英语", "English"}, {4, "泰语", "Thai"}};
    source.translatorFirstLanguageId = first;
    source.translatorSecondLanguageId = second;

    TranslatorDialog dialog;
    QCOMPARE(dialog.size(), QSize(438, 228));
    dialog.setTranslationSource(source);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("original_label"))->text(), left);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("translate_label"))->text(), right);
    // A null pixmap means that no flag is shown, hence the negation before comparing with the
    // expected flag.
    QCOMPARE(
        !dialog.findChild<QLabel *>(QStringLiteral("original_image"))->pixmap(Qt::ReturnByValue).isNull(),
        leftFlag);
    QCOMPARE(
        !dialog.findChild<QLabel *>(QStringLiteral("translate_image"))->pixmap(Qt::ReturnByValue).isNull(),
        rightFlag);

    // The switch bar gets the same source as the dialog and has to show the same names and left
    // flag.
    TranslatePassView bar;
    QCOMPARE(bar.size(), QSize(194, 36));
    bar.setTranslationSource(source);
    QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("left_label"))->text(), left);
    QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("right_label"))->text(), right);
    QCOMPARE(!bar.findChild<QLabel *>(QStringLiteral("left_image"))->pixmap(Qt::ReturnByValue).isNull(),
             leftFlag);
    // The bar starts on the second language, even in the rows where the first one is unknown.
    QCOMPARE(bar.currentLanguageId(), second);
}

void TestTranslationDialogs::interpreterDialogStaysOnTopOutsideTheWindowManager()
{
    TranslatorDialog dialog;
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    // A window with this hint is not handled by the window manager under X11, so its placement and
    // stacking are left to the application.
    QVERIFY(flags.testFlag(Qt::BypassWindowManagerHint));
    QVERIFY(dialog.isWindow());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("desc_label"))->text(),
             QStringLiteral("管理员已经指定您为传译员"));
    // There are no channels here, only the two ids, which is enough to see that the confirm signal
    // hands back the source that was set.
    TranlationSource source;
    source.translatorFirstLanguageId = 1;
    source.translatorSecondLanguageId = 2;
    dialog.setTranslationSource(source);
    QSignalSpy sure(&dialog, &TranslatorDialog::sigSureTranslate);
    dialog.findChild<QPushButton *>(QStringLiteral("sure_button"))->click();
    QCOMPARE(sure.size(), 1);
    QCOMPARE(sure.at(0).at(0).value<TranlationSource>().translatorSecondLanguageId, 2);
}

void TestTranslationDialogs::switchBarSpeaksIntoTheOtherLanguage()
{
    TranlationSource source;
    source.channels = {{1, "中文", "Chinese"}, {2, "英语", "English"}};
    source.translatorFirstLanguageId = 1;
    source.translatorSecondLanguageId = 2;
    QWidget video;
    video.resize(800, 600);
    // The parent widget owns the bar and deletes it, so no separate delete is needed.
    auto *bar = new TranslatePassView(&video);
    bar->setTranslationSource(source);
    video.show();
    QVERIFY(QTest::qWaitForWindowExposed(&video));
    auto *left = bar->findChild<QFrame *>(QStringLiteral("left_frame"));
    auto *right = bar->findChild<QFrame *>(QStringLiteral("right_frame"));
    QSignalSpy chosen(bar, &TranslatePassView::sigToLanguageIdChanged);
    // Sends the click to the bar itself, at the centre of the given side in the bar's coordinates.
    // A synthetic event goes to the widget it is given and is not redirected to a child under that
    // point.
    const auto press = [bar](QWidget *side) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, side->mapTo(bar, side->rect().center()));
    };
    // The second language is spoken at start: pressing it changes nothing.
    press(right);
    QCOMPARE(chosen.size(), 0);
    press(left);
    QCOMPARE(chosen.size(), 1);
    // The left side stands for the first language, so id 1 is reported.
    QCOMPARE(chosen.at(0).at(0).toInt(), 1);
    // The active side is blue and the other one dark, and the active name is bold. Both sides are
    // checked, because a switch has to repaint the side that was left as well.
    QVERIFY(left->styleSheet().contains(QLatin1String("#left_frame{background:#3876FF}")));
    QVERIFY(right->styleSheet().contains(QLatin1String("#right_frame{background:#2C2D3B}")));
    QCOMPARE(bar->findChild<QLabel *>(QStringLiteral("left_label"))->font().weight(), int(QFont::Bold));
    // Pressing the side that is already active reports nothing, so the count stays at 1.
    press(left);
    QCOMPARE(chosen.size(), 1);
    // Going back reports id 2 and moves the blue background to the right again.
    press(right);
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen.at(1).at(0).toInt(), 2);
    QVERIFY(right->styleSheet().contains(QLatin1String("#right_frame{background:#3876FF}")));
}

TAMARO_TEST_MAIN(TestTranslationDialogs)
#include "tst_translationdialogs.moc"
