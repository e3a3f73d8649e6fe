/*
 * Checks ValueIndex by putting it and a std::map through the same random puts and removals, and by
 * fixed cases for replaced values, empty keys and moves. The random run compares the return value
 * at every step, and the whole contents through expectSame() at intervals and after the last step.
 */
#include "valueindex.h"

#include <QtTest>

#include <map>
#include <random>
#include <string>

namespace {

using Model = std::map<std::string, std::string>;

// Every key of the model reads back its value, absent keys read as absent, and a walk over the index
// meets each entry exactly once.
void expectSame(const ValueIndex &index, const Model &model, int keyRange)
{
    QCOMPARE(index.size(), model.size());
    for (int k = 0; k < keyRange; ++k) {
        const std::string key = "tamaro://qt.app.service/group/key" + std::to_string(k);
        const auto expected = model.find(key);
        std::string_view value;
        const bool found = index.find(key, value);
        QCOMPARE(found, expected != model.end());
        QCOMPARE(index.contains(key), found);
        if (found)
            QCOMPARE(std::string(value), expected->second);
    }
    Model walked;
    index.forEach([&walked](std::string_view key, std::string_view value) {
        // emplace() reports false for a key already met, which catches an entry visited twice. A
        // failure here leaves only the lambda, not expectSame().
        QVERIFY(walked.emplace(std::string(key), std::string(value)).second);
    });
    QVERIFY(walked == model);
}

} // namespace

class TestValueIndex : public QObject
{
    Q_OBJECT
private slots:
    void matchesAMapThroughPutsAndRemovals_data();
    void matchesAMapThroughPutsAndRemovals();
    void replacedValuesReadBackExactly();
    void movedIndexKeepsItsEntries();
};

void TestValueIndex::matchesAMapThroughPutsAndRemovals_data()
{
    QTest::addColumn<int>("keyRange");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("removeShare"); // percent of steps that remove

    // Few keys and many removals: long runs that wrap around the table's end, emptied and refilled.
    QTest::newRow("few keys, mostly removals") << 12 << 4000 << 60;
    QTest::newRow("few keys, churn") << 40 << 4000 << 40;
    // Enough keys for several growths of the table.
    QTest::newRow("many keys, growing") << 3000 << 20000 << 15;
}

void TestValueIndex::matchesAMapThroughPutsAndRemovals()
{
    QFETCH(int, keyRange);
    QFETCH(int, steps);
    QFETCH(int, removeShare);

    // A fixed seed gives the same steps on each run, so a failure can be repeated.
    std::mt19937 random(20261217);
    ValueIndex index;
    Model model;
    for (int step = 0; step < steps; ++step) {
        const int k = int(random() % unsigned(keyRange));
        const std::string key = "tamaro://qt.app.service/group/key" + std::to_string(k);
        const auto before = model.find(key);
        // Both put() and remove() return the size of the value that was there before. An empty
        // value gives 0, so an absent key needs npos to be told apart.
        const size_t previous = before == model.end() ? ValueIndex::npos : before->second.size();
        if (int(random() % 100) < removeShare) {
            QCOMPARE(index.remove(key), previous);
            model.erase(key);
        } else {
            // Lengths run from 0 to 39, and the letter follows the step: step 27 writes 'b'.
            const std::string value(random() % 40, char('a' + step % 26));
            QCOMPARE(index.put(key, value), previous);
            model[key] = value;
        }
        if (step % 97 == 0 || step == steps - 1) {
            expectSame(index, model, keyRange);
            // A failed check inside expectSame() returns only from that function, so the run has
            // to stop itself here.
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void TestValueIndex::replacedValuesReadBackExactly()
{
    ValueIndex index;
    const std::string key = "tamaro://qt.user.service/setting/name";
    std::string_view value;
    // The sizes go up, down and to zero under one key. The last value needs its length given, 12
    // bytes, because a plain C string would end at its first zero byte.
    for (const std::string &stored : {std::string("short"), std::string(300, 'x'), std::string("mid value"),
                                      std::string(), std::string("\0zero\0inside", 12)}) {
        index.put(key, stored);
        QVERIFY(index.find(key, value));
        QCOMPARE(std::string(value), stored);
    }
    // An empty key is a key like any other.
    index.put(std::string_view(), "empty key");
    QVERIFY(index.find(std::string_view(), value));
    QCOMPARE(std::string(value), std::string("empty key"));
    // Five puts under one key count once, and the empty key makes two.
    QCOMPARE(index.size(), size_t(2));
}

void TestValueIndex::movedIndexKeepsItsEntries()
{
    ValueIndex index;
    index.reserve(500);
    for (int i = 0; i < 500; ++i)
        index.put("key" + std::to_string(i), std::to_string(i));
    ValueIndex moved(std::move(index));
    // The source of a move must be empty and still usable, which is more than the standard library
    // promises for its own types in general.
    QCOMPARE(index.size(), size_t(0));
    QVERIFY(!index.contains("key1"));
    ValueIndex assigned;
    // The target holds an entry of its own, to show that assignment drops the old contents instead
    // of merging them.
    assigned.put("stale", "value");
    assigned = std::move(moved);
    QCOMPARE(assigned.size(), size_t(500));
    QVERIFY(!assigned.contains("stale"));
    std::string_view value;
    QVERIFY(assigned.find("key499", value));
    QCOMPARE(std::string(value), std::string("499"));
}

TAMARO_TEST_APPLESS_MAIN(TestValueIndex)

#include "tst_valueindex.moc"
