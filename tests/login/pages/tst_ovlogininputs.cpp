/*
 * Drives the login inputs the way a page or a user would and checks what they then show, measure
 * and emit. The tests reach inner widgets by object name or type and call some handlers directly,
 * so a renamed child or handler breaks them. In the phone and code input, setInputMode has to come
 * before any lookup of a child, because the first mode decides which children exist. Each test
 * builds its own widgets on the stack, and the country pop-up is found among the application's
 * top-level windows.
 */
#include "ovlogincountrysearchwidget.h"
#include "ovloginpasswordinput.h"
#include "ovloginphonecodeinput.h"
#include "ovlogintitleinput.h"

#include <imagebutton.h>
#include <ovlineedit.h>
#include <testenvironment.h>
#include <utils.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QRegExpValidator>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace OvLoginDef;

namespace {

// Hidden windows are in topLevelWidgets() too, so a result says only that a pop-up exists; callers
// check isVisible() separately. Null means that none has been built or that it is already
// destroyed.
OvLoginCountrySearchWidget *openPopup()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *popup = qobject_cast<OvLoginCountrySearchWidget *>(widget))
            return popup;
    }
    return nullptr;
}

// The image button shows its text in a label of its own.
QString buttonText(const ImageButton *button)
{
    // Labels without text are skipped, so an empty one found earlier does not hide the caption. A
    // button with no text at all gives an empty string.
    for (const QLabel *label : button->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            return label->text();
    }
    return QString();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, initTestCase first. A slot
// ending in _data feeds the slot of the same name and is not run as a test itself.
class TestOvLoginInputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titleInputHeightFollowsItsLines_data();
    void titleInputHeightFollowsItsLines();
    void sameErrorTextDoesNotRelayout();
    void passwordTypeSetsItsPlaceholder();
    void countdownRunsFrom59AndReturns();
    void countdownStopsAtOnceOnReset();
    void secondModeBuildsNothing();
    void areaCodePrefixFollowsTheListOrder();
    void editsTakeDigitsOnly_data();
    void editsTakeDigitsOnly();
    void countryPopupOpensUnderTheInputAndSetsTheCode();
    void disabledInputOpensNoPopup();
    void popupGoesWithItsInput();
    void passwordInputForwardsItsLink();
};

void TestOvLoginInputs::initTestCase()
{
    useTemporaryHome();
}

void TestOvLoginInputs::titleInputHeightFollowsItsLines_data()
{
    QTest::addColumn<bool>("caption");
    QTest::addColumn<int>("errorLines"); // 0: no message
    QTest::addColumn<bool>("reserved");
    QTest::addColumn<bool>("compact");
    QTest::newRow("edit only") << false << 0 << false << false;
    QTest::newRow("caption") << true << 0 << false << false;
    QTest::newRow("one error line") << false << 1 << false << false;
    QTest::newRow("error of three lines") << true << 3 << false << false;
    // A reserved line takes the room of a one-line message although none is set: 40 + 20 + 4 = 64.
    QTest::newRow("reserved line") << false << 0 << true << false;
    // Compact spacing drops the 4 px only while the reserved line is empty; the next row keeps
    // them because a message is there.
    QTest::newRow("reserved line, compact spacing") << true << 0 << true << true;
    QTest::newRow("message, compact spacing") << false << 1 << false << true;
}

