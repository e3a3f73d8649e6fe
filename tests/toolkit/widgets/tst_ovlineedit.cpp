// The common line edit: its clear and eye buttons, the editing state, the focus on its own buttons,
// read-only presses and the take-over of the parent's rules.

#include <ovlineedit.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>

#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Counts the mouse presses and double clicks a widget receives.
class LineEditPressCounter : public QObject
{
public:
    int presses = 0;
    // Returns false in every case, so the watched widget still gets the event and counting does
    // not alter its behaviour.
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison yields 0 or 1, so other event types add nothing to the count.
        presses += event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        return false;
    }
};

// Looks a button up by object name. The result is null when the name or the type does not match,
// and the tests use it unchecked, so a renamed button crashes them rather than failing a
// comparison.
OvPushButton *lineEditButton(OvLineEdit &edit, const char *name)
{
    return edit.findChild<OvPushButton *>(QLatin1String(name));
}

// Other tests' windows take the activation; focus needs it back.
void activateLineEditWindow(QWidget &window)
{
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // A failing QVERIFY returns from this helper only. The calling test is marked as failed but
    // runs on.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QLineEdit *innerEdit(OvLineEdit &edit)
{
    return edit.findChild<QLineEdit *>(QStringLiteral("inputEdit"));
}
} // namespace

class TestOvLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void buttonsFollowTypeAndState_data();
    void buttonsFollowTypeAndState();
    void eyeTogglesEchoMode();
    void clickInsideAndOutsideSetsEditing();
    void ownButtonsKeepFocus();
    void readOnlyHandsPressesToFrame_data();
    void readOnlyHandsPressesToFrame();
    void parentRulesAreTakenOver();
    void passwordHints();

private:
    // Shared by the tests that need an active window. It owns the edit and the other button, so
    // the two pointers below must not be deleted. Text and editing state carry over from one test
    // to the next, which is why ownButtonsKeepFocus() empties the text first.
    QWidget window;
    QPushButton *other = nullptr;
    OvLineEdit *edit = nullptr;
};

void TestOvLineEdit::initTestCase()
{
    // The theme registers the meeting-kit bundle beside the test.
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
    auto *layout = new QVBoxLayout(&window);
    edit = new OvLineEdit(&window);
    other = new QPushButton(QStringLiteral("other"), &window);
    layout->addWidget(edit);
    layout->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!edit->styleSheet().isEmpty());
    // A leftover "%B" would be a colour tag such as the B1 looked up above that was never replaced
    // by its colour.
    QVERIFY2(!edit->styleSheet().contains(QLatin1String("%B")), "colour tags are replaced");
    QCOMPARE(edit->sizeHint(), QSize(288, 32));
}

// Each row sets up one edit and names the buttons it must show. The clear button needs text,
// editing and an edit that is not read-only. The eye needs the password type and text, but no
// editing.
void TestOvLineEdit::buttonsFollowTypeAndState_data()
{
    QTest::addColumn<int>("inputType");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("clearShown");
    QTest::addColumn<bool>("eyeShown");
    QTest::newRow("plain editing") << 0 << false << true << true << "abc" << true << false;
    QTest::newRow("plain not editing") << 0 << false << true << false << "abc" << false << false;
    QTest::newRow("plain empty") << 0 << false << true << true << "" << false << false;
    QTest::newRow("password editing") << 1 << false << true << true << "abc" << true << true;
    QTest::newRow("password empty") << 1 << false << true << true << "" << false << false;
    QTest::newRow("password not editing") << 1 << false << true << false << "abc" << false << true;
    // Read-only does not stop the edit from entering the editing state. It only keeps the clear
    // button away.
    QTest::newRow("read-only") << 0 << true << true << true << "abc" << false << false;
    // The eye stays visible on a disabled edit, since its visibility follows type and text.
    QTest::newRow("disabled") << 1 << false << false << false << "abc" << false << true;
}

