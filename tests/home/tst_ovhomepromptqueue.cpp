// The home prompts' turns on a real X server: a shown prompt, a modal window of the client and another of
// its windows with the input each keep the next prompt waiting, and freeing the turn opens it.

#include "homefixture.h"

#include <ovhomepromptqueue.h>

#include <QDialog>
#include <QtTest>

#include <memory>

class TestOvHomePromptQueue : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shownPromptHoldsTheTurnUntilItHides();
    void modalWindowOfTheClientHoldsTheTurn();
    void windowHomeDoesNotOwnHoldsTheTurnWhileItHasTheInput();
    void homesOwnWindowsLeaveTheTurnFree();
    void clearDropsTheWaitingPrompts();

private:
    // A prompt that records its opening and shows a window of home.
    std::function<QWidget *()> prompt(const QString &name);
    void activate(QWidget *window);

    std::unique_ptr<QWidget> m_home;
    std::unique_ptr<OvHomePromptQueue> m_queue;
    QStringList m_opened;
    QList<QWidget *> m_prompts;
};

void TestOvHomePromptQueue::init()
{
    m_home = std::make_unique<QWidget>();
    m_home->setObjectName(QStringLiteral("home"));
    m_home->setGeometry(100, 100, 400, 300);
    m_queue = std::make_unique<OvHomePromptQueue>();
    m_queue->setHomeWindow(m_home.get());
    activate(m_home.get());
}

void TestOvHomePromptQueue::cleanup()
{
    m_queue.reset();
    qDeleteAll(m_prompts);
    m_prompts.clear();
    m_home.reset();
    m_opened.clear();
}

std::function<QWidget *()> TestOvHomePromptQueue::prompt(const QString &name)
{
    return [this, name]() -> QWidget * {
        m_opened << name;
        auto *window = new QWidget(m_home.get(), Qt::Window);
        window->setGeometry(150, 150, 200, 100);
        window->show();
        m_prompts << window;
        return window;
    };
}

void TestOvHomePromptQueue::activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestOvHomePromptQueue::shownPromptHoldsTheTurnUntilItHides()
{
    m_queue->show(prompt(QStringLiteral("first")));
    m_queue->show(prompt(QStringLiteral("second")));
    QCOMPARE(m_opened, QStringList{"first"});
    QCOMPARE(m_queue->waitingCount(), 1);
    m_prompts.first()->hide();
    QTRY_COMPARE(m_opened, (QStringList{"first", "second"}));
}

void TestOvHomePromptQueue::modalWindowOfTheClientHoldsTheTurn()
{
    // A modal window the queue did not open (a forced update): nothing comes over it.
    QDialog forced;
    forced.setModal(true);
    forced.show();
    QTRY_COMPARE(QApplication::activeModalWidget(), &forced);
    m_queue->show(prompt(QStringLiteral("reminder")));
    bool ranOverIt = false;
    m_queue->runModal([&] { ranOverIt = true; });
    QCoreApplication::processEvents();
    QVERIFY(m_opened.isEmpty());
    QVERIFY(!ranOverIt);
    forced.close();
    QTRY_COMPARE(m_opened, QStringList{"reminder"});
    // The modal one keeps its place behind the shown one.
    QVERIFY(!ranOverIt);
    m_prompts.first()->close();
    QTRY_VERIFY(ranOverIt);
}

void TestOvHomePromptQueue::windowHomeDoesNotOwnHoldsTheTurnWhileItHasTheInput()
{
    // The join window: a window of its own, where the user types.
    QWidget join;
    join.setGeometry(600, 100, 300, 300);
    activate(&join);
    m_queue->show(prompt(QStringLiteral("reminder")));
    QCoreApplication::processEvents();
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(QApplication::activeWindow(), &join);
    // Back at home the turn is free.
    activate(m_home.get());
    QTRY_COMPARE(m_opened, QStringList{"reminder"});
}

void TestOvHomePromptQueue::homesOwnWindowsLeaveTheTurnFree()
{
    QWidget centre(m_home.get(), Qt::Window);
    centre.setGeometry(150, 150, 200, 100);
    activate(&centre);
    m_queue->show(prompt(QStringLiteral("reminder")));
    QCOMPARE(m_opened, QStringList{"reminder"});
}

void TestOvHomePromptQueue::clearDropsTheWaitingPrompts()
{
    m_queue->show(prompt(QStringLiteral("first")));
    m_queue->show(prompt(QStringLiteral("second")));
    m_queue->clear();
    m_prompts.first()->hide();
    QCoreApplication::processEvents();
    QCOMPARE(m_opened, QStringList{"first"});
    QCOMPARE(m_queue->waitingCount(), 0);
}

TAMARO_TEST_MAIN(TestOvHomePromptQueue)
#include "tst_ovhomepromptqueue.moc"