void TestOvLoginInputs::titleInputHeightFollowsItsLines()
{
    QFETCH(bool, caption);
    QFETCH(int, errorLines);
    QFETCH(bool, reserved);
    QFETCH(bool, compact);
    QWidget page;
    // Declared after page, so it is destroyed first. In the other order page would delete a child
    // that lives on the stack.
    OvLoginTitleInput input(&page);
    // The width matters here: the message built below is wrapped against the contents width.
    input.resize(320, 68);
    input.setTitle(QStringLiteral("姓名"));
    input.setTitleVisible(caption);
    input.setCompactErrorSpacing(compact);
    input.setErrorReserved(reserved);
    page.show();
    // Heights are read only after the window is exposed, when the layout has been applied.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const int titleHeight = input.findChild<QWidget *>(QStringLiteral("titleWidget"))->height();
    auto *errorLabel = input.findChild<QLabel *>(QStringLiteral("errorLabel"));
    QString message;
    if (errorLines > 0) {
        // Words of the label's font until the wrapped text has the wanted number of lines.
        const QString word = QStringLiteral("错误信息 ");
        // Adds one word at a time until the wrapped copy reaches the wanted line count. message
        // itself keeps its trailing blank, which separates it from the next word.
        for (int lines = 0; lines < errorLines;) {
            message += word;
            QString wrapped = message.trimmed();
            lines = wrapTextToWidth(wrapped, errorLabel->fontMetrics(), input.contentsRect().width(), true,
                                    QStringLiteral("<br>"));
            // One more word may jump past the wanted count, for example from two lines to four;
            // the row then cannot be set up, and QFAIL leaves the test.
            if (lines > errorLines)
                QFAIL("no message wraps to the wanted line count");
        }
        input.setErrorText(message.trimmed());
    }
    // The edit takes 40, a caption its own height plus 8, the error area 20 per line plus 4. The
    // row with three error lines gives 40 + titleHeight + 8 + 60 + 4, that is titleHeight + 112;
    // the compact reserved row gives titleHeight + 68.
    int expected = 40;
    if (caption)
        expected += titleHeight + 8;
    if (errorLines > 0 || reserved) {
        const int lines = qMax(1, errorLines);
        expected += 20 * lines + (compact && errorLines == 0 ? 0 : 4);
        QCOMPARE(errorLabel->height(), 20 * lines);
    }
    // page has no layout, so the input has to resize itself to match its own hint.
    QCOMPARE(input.minimumSizeHint().height(), expected);
    QCOMPARE(input.height(), expected);
    QCOMPARE(input.errorText().isEmpty(), errorLines == 0);
}

void TestOvLoginInputs::sameErrorTextDoesNotRelayout()
{
    QWidget page;
    OvLoginTitleInput input(&page);
    page.show();
    input.setErrorText(QStringLiteral("错误"));
    const QSize shown = input.size();
    // A height of 5 is a marker that the input's own sizing would not choose. It survives only if
    // setting the same text again leaves the size alone.
    input.resize(shown.width(), 5);
    input.setErrorText(QStringLiteral("错误"));
    QCOMPARE(input.height(), 5);
    input.setErrorText(QString());
    QVERIFY(input.errorText().isEmpty());
    // Clearing is a real change and does resize. The caption counts because it is visible unless
    // switched off.
    QCOMPARE(input.height(), 40 + input.findChild<QWidget *>(QStringLiteral("titleWidget"))->height() + 8);
}

void TestOvLoginInputs::passwordTypeSetsItsPlaceholder()
{
    OvLoginTitleInput input(nullptr);
    input.setType(OvLoginTitleInput::Type_Password);
    auto *edit = input.findChild<QLineEdit *>();
    QCOMPARE(edit->placeholderText(), QStringLiteral("密码由8~16位数字、大小写字母组成"));
    // Created after setType, so that only the change made by setText is counted.
    QSignalSpy changes(&input, &OvLoginTitleInput::sigTextChanged);
    input.setText(QStringLiteral("Abc12345"));
    QCOMPARE(changes.size(), 1);
    // A plain QLineEdit resets its modified flag in setText; this input has to report text set
    // from code as modified.
    QVERIFY(input.isModified());
}

// Steps the countdown by calling the timeout handler instead of waiting a minute. The test does
// not return to the event loop in between, so the running timer adds no ticks of its own.
void TestOvLoginInputs::countdownRunsFrom59AndReturns()
{
    OvLoginPhoneCodeInput input(nullptr);
    input.setInputMode(OvLoginPhoneCodeInput::Mode_Code);
    auto *send = input.findChild<ImageButton *>(QStringLiteral("sendCodeBtn"));
    QSignalSpy sends(&input, &OvLoginPhoneCodeInput::sigSendCode);
    send->click();
    QCOMPARE(sends.size(), 1);
    // The click alone disables the button. The countdown does not start until
    // setCountdownRunning(true) is called.
    QVERIFY(!send->isEnabled());
    input.setCountdownRunning(true);
    QCOMPARE(buttonText(send), QStringLiteral("59s后重新发送"));
    QVERIFY(input.findChild<QTimer *>()->isActive());
    // 58 ticks take the text from 58s down to 1s; the 59th, after the loop, ends the run and
    // brings the first caption back.
    for (int second = 58; second >= 1; --second) {
        input._handleSendCodeTimerOut();
        QCOMPARE(buttonText(send), QStringLiteral("%1s后重新发送").arg(second));
        QVERIFY(!send->isEnabled());
    }
    input._handleSendCodeTimerOut();
    QCOMPARE(buttonText(send), QStringLiteral("发送验证码"));
    QVERIFY(send->isEnabled());
    QVERIFY(!input.findChild<QTimer *>()->isActive());
    // The next run starts at 59 again.
    input.setCountdownRunning(true);
    QCOMPARE(buttonText(send), QStringLiteral("59s后重新发送"));
}