void TestOvLineEdit::buttonsFollowTypeAndState()
{
    QFETCH(int, inputType);
    QFETCH(bool, readOnly);
    QFETCH(bool, enabled);
    QFETCH(bool, editing);
    QFETCH(QString, text);
    QFETCH(bool, clearShown);
    QFETCH(bool, eyeShown);
    // A fresh host for each row keeps the state of one row out of the next. It owns the edit and
    // destroys it at the end of the function.
    QWidget host;
    auto *line = new OvLineEdit(&host);
    // isVisible() is true only when every ancestor is shown as well, so without this the expected
    // buttons would count as hidden.
    host.show();
    line->setInputType(inputType);
    line->setReadOnly(readOnly);
    line->setEnabled(enabled);
    // The click comes after the type, read-only and enabled settings and before the text, so the
    // edit has to update its buttons when the text changes during editing.
    if (editing)
        QTest::mouseClick(innerEdit(*line), Qt::LeftButton);
    QCOMPARE(line->isEditing(), editing && enabled);
    line->setText(text);
    QCOMPARE(lineEditButton(*line, "clearButton")->isVisible(), clearShown);
    QCOMPARE(lineEditButton(*line, "eyeButton")->isVisible(), eyeShown);
    QCOMPARE(innerEdit(*line)->echoMode(), inputType == 1 ? QLineEdit::Password : QLineEdit::Normal);
}

void TestOvLineEdit::eyeTogglesEchoMode()
{
    OvLineEdit line;
    line.setInputType(1);
    line.show();
    // The eye is hidden while a password edit is empty, so there must be text before it can be
    // clicked.
    line.setText(QStringLiteral("secret"));
    OvPushButton *eye = lineEditButton(line, "eyeButton");
    QTest::mouseClick(eye, Qt::LeftButton);
    QCOMPARE(innerEdit(line)->echoMode(), QLineEdit::Normal);
    // The "eye" property follows the echo mode: "opened" while the text is readable, an empty
    // string once it is hidden again.
    QCOMPARE(eye->property("eye").toString(), QStringLiteral("opened"));
    QTest::mouseClick(eye, Qt::LeftButton);
    QCOMPARE(innerEdit(line)->echoMode(), QLineEdit::Password);
    QCOMPARE(eye->property("eye").toString(), QString());
}

void TestOvLineEdit::clickInsideAndOutsideSetsEditing()
{
    activateLineEditWindow(window);
    // Counts each change of the editing state. The click inside and the click on the other button
    // make two; the second click inside and the hide make four.
    QSignalSpy editing(edit, &OvLineEdit::sigEditStateChanged);
    QTest::mouseClick(innerEdit(*edit), Qt::LeftButton);
    QVERIFY(edit->isEditing());
    QCOMPARE(edit->property("editing").toBool(), true);
    // The focus may arrive only after some events have been processed, so the check is repeated.
    // The editing state is there at once.
    QTRY_VERIFY(innerEdit(*edit)->hasFocus());
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(!edit->isEditing());
    QCOMPARE(edit->property("editing").toBool(), false);
    QCOMPARE(editing.count(), 2);

    QTest::mouseClick(innerEdit(*edit), Qt::LeftButton);
    QVERIFY(edit->isEditing());
    // Hiding alone must end the editing, without any press outside the edit.
    edit->hide();
    QVERIFY(!edit->isEditing());
    edit->show();
    // The application-wide filter went with the hide: a press elsewhere changes nothing now.
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(editing.count(), 4);
}

void TestOvLineEdit::ownButtonsKeepFocus()
{
    activateLineEditWindow(window);
    // Starts from an empty text, as earlier tests may have left some. The text set after the click
    // then makes the clear button appear, which needs both editing and text.
    edit->setText(QString());
    QTest::mouseClick(innerEdit(*edit), Qt::LeftButton);
    edit->setText(QStringLiteral("abc"));
    OvPushButton *clear = lineEditButton(*edit, "clearButton");
    QTRY_VERIFY(innerEdit(*edit)->hasFocus());
    QVERIFY(clear->isVisible());
    // Made only after the inner edit has the focus, so the list holds just what the clear button
    // causes.
    QSignalSpy focus(edit, &OvLineEdit::sigFocusStateChanged);
    QSignalSpy cleared(edit, &OvLineEdit::sigClearBtnClicked);
    // Puts the pointer over the button before the focus moves, so that at the moment of the focus
    // loss the cursor position matches that of a real click.
    QCursor::setPos(clear->mapToGlobal(clear->rect().center()));
    // setFocus() moves the focus whatever the focus policy of the button is, so the inner edit
    // does lose it here and must get it back.
    clear->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(cleared.count(), 1);
    QVERIFY(edit->text().isEmpty());
    QTRY_VERIFY(innerEdit(*edit)->hasFocus());
    QVERIFY(edit->isFocused());
    // Getting the focus back is not enough: a loss must not have been reported in between. Each
    // entry of the spy is the argument list of one signal, hence the comparison with a list
    // holding false.
    QVERIFY(!focus.contains(QVariantList{false}));

    QCursor::setPos(other->mapToGlobal(other->rect().center()));
    other->setFocus(Qt::MouseFocusReason);
    QVERIFY(!edit->isFocused());
    QCOMPARE(focus.last(), QVariantList{false});
    // No mouse press was sent to the other button, so the loss of focus alone has ended the
    // editing.
    QVERIFY(!edit->isEditing());
}

