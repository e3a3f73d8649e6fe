// The line edit's clear button: focus and text rules, the action mode, button sizes and inputs.

#include <baselineedit.h>
#include <imagebutton.h>

#include <QIntValidator>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// Drives the edit and its embedded button inside a real, active window, since the button's
// visibility depends on keyboard focus. init() builds that window anew for each test and parks the
// focus on a second, plain line edit; cleanup() deletes the window and both edits with it. The
// tests then move the focus between the two edits, or click the button, and read the button, the
// text margins and the signals.
class TestBaseLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonShowsOnlyWithFocusAndText();
    void clearButtonClickEmptiesAndFocuses();
    void actionModeEmitsAndKeepsText();
    void buttonSizeComparesWithTheCurrentSize();
    void numberInputAndReadOnlyLook();

private:
    // Owns the two edits below through Qt's parent relation; the pointers are valid only between
    // init() and cleanup().
    QWidget *window = nullptr;
    BaseLineEdit *edit = nullptr;
    // Gives the focus somewhere else to go, so that a test can take it away from the edit.
    QLineEdit *other = nullptr;
};

void TestBaseLineEdit::init()
{
    window = new QWidget;
    auto *layout = new QVBoxLayout(window);
    edit = new BaseLineEdit(window);
    other = new QLineEdit(window);
    layout->addWidget(edit);
    layout->addWidget(other);
    window->show();
    window->activateWindow();
    // hasFocus() is true only in the active window, so the focus tests can't start before the
    // window system has activated this one.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // With the focus here first, a later edit->setFocus() is a real change and produces a focus-in
    // event.
    other->setFocus();
}

void TestBaseLineEdit::cleanup()
{
    delete window;
}

void TestBaseLineEdit::buttonShowsOnlyWithFocusAndText()
{
    QSignalSpy ins(edit, &BaseLineEdit::focusIn);
    QSignalSpy outs(edit, &BaseLineEdit::focusOut);
    edit->setText(QStringLiteral("abc"));
    // Text alone is not enough to show the button while the focus is elsewhere.
    QVERIFY(edit->button()->isHidden());
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QVERIFY(!edit->button()->isHidden());
    // The right text margin keeps typed text from running under the button: its width plus 16, so
    // a button 20 wide would reserve 36. It returns to 0 when the focus leaves.
    QCOMPARE(edit->textMargins().right(), edit->button()->width() + 16);
    QCOMPARE(ins.size(), 1);
    other->setFocus();
    QTRY_VERIFY(edit->button()->isHidden());
    QCOMPARE(outs.size(), 1);
    QCOMPARE(edit->textMargins().right(), 0);
}

void TestBaseLineEdit::clearButtonClickEmptiesAndFocuses()
{
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->setText(QStringLiteral("abc"));
    QVERIFY(!edit->button()->isHidden());
    other->setFocus();
    // Losing the focus hides the button, so it is shown by hand; the click then has to bring the
    // focus back as well as empty the text.
    edit->button()->show();
    edit->button()->click();
    QVERIFY(edit->hasFocus());
    QVERIFY(edit->text().isEmpty());
    QVERIFY(edit->button()->isHidden());
}

void TestBaseLineEdit::actionModeEmitsAndKeepsText()
{
    QSignalSpy actions(edit, &BaseLineEdit::actionClicked);
    // These two calls together select the action mode: the button stays visible without focus, and
    // a click emits actionClicked and leaves the text alone.
    edit->setClearButtonEnabled(false);
    edit->setClearButtonVisible(true);
    edit->setText(QStringLiteral("keep"));
    other->setFocus();
    QVERIFY(!edit->button()->isHidden());
    edit->button()->click();
    QCOMPARE(actions.size(), 1);
    QCOMPARE(edit->text(), QStringLiteral("keep"));
    QVERIFY(!edit->button()->isHidden());
}

void TestBaseLineEdit::buttonSizeComparesWithTheCurrentSize()
{
    edit->setButtonSize(QSize(16, 16));
    QCOMPARE(edit->button()->size(), QSize(16, 16));
    edit->setButtonSize(QSize(20, 18));
    QCOMPARE(edit->button()->size(), QSize(20, 18));
    // Here the right margin is the button's width alone, without the 16 added when the button
    // appears on focus.
    QCOMPARE(edit->textMargins(), QMargins(0, 0, 20, 0));
    // Returning to the earlier size must take effect again, which fails if the new size is
    // compared with anything but the button's present one.
    edit->setButtonSize(QSize(16, 16));
    QCOMPARE(edit->button()->size(), QSize(16, 16));
    QCOMPARE(edit->textMargins(), QMargins(0, 0, 16, 0));
    edit->setClearButtonMargin(8);
    QCOMPARE(edit->layout()->contentsMargins(), QMargins(0, 0, 8, 0));
    // The explicit margin replaces the one taken from the button's width: the result is 8, not 16
    // + 8.
    QCOMPARE(edit->textMargins(), QMargins(0, 0, 8, 0));
}

void TestBaseLineEdit::numberInputAndReadOnlyLook()
{
    edit->setNumberInput(4);
    QCOMPARE(edit->maxLength(), 4);
    QVERIFY(qobject_cast<const QIntValidator *>(edit->validator()));
    // The validator refuses the "a", then 3 and 4 fill the field to its limit of four, and the 5
    // is dropped, which leaves "1234".
    QTest::keyClicks(edit, QStringLiteral("12a345"));
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    edit->setReadOnlyStyled(true);
    QVERIFY(edit->isReadOnly());
    QVERIFY(edit->styleSheet().contains(QLatin1String("selection-background-color: transparent")));
    edit->setReadOnlyStyled(false);
    QVERIFY(!edit->isReadOnly());
    // Leaving the read-only look puts a normal style sheet in place and doesn't just clear it.
    QVERIFY(!edit->styleSheet().isEmpty());
}

TAMARO_TEST_MAIN(TestBaseLineEdit)
#include "tst_baselineedit.moc"
