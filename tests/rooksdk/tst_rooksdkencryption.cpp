/*
 * Checks two kinds of encryption call on the loaded engine. The AES call answers directly, through
 * its return value, the output buffer and a length that goes in as room and comes out as size; the
 * RSA call answers later through a callback that the recorder keeps. Both tests then search the
 * log, which is new for each row, to see that secret text was not written there.
 */
#include "enginefixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The stand-in's encryption for the management platform's hand-off: real AES-128-CTR, as long as its
// input, refusing what does not fit; the RSA answer in two parts, with nothing of the key in the log.
class TestRookSdkEncryption : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { engine->shutdown(); }

    void aesCtrMatchesTheStandardCipher();
    void aesRefusesWhatDoesNotFit_data();
    void aesRefusesWhatDoesNotFit();
    void rsaAnswersTwoPartsAndLogsOnlyTheLength();

private:
    QString log() const;

    QLibrary library;
    RookSDK::IRookSDK *engine = nullptr;
    CallbackRecorder recorder;
    std::unique_ptr<QTemporaryDir> home;
    QByteArray logDir;
};

void TestRookSdkEncryption::initTestCase()
{
    QString error;
    useStandInTimeScale();
    engine = loadStandInEngine(library, &error);
    QVERIFY2(engine, qPrintable(error));
}

void TestRookSdkEncryption::init()
{
    home = std::make_unique<QTemporaryDir>();
    logDir = QFile::encodeName(home->filePath(QStringLiteral("log")));
    recorder.clear();
    QCOMPARE(engine->init(&recorder, standInConfig(logDir)), 0);
}

QString TestRookSdkEncryption::log() const
{
    QFile file(home->filePath(QStringLiteral("log/rooksdk-standin.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestRookSdkEncryption::aesCtrMatchesTheStandardCipher()
{
    QByteArray key("0123456789abcdef");
    // 46 bytes, two full AES blocks and 14 bytes more, so a cipher that pads to whole blocks would
    // give 48 and fail the length check.
    const QByteArray input("sk=standin-security-key&r=ABCDEFGHIJKLMNOPQRST");
    // openssl enc -aes-128-ctr with this key and a zero initial counter.
    const QByteArray expected = QByteArray::fromHex(
        "78f028a93f25ce917c73e2b7a57c40a768c4351571039dcf37ad931df3771faa05aa630fb2c6c18dc006c0e2f6f8");
    QByteArray output(128, '\0');
    // Goes in as the room in the buffer, 128, and must come back as the number of bytes written,
    // 46.
    int length = output.size();
    QVERIFY(engine->AESCTR_encrypt(reinterpret_cast<unsigned char *>(key.data()), 16,
                                   reinterpret_cast<const unsigned char *>(input.constData()), input.size(),
                                   reinterpret_cast<unsigned char *>(output.data()), length));
    QCOMPARE(length, input.size());
    QCOMPARE(output.left(length), expected);
    QVERIFY(!log().contains(QStringLiteral("standin-security-key")));
}

void TestRookSdkEncryption::aesRefusesWhatDoesNotFit_data()
{
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<int>("inputLength");
    QTest::addColumn<int>("room");

    // Each row breaks one rule only: here 20 bytes fit easily but the key length is wrong; in the
    // next the key is right but 200 bytes exceed the room of 128.
    QTest::newRow("short key") << 8 << 20 << 128;
    QTest::newRow("no room") << 16 << 200 << 128;
}

void TestRookSdkEncryption::aesRefusesWhatDoesNotFit()
{
    QFETCH(int, keyLength);
    QFETCH(int, inputLength);
    QFETCH(int, room);

    // The buffer holds 16 bytes even in the row that states 8, so only the stated length is at
    // fault.
    QByteArray key(16, 'k');
    const QByteArray input(inputLength, 'p');
    QByteArray output(room, '\0');
    int length = room;
    QVERIFY(!engine->AESCTR_encrypt(reinterpret_cast<unsigned char *>(key.data()), keyLength,
                                    reinterpret_cast<const unsigned char *>(input.constData()), input.size(),
                                    reinterpret_cast<unsigned char *>(output.data()), length));
    QCOMPARE(length, 0);
    // A refusal must leave the buffer untouched, with no partly encrypted bytes in it.
    QCOMPARE(output, QByteArray(room, '\0'));
}

void TestRookSdkEncryption::rsaAnswersTwoPartsAndLogsOnlyTheLength()
{
    engine->RSA_encrypt("KeyOfSixteenChrs");
    QVERIFY(waitFor([this] { return recorder.has("onRSAEncrypt"); }, 100));
    const QString answer = QString::fromStdString(recorder.last("onRSAEncrypt").text);
    const QStringList parts = answer.split(QStringLiteral("segmentation"));
    QCOMPARE(parts.size(), 2);
    for (const QString &part : parts) {
        // Needed beside the round trip below, which an empty part would pass.
        QVERIFY(!part.isEmpty());
        // Decoding skips characters outside the alphabet, so only the comparison after encoding
        // again proves clean Base64: "QUI" would come back as "QUI=" and fail.
        QCOMPARE(QByteArray::fromBase64(part.toLatin1()).toBase64(), part.toLatin1());
    }
    // Finding this line also shows that the log was really read, which gives the absence check
    // after it its meaning.
    QVERIFY(log().contains(QStringLiteral("RSA_encrypt of 16 characters")));
    QVERIFY(!log().contains(QStringLiteral("KeyOfSixteenChrs")));
}

TAMARO_TEST_MAIN(TestRookSdkEncryption)
#include "tst_rooksdkencryption.moc"