// framePresses is what the outer edit receives when the event is sent to the inner one. A plain
// press reaches it in both modes, a double click only in read-only mode. innerHandles tells
// whether the inner edit acts on the event itself.
void TestOvLineEdit::readOnlyHandsPressesToFrame_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("framePresses");
    QTest::addColumn<bool>("innerHandles");
    QTest::newRow("editable press") << false << false << 1 << true;
    QTest::newRow("editable double click") << false << true << 0 << true;
    QTest::newRow("read-only press") << true << false << 1 << false;
    QTest::newRow("read-only double click") << true << true << 1 << false;
}

void TestOvLineEdit::readOnlyHandsPressesToFrame()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, doubleClick);
    QFETCH(int, framePresses);
    QFETCH(bool, innerHandles);
    OvLineEdit line;
    line.setReadOnly(readOnly);
    line.setText(QStringLiteral("hello world"));
    line.show();
    QLineEdit *input = innerEdit(line);
    // setText() leaves the cursor at the end, here 11. Moved to 0, it makes a press near the right
    // edge visible as a change of position.
    input->setCursorPosition(0);
    LineEditPressCounter frame;
    // The counter sits on the outer edit, not on the inner one that gets the event, so it sees
    // just what is passed on.
    line.installEventFilter(&frame);
    // Built by hand because QTest's double click also sends single presses, which would spoil the
    // count.
    QMouseEvent press(doubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress,
                      QPointF(input->width() - 2, input->height() / 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(input, &press);
    QCOMPARE(frame.presses, framePresses);
    // The inner edit's own handling moves the cursor on a press and selects a word on a double click.
    QCOMPARE(doubleClick ? input->hasSelectedText() : input->cursorPosition() != 0, innerHandles);
}

void TestOvLineEdit::parentRulesAreTakenOver()
{
    QWidget parent;
    auto *line = new OvLineEdit(&parent);
    // The object name is what the parent's selectors below refer to.
    line->setObjectName(QStringLiteral("userName"));
    parent.show();
    const QString own = line->styleSheet();
    parent.setStyleSheet(QStringLiteral("QLabel{color:red;}"));
    // The rule for QLabel does not name this edit, so its sheet must not change.
    QCOMPARE(line->styleSheet(), own);
    // Two selector forms are covered. "#userName{...}" comes back as "OvLineEdit{...}", and
    // "OvLineEdit#userName{...}" comes back as "#userName{...}".
    parent.setStyleSheet(QStringLiteral("#userName{border:3px solid red;} OvLineEdit#userName{color:blue;}"));
    // The edit's own rules stay in front. In a style sheet the later of two equally specific rules
    // wins, so the order lets the parent's rules override them.
    QVERIFY(line->styleSheet().startsWith(own));
    QVERIFY(line->styleSheet().contains(QLatin1String("OvLineEdit{border:3px solid red;}")));
    QVERIFY(line->styleSheet().endsWith(QLatin1String("#userName{color:blue;}\r\n")));

    // After a move to another parent, that parent's rules count.
    QWidget second;
    second.show();
    // From here on the second widget owns the edit and destroys it. The first parent no longer
    // does.
    line->setParent(&second);
    second.setStyleSheet(QStringLiteral("#userName{border:5px;}"));
    QVERIFY(line->styleSheet().contains(QLatin1String("OvLineEdit{border:5px;}")));
}

// Both hints ask for 8 to 16 digits and upper and lower case letters. Only the one for true also
// lists other characters.
void TestOvLineEdit::passwordHints()
{
    OvLineEdit line;
    line.setPasswordHintType(true);
    QCOMPARE(innerEdit(line)->placeholderText(), QStringLiteral("密码由8-16位数字、大小写字母和字符组成"));
    line.setPasswordHintType(false);
    QCOMPARE(innerEdit(line)->placeholderText(), QStringLiteral("密码由8-16位数字、大小写字母组成"));
}

TAMARO_TEST_MAIN(TestOvLineEdit)
#include "tst_ovlineedit.moc"
