/*
 * Exercises the OvCache singleton against real files under a temporary home. The host in a key
 * chooses between a store for the application and a store for the signed-in user, so tests that
 * touch user keys call setUser first. cleanup signs out after each test, but the singleton and its
 * files live on. Tests therefore keep apart by user number or by key, and a value from one may
 * still be on disk during the next. The later tests spoil the files behind the cache and check
 * what the next sign-in makes of them.
 */
#include <cachekeys.h>
#include <edition.h>
#include <logging.h>
#include <ovcache_p.h>
#include <testenvironment.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {
OvCache *cache()
{
    return OvCache::instance();
}

// The host puts this key in the user's store, so it can be read back only while somebody is signed
// in. Tests store false and read with true as the default, which tells a stored value from a
// missing one.
const QString kMirror = QStringLiteral("tamaro://qt.user.service/setting/videoMirror");

// The log sink is a plain function without a context of its own, so the list it fills is handed
// over here. Null means that nobody is collecting.
QStringList *g_cacheLogLines = nullptr;
void collectCacheLogLine(const QByteArray &line)
{
    // A line that arrives while no test collects is dropped.
    if (g_cacheLogLines)
        g_cacheLogLines->append(QString::fromUtf8(line));
}
} // namespace

class TestOvCache : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before the first test, so the cache() calls below already see the
    // temporary home.
    void initTestCase() { useTemporaryHome(); }
    // Runs after each test and each data row, also after a failed one, so the next one starts with
    // nobody signed in.
    void cleanup() { cache()->closeUser(); }

    // Follows one key through no user, user 7, sign-out and user 7 again. The reads give true
    // (default), true (default), false (stored), true (default), false (stored).
    void userKeyFollowsTheSignedInUser()
    {
        QCOMPARE(cache()->getBool(kMirror, true), true);
        cache()->set(false, kMirror); // dropped: nobody signed in
        cache()->setUser(7);
        // Still the default: the write made before the sign-in was not held back for the next
        // user.
        QCOMPARE(cache()->getBool(kMirror, true), true);
        cache()->set(false, kMirror);
        QCOMPARE(cache()->getBool(kMirror, true), false);
        cache()->closeUser();
        QCOMPARE(cache()->getBool(kMirror, true), true);
        // contains() must agree with the getters, since a default alone could also hide a value
        // that is still reachable.
        QVERIFY(!cache()->contains(kMirror));
        cache()->setUser(7);
        // User 7's value outlived the closing of the store.
        QCOMPARE(cache()->getBool(kMirror, true), false);
    }

    // Each row pairs a key with whether a write under it is kept. The host alone decides, compared
    // without regard to case.
    void keyHostSelectsTheStore_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("stored");
        QTest::newRow("app") << QStringLiteral("tamaro://qt.app.service/setting/enterSound") << true;
        QTest::newRow("user") << QStringLiteral("tamaro://qt.user.service/setting/echoAutoMute") << true;
        QTest::newRow("upper-case host") << QStringLiteral("tamaro://QT.APP.SERVICE/x") << true;
        // The scheme plays no part in choosing the store.
        QTest::newRow("other scheme same host") << QStringLiteral("http://qt.app.service/x") << true;
        QTest::newRow("other host") << QStringLiteral("tamaro://qt.other.service/x") << false;
        // The whole host has to match; beginning with a known one is not enough.
        QTest::newRow("host suffix") << QStringLiteral("tamaro://qt.app.service.example/x") << false;
        // Without a host there is no store to choose, so the write is dropped, as it is for the
        // empty and the malformed key below.
        QTest::newRow("no url") << QStringLiteral("setting/videoMirror") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("garbage") << QStringLiteral("::://[[%%") << false;
    }

    // Writes 42 and reads with -1 as the default, so a key without a store shows up as -1.
    // remove() must also cope with such a key.
    void keyHostSelectsTheStore()
    {
        QFETCH(QString, key);
        QFETCH(bool, stored);
        // Without a signed-in user the "user" row would be dropped too and would fail.
        cache()->setUser(1);
        cache()->set(42, key);
        QCOMPARE(cache()->contains(key), stored);
        QCOMPARE(cache()->getInt32(key, -1), stored ? 42 : -1);
        cache()->remove(key);
        QVERIFY(!cache()->contains(key));
    }

    // Both keys differ in the host only. If the stores shared one table under the path, the second
    // write would win and both reads would give "user".
    void samePathOnBothHostsHoldsTwoValues()
    {
        cache()->setUser(1);
        const QString app = QStringLiteral("tamaro://qt.app.service/shared/path");
        const QString user = QStringLiteral("tamaro://qt.user.service/shared/path");
        cache()->set(QStringLiteral("installation"), app);
        cache()->set(QStringLiteral("user"), user);
        QCOMPARE(cache()->getString(app), QStringLiteral("installation"));
        QCOMPARE(cache()->getString(user), QStringLiteral("user"));
    }

    // Users 11 and 12 write different texts under one key, and each must get their own back after
    // the other has been signed in.
    void switchingUsersSwitchesTheirValues()
    {
        const QString key = cacheKeyIgnoreThisEdition();
        cache()->setUser(11);
        cache()->set(QStringLiteral("eleven"), key);
        // Signing in the current user again must not lose what was just written.
        cache()->setUser(11);
        QCOMPARE(cache()->getString(key), QStringLiteral("eleven"));
        cache()->setUser(12);
        // User 12 has written nothing yet, so user 11's text must not show through.
        QVERIFY(cache()->getString(key).isEmpty());
        cache()->set(QStringLiteral("twelve"), key);
        cache()->setUser(11);
        QCOMPARE(cache()->getString(key), QStringLiteral("eleven"));
        cache()->setUser(12);
        QCOMPARE(cache()->getString(key), QStringLiteral("twelve"));
    }

    // removeKeys picks one store, by the first key in the list, and looks for the remaining keys
    // there too. A key that belongs to the other store is left alone.
    void removeKeysUsesTheFirstKeysStore()
    {
        cache()->setUser(3);
        const QString number = cacheKeyCompatibilityConferenceNumber();
        const QString timestamp = cacheKeyCompatibilityConferenceTimestamp();
        const QString appKey = cacheKeyLogoUrl();
        cache()->set(QStringLiteral("123"), number);
        cache()->set(qint64(1700000000), timestamp);
        cache()->set(QStringLiteral("logo"), appKey);
        // An empty list has no first key to pick a store by, and must remove nothing.
        cache()->removeKeys({});
        QVERIFY(cache()->contains(number));
        // The application key stands in the middle, so the timestamp after it shows that a key not
        // found in the chosen store does not end the loop.
        cache()->removeKeys({number, appKey, timestamp});
        QVERIFY(!cache()->contains(number));
        QVERIFY(!cache()->contains(timestamp));
        QVERIFY(cache()->contains(appKey));
    }

    // An empty C string is a value and keeps the key, while a null one deletes it. Nobody is
    // signed in here, so the key has to be one of the application store.
    void nullCStringRemovesTheKey()
    {
        const QString key = cacheKeyLoginAutoLoginStatus();
        cache()->set("TRUE", key);
        QCOMPARE(cache()->getString(key), QStringLiteral("TRUE"));
        cache()->set("", key);
        QVERIFY(cache()->contains(key));
        QVERIFY(cache()->getString(key).isEmpty());
        // The cast selects the overload for C strings.
        cache()->set(static_cast<const char *>(nullptr), key);
        QVERIFY(!cache()->contains(key));
    }

    // Each type is tried with a value that a narrower or wrongly signed encoding would change.
    void valuesReadBackUnchanged()
    {
        cache()->setUser(5);
        const QString text = QStringLiteral("张三 (Zhang San) 😀");
        cache()->set(text, cacheKeyMeetingResumeAccount());
        QCOMPARE(cache()->getString(cacheKeyMeetingResumeAccount()), text);

        // 4000000000 does not fit a signed 32-bit number. Had the sign been extended on the way,
        // the 64-bit read would give -294967296.
        cache()->set(quint32(4000000000u), cacheKeyMeetingResumeLastTime());
        QCOMPARE(cache()->getInt64(cacheKeyMeetingResumeLastTime(), 0), qint64(4000000000u));

        cache()->set(qint32(-5), cacheKeyVideoLightAdjust());
        QCOMPARE(cache()->getInt32(cacheKeyVideoLightAdjust(), 0), -5);
        // -1099511627776 needs more than 32 bits, so a cut to 32 bits would lose it.
        cache()->set(-(qint64(1) << 40), cacheKeyCompatibilityConferenceTimestamp());
        QCOMPARE(cache()->getInt64(cacheKeyCompatibilityConferenceTimestamp(), 0), -(qint64(1) << 40));
        cache()->set(quint64(~0ull), cacheKeyWsTimeStamp());
        QCOMPARE(cache()->getUInt64(cacheKeyWsTimeStamp(), 0), quint64(~0ull));
        // 2.5 and the 0.25 below have exact binary forms, so no rounding blurs the comparison.
        cache()->set(2.5, cacheKeyH5ConfigInfo());
        QCOMPARE(cache()->getDouble(cacheKeyH5ConfigInfo(), 0), 2.5);
        cache()->set(0.25f, cacheKeyLiveRedPoint());
        QCOMPARE(cache()->getFloat(cacheKeyLiveRedPoint(), 0), 0.25f);

        // The empty element in the middle must keep its place; dropping it would leave two
        // entries.
        const QVector<QByteArray> urls{"https://a/b.png", QByteArray(), "张"};
        cache()->set(urls, cacheKeyRemoteVirtualBgUrls());
        QCOMPARE(cache()->getVector(cacheKeyRemoteVirtualBgUrls()), urls);
        // This key was not written here: a missing list reads as an empty one, and a missing
        // number as the default passed in.
        QVERIFY(cache()->getVector(cacheKeyVideovirtualbglist()).isEmpty());
        QCOMPARE(cache()->getUInt32(cacheKeyUseOsHandleData(), 2), quint32(2));
    }

    // The ids name folders on disk. A change to the hash or its spelling would make the cache look
    // for existing stores under other names, so a known digest is pinned here.
    void storeIdsAreHashesOfTheirSeeds()
    {
        QCOMPARE(OvCachePrivate::hashText(QStringLiteral("abc")),
                 QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
        cache()->setUser(77);
        // The downcast relies on the singleton being an OvCachePrivate object.
        const QString id = static_cast<OvCachePrivate *>(cache())->userStoreId();
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch());
        // The folder is there right after sign-in, before any value has been set.
        QVERIFY(QFileInfo(cacheDir() + id).isDir());
    }

    // Signing in moves an older folder, nested content included, to the place under cacheDir().
    void olderUserFolderMovesIntoTheNewOne()
    {
        const QString id = OvCachePrivate::userStoreIdFor(88);
        // "Cache" and the id form one folder name with no slash between them: id "ab" would give
        // "/Cacheab".
        const QString older = appDataRoot() + QStringLiteral("/Cache") + id;
        QVERIFY(QDir().mkpath(older + QStringLiteral("/nested")));
        QFile marker(older + QStringLiteral("/nested/marker.txt"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write("kept");
        // Closing writes the buffered text out before the sign-in moves the folder.
        marker.close();

        cache()->setUser(88);
        QVERIFY(!QFileInfo::exists(older));
        QFile moved(cacheDir() + id + QStringLiteral("/nested/marker.txt"));
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), QByteArray("kept"));

        // A later sign-in does not look for the older folder again.
        cache()->closeUser();
        QVERIFY(QDir().mkpath(older));
        cache()->setUser(88);
        QVERIFY(QFileInfo::exists(older));
        // The second sign-in left this folder where it was, so the test clears it away itself.
        QDir(older).removeRecursively();
    }

    // The store file bears the same name as its folder. Creating a folder at that inner path means
    // the file cannot be opened there, and the cache has to keep the values elsewhere and log it.
    void unusableUserStoreFallsBackToAFreshOneAndSaysSo()
    {
        const qint32 user = 4711;
        const QString id = OvCachePrivate::userStoreIdFor(user);
        // A folder where the store file should be.
        QVERIFY(QDir().mkpath(QDir(cacheDir()).filePath(id + QLatin1Char('/') + id)));
        QStringList lines;
        g_cacheLogLines = &lines;
        // The sink is in place before setUser, because the sign-in is where the store gets opened.
        setLogSink(&collectCacheLogLine);
        cache()->setUser(user);
        cache()->set(false, kMirror);
        // Both are reset before the first check. A failing check returns at once and would
        // otherwise leave the pointer aimed at a list that no longer exists.
        setLogSink(nullptr);
        g_cacheLogLines = nullptr;
        QCOMPARE(cache()->getBool(kMirror, true), false);
        QVERIFY2(lines.filter(QStringLiteral("store:")).size() >= 2,
                 qPrintable(lines.join(QLatin1Char('\n'))));

        // The next sign-in finds the values again.
        cache()->closeUser();
        // The blocking folder has not been cleared by the test, so this sign-in has to find its
        // way to the replacement store again.
        cache()->setUser(user);
        QCOMPARE(cache()->getBool(kMirror, true), false);
    }

    // atLeast is how many of the 200 records must survive. A flipped bit may cost one record,
    // leaving 199; a cut at half may also spoil the record it runs through, leaving 99.
    void damagedStoreKeepsEveryRecordThatPasses_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("atLeast");
        QTest::newRow("one bit flipped in the middle") << "flip" << 199;
        QTest::newRow("cut in half") << "cut" << 99;
    }

    // Writes 200 records, spoils the closed file, signs in again and counts what can still be
    // read.
    void damagedStoreKeepsEveryRecordThatPasses()
    {
        QFETCH(QString, damage);
        QFETCH(int, atLeast);
        // Static, so the rows get users 4801 and 4802 and the second does not meet the file
        // repaired in the first.
        static qint32 user = 4800;
        ++user;
        const QString id = OvCachePrivate::userStoreIdFor(user);
        const QString folder = QDir(cacheDir()).filePath(id);
        const QString path = QDir(folder).filePath(id);
        const auto key = [](int n) { return QStringLiteral("tamaro://qt.user.service/test/value%1").arg(n); };
        cache()->setUser(user);
        for (int n = 0; n < 200; ++n)
            cache()->set(QStringLiteral("value number %1").arg(n), key(n));
        // The store must be closed before its file is changed from outside, or the cache could
        // still be working on it.
        cache()->closeUser();

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        if (damage == QLatin1String("flip"))
            bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x04);
        else
            bytes.truncate(bytes.size() / 2);
        // readAll() left the position at the end. Without the seek, the write would start there
        // and leave a gap of zeros in front.
        QVERIFY(file.resize(0) && file.seek(0) && file.write(bytes) == bytes.size());
        file.close();

        QStringList lines;
        g_cacheLogLines = &lines;
        setLogSink(&collectCacheLogLine);
        // The damage is found and handled during this call, so the log is collected around it
        // alone.
        cache()->setUser(user);
        setLogSink(nullptr);
        g_cacheLogLines = nullptr;
        int kept = 0;
        for (int n = 0; n < 200; ++n) {
            const QString value = cache()->getString(key(n));
            if (!value.isEmpty()) {
                // A record may be lost, but one that is returned must be correct to the letter.
                QCOMPARE(value, QStringLiteral("value number %1").arg(n));
                ++kept;
            }
        }
        // The upper bound shows that the damage did hit a record; with 200 kept, the test would
        // have proved nothing.
        QVERIFY2(kept >= atLeast && kept < 200, qPrintable(QString::number(kept)));
        // The file as it was stays beside the repaired one, and the log says so.
        QFile aside(path + QStringLiteral(".corrupt"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // The copy is compared with the damaged bytes, so it must have been taken before the
        // repair changed anything.
        QCOMPARE(aside.readAll(), bytes);
        QVERIFY2(!lines.filter(QStringLiteral(".corrupt")).isEmpty(),
                 qPrintable(lines.join(QLatin1Char('\n'))));
    }

    // One thread switches between users 100, 101 and 102 and signs out 300 times while this one
    // writes and reads. The value read is not checked, since the user may change between the two
    // calls; the test is that both threads come through.
    void userSwitchOnAnotherThreadIsSafe()
    {
        // Declared before the thread object, which uses it by reference and is destroyed first.
        std::atomic<bool> stop{false};
        std::unique_ptr<QThread> engine(QThread::create([&] {
            for (int i = 0; i < 300; ++i) {
                cache()->setUser(100 + i % 3);
                cache()->closeUser();
            }
            stop = true;
        }));
        engine->start();
        while (!stop) {
            cache()->set(true, kMirror);
            cache()->getBool(kMirror, false);
        }
        QVERIFY(engine->wait(10000));
    }
};

TAMARO_TEST_GUILESS_MAIN(TestOvCache)
#include "tst_ovcache.moc"
