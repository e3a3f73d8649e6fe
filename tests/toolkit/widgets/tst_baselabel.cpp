// The copy label: its menu's texts by interface language and after a language change, copy offered only
// with a selection, select all then copy.

#include <applanguage.h>
#include <baselabel.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QtTest>

// Builds a label under a chosen application language and reads back its two actions, its context
// menu and the clipboard. The language is process-wide state, so tests that change it depend on
// cleanup() to restore it for the next one. The selection test sends context menu events itself
// and closes the modal menu with a timer, because the opening would otherwise block the test.
class TestBaseLabel : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void textsByLanguage_data();
    void textsByLanguage();
    void languageChangeRetranslates();
    void copyNeedsASelection();
    void menuAndShortcuts();
};

void TestBaseLabel::cleanup()
{
    // QtTest runs this after each data row as well as after each plain test, so a language set by
    // one row can't leak into the next.
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
}

void TestBaseLabel::textsByLanguage_data()
{
    // The column names must match the QFETCH variable names in textsByLanguage(), since QtTest
    // looks the values up by name.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("selectAll");
    // In a menu the part after the tab is drawn in the shortcut column, but text() returns the
    // whole string, so the expected values carry it too.
    QTest::newRow("en_US") << "en_US"
                           << "Copy\tCtrl+C"
                           << "Select All\tCtrl+A";
    // The hyphen form must give the same texts as the underscore form.
    QTest::newRow("en-US") << "en-US"
                           << "Copy\tCtrl+C"
                           << "Select All\tCtrl+A";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "复制\tCtrl+C"
                           << "选择全部\tCtrl+A";
    QTest::newRow("zh-CN") << "zh-CN"
                           << "复制\tCtrl+C"
                           << "选择全部\tCtrl+A";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "複製\tCtrl+C"
                           << "選擇全部\tCtrl+A";
    // A language outside the known ones falls back to the Traditional Chinese texts, the same as
    // the zh_TW row, not to English.
    QTest::newRow("unknown") << "fr_FR"
                             << "複製\tCtrl+C"
                             << "選擇全部\tCtrl+A";
}

void TestBaseLabel::textsByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, copy);
    QFETCH(QString, selectAll);
    // The language has to be set before the label is built: no change event is sent here, so the
    // texts compared are those given at construction.
    setCurrentAppLanguage(language);
    BaseLabel label;
    QCOMPARE(label.copyAction()->text(), copy);
    QCOMPARE(label.selectAllAction()->text(), selectAll);
}

void TestBaseLabel::languageChangeRetranslates()
{
    setCurrentAppLanguage(QStringLiteral("zh_TW"));
    BaseLabel label;
    QCOMPARE(label.copyAction()->text(), QStringLiteral("複製\tCtrl+C"));
    setCurrentAppLanguage(QStringLiteral("en_US"));
    // The event is sent directly and handled before sendEvent() returns, so the new texts can be
    // compared at once without an event loop.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&label, &change);
    QCOMPARE(label.copyAction()->text(), QStringLiteral("Copy\tCtrl+C"));
    QCOMPARE(label.selectAllAction()->text(), QStringLiteral("Select All\tCtrl+A"));
}

void TestBaseLabel::copyNeedsASelection()
{
    BaseLabel label;
    // A QLabel holds no selection unless its text is selectable, so without this flag the select
    // all step would have nothing to act on.
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    label.setText(QStringLiteral("https://meet.example.invalid/j/100200300"));
    label.show();
    QVERIFY(!label.hasSelectedText());
    // The menu runs modally; it is closed as soon as it shows.
    QTimer::singleShot(0, label.contextMenu(), &QMenu::close);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&label, &event);
    QVERIFY(!label.copyAction()->isEnabled());

    // A known old value makes the last comparison meaningful: it passes only if the copy action
    // really replaced the clipboard's text.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    label.selectAllAction()->trigger();
    QVERIFY(label.hasSelectedText());
    // The first timer fired once and is spent, so each opening of the menu needs its own.
    QTimer::singleShot(0, label.contextMenu(), &QMenu::close);
    QCoreApplication::sendEvent(&label, &event);
    // The enabled state is read after a second opening, this time with a selection present.
    QVERIFY(label.copyAction()->isEnabled());
    label.copyAction()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), label.text());
}

void TestBaseLabel::menuAndShortcuts()
{
    BaseLabel label;
    // The order is fixed: copy, separator, select all. An action added to the menu changes the
    // count and the positions checked here.
    const QList<QAction *> actions = label.contextMenu()->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0), label.copyAction());
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2), label.selectAllAction());
    QCOMPARE(label.copyAction()->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(label.selectAllAction()->shortcut(), QKeySequence(QKeySequence::SelectAll));
    QCOMPARE(label.copyAction()->shortcutContext(), Qt::ApplicationShortcut);
    QVERIFY(label.copyAction()->isShortcutVisibleInContextMenu());
    QCOMPARE(label.contextMenuPolicy(), Qt::DefaultContextMenu);
}

TAMARO_TEST_MAIN(TestBaseLabel)
#include "tst_baselabel.moc"