void TestOvLoginInputs::countdownStopsAtOnceOnReset()
{
    OvLoginPhoneCodeInput input(nullptr);
    input.setInputMode(OvLoginPhoneCodeInput::Mode_Code);
    auto *send = input.findChild<ImageButton *>(QStringLiteral("sendCodeBtn"));
    send->click();
    // No countdown is running yet, but stopping must still enable the button that the click
    // disabled.
    input.setCountdownRunning(false);
    QVERIFY(send->isEnabled());
    input.setCountdownRunning(true);
    // One tick moves the count to 58, so the restart at the end shows that the reset dropped it.
    input._handleSendCodeTimerOut();
    input.resetCountdown();
    QCOMPARE(buttonText(send), QStringLiteral("发送验证码"));
    QVERIFY(send->isEnabled());
    input.setCountdownRunning(true);
    QCOMPARE(buttonText(send), QStringLiteral("59s后重新发送"));
}

void TestOvLoginInputs::secondModeBuildsNothing()
{
    OvLoginPhoneCodeInput input(nullptr);
    input.setInputMode(OvLoginPhoneCodeInput::Mode_Code);
    // Only the first mode builds children. The second call changes what inputMode() reports, while
    // the area part stays absent and the send button stays.
    input.setInputMode(OvLoginPhoneCodeInput::Mode_Phone);
    QCOMPARE(input.inputMode(), OvLoginPhoneCodeInput::Mode_Phone);
    QVERIFY(!input.findChild<QWidget *>(QStringLiteral("areaContainer")));
    QVERIFY(input.findChild<ImageButton *>(QStringLiteral("sendCodeBtn")));
    input.setText(QStringLiteral("138"));
    // The dash is there even with an empty area code, hence "-138".
    QCOMPARE(input.fullNumber(), QStringLiteral("-138"));
}

void TestOvLoginInputs::areaCodePrefixFollowsTheListOrder()
{
    OvLoginPhoneCodeInput input(nullptr);
    // +1 stands before +1264 on purpose: a number starting with +1264 fits both, and the first fit
    // in list order wins, not the longest.
    input.setCountryList({{QStringLiteral("美国"), QStringLiteral("+1")},
                          {QStringLiteral("安圭拉"), QStringLiteral("+1264")},
                          {QStringLiteral("中国"), QStringLiteral("+86")}});
    QCOMPARE(input.areaCodePrefixOf(QStringLiteral("+12645551234")), QStringLiteral("+1"));
    QCOMPARE(input.areaCodePrefixOf(QStringLiteral("+8613800000000")), QStringLiteral("+86"));
    // The codes carry their plus sign, so a number without it matches none and gives an empty
    // string.
    QCOMPARE(input.areaCodePrefixOf(QStringLiteral("8613800000000")), QString());
    input.setInputMode(OvLoginPhoneCodeInput::Mode_Phone);
    input.setText(QStringLiteral("138"));
    // Nobody chose a country, and the result is +86 although it is last in the list, so the
    // default is not simply the first entry.
    QCOMPARE(input.fullNumber(), QStringLiteral("+86-138"));
}

void TestOvLoginInputs::editsTakeDigitsOnly_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // The numbers are cast to InputMode in the test; 0 is labelled phone and 1 code.
    for (int mode : {0, 1}) {
        const QByteArray name = mode ? "code: " : "phone: ";
        QTest::newRow((name + "digits").constData()) << mode << "13812345678" << true;
        QTest::newRow((name + "plus").constData()) << mode << "+86" << false;
        QTest::newRow((name + "blank").constData()) << mode << "138 1234" << false;
    }
}

void TestOvLoginInputs::editsTakeDigitsOnly()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    OvLoginPhoneCodeInput input(nullptr);
    input.setInputMode(OvLoginPhoneCodeInput::InputMode(mode));
    input.show();
    auto *edit = input.findChild<QLineEdit *>();
    edit->setFocus();
    // Keys are typed because a QLineEdit validator checks typed input, while setText goes past it.
    QTest::keyClicks(edit, text);
    // A refused key is just missing from the edit, so "138 1234" fails the comparison. What
    // remains in the edit is not checked.
    QCOMPARE(edit->text() == text, accepted);
}

void TestOvLoginInputs::countryPopupOpensUnderTheInputAndSetsTheCode()
{
    QWidget page;
    page.resize(400, 200);
    OvLoginPhoneCodeInput input(&page);
    input.setGeometry(20, 20, 320, 40);
    input.setInputMode(OvLoginPhoneCodeInput::Mode_Phone);
    input.setCountryList({{QStringLiteral("中国"), QStringLiteral("+86")},
                          {QStringLiteral("中非共和国"), QStringLiteral("+236")},
                          {QStringLiteral("英国"), QStringLiteral("+44")}});
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *area = input.findChild<QWidget *>(QStringLiteral("areaContainer"));
    // The press alone opens the pop-up; no release is sent.
    QTest::mousePress(area, Qt::LeftButton);
    OvLoginCountrySearchWidget *popup = openPopup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    // Compares in screen coordinates, since the pop-up is a window of its own. One pixel of
    // overlap with the input's lower edge is allowed.
    QVERIFY(popup->geometry().top() >= input.mapToGlobal(QPoint(0, input.height())).y() - 1);
    auto *search = popup->findChild<OvLineEdit *>(QStringLiteral("lineEdit"));
    search->setText(QStringLiteral("中"));
    auto *view = popup->findChild<QListView *>(QStringLiteral("listView"));
    QCOMPARE(view->model()->rowCount(), 2);
    // Row 1 of the two filtered rows is the second match, whose code is +236.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(view->model()->index(1, 0)).center());
    // Choosing hides the pop-up without deleting it, so popup and view stay usable for the presses
    // below.
    QVERIFY(!popup->isVisible());
    QCOMPARE(input.areaCode(), QStringLiteral("+236"));
    // The pop-up's hide told the input, so the next press opens it again, unfiltered.
    QTest::mousePress(area, Qt::LeftButton);
    QVERIFY(popup->isVisible());
    QCOMPARE(view->model()->rowCount(), 3);
    QTest::mousePress(area, Qt::LeftButton);
    QVERIFY(!popup->isVisible());
}

void TestOvLoginInputs::disabledInputOpensNoPopup()
{
    OvLoginPhoneCodeInput input(nullptr);
    input.setInputMode(OvLoginPhoneCodeInput::Mode_Phone);
    input.setInputEnabled(false);
    QCOMPARE(input.findChild<QWidget *>(QStringLiteral("areaIndicator"))->property("disable").toBool(), true);
    // Calls the handler directly, so the refusal has to come from the handler and not from a
    // disabled widget swallowing the mouse press.
    input._handleAreaClicked();
    // This also relies on earlier tests having taken their pop-ups with them, since a hidden
    // leftover would be found here.
    QVERIFY(!openPopup());
}

void TestOvLoginInputs::popupGoesWithItsInput()
{
    // QPointer turns null when its object is destroyed. No event loop runs after the block, so the
    // pop-up must go together with the input and not through a deferred delete.
    QPointer<OvLoginCountrySearchWidget> popup;
    {
        OvLoginPhoneCodeInput input(nullptr);
        input.setInputMode(OvLoginPhoneCodeInput::Mode_Phone);
        input.show();
        input._handleAreaClicked();
        popup = openPopup();
        QVERIFY(popup);
    }
    QVERIFY(popup.isNull());
}

void TestOvLoginInputs::passwordInputForwardsItsLink()
{
    OvLoginPasswordInput input(nullptr);
    QSignalSpy forget(&input, &OvLoginPasswordInput::sigForgetClicked);
    QSignalSpy text(&input, &OvLoginPasswordInput::sigEditTextChanged);
    input.findChild<QPushButton *>(QStringLiteral("forgetButton"))->click();
    QCOMPARE(forget.size(), 1);
    auto *edit = input.findChild<QLineEdit *>();
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    edit->setText(QStringLiteral("Abc12345"));
    QCOMPARE(text.size(), 1);
    QCOMPARE(input.text(), QStringLiteral("Abc12345"));
    // The handler is called directly, so the test needs no real focus change; the state has to
    // show in the "editing" property.
    input._handleEditStateChanged(true);
    QCOMPARE(input.property("editing").toBool(), true);
}

TAMARO_TEST_MAIN(TestOvLoginInputs)
#include "tst_ovlogininputs.moc"
