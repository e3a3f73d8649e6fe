/*
 * Guards the binary shape of the engine interface and the ownership rules of its text, list and
 * record types. The slot tests turn pointers to virtual members into table positions with slotOf
 * and compare them with fixed numbers, because a virtual call goes by position and not by name.
 * The remaining tests change or reassign an original after copying it and check that the copy
 * stays as it was, and they try null pointers, bad counts and assignment to itself. They keep no
 * state between them.
 */
#include "rooksdk.h"

#include <QtTest>

#include <cstring>

using namespace RookSDK;

namespace {

// Position of a virtual operation in its class's table (the Itanium C++ ABI of GCC and Clang keeps the
// table offset plus one in a pointer to a virtual member function).
template <typename Member> int slotOf(Member member)
{
    // Mirrors the two words of a member pointer. The first one is read for the slot, and the
    // second is there so that the sizes match.
    struct Representation
    {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    };
    static_assert(sizeof(Member) == sizeof(Representation), "unexpected member pointer layout");
    Representation representation;
    // The bytes are copied because reading the member pointer through a pointer to another type
    // would break the aliasing rules. The assertion above ensures that the copy fills the struct
    // exactly.
    std::memcpy(&representation, &member, sizeof representation);
    // With 8-byte pointers, the operation in slot 3 lies at offset 24 and is stored as 25, so (25
    // - 1) / 8 gives 3. The result has meaning for virtual members alone, since for others the
    // word is a plain address.
    return int((representation.pointer - 1) / sizeof(void *));
}

} // namespace

class TestRookSdkInterface : public QObject
{
    Q_OBJECT

private slots:
    void requestOperationsKeepTheirSlots_data();
    void requestOperationsKeepTheirSlots();
    void callbackOperationsKeepTheirSlots_data();
    void callbackOperationsKeepTheirSlots();
    void defaultTextIsAnEmptyOwnedBuffer();
    void copiedTextOwnsItsBytes();
    void nullTextReadsAsEmpty();
    void assigningATextToItselfKeepsIt();
    void copiedListCopiesEveryElement();
    void listWithoutElementsIsEmpty_data();
    void listWithoutElementsIsEmpty();
    void recordsCopyDeeply();
};

void TestRookSdkInterface::requestOperationsKeepTheirSlots_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("expected");
    // The numbers are samples spread over the table. Inserting an operation between makeCall at 50
    // and setAudioPeakMeterEnabled at 79 would leave the first row passing and move the second to
    // 80, so the failing rows show where the order changed.
    QTest::newRow("init") << slotOf(&IRookSDK::init) << 0;
    QTest::newRow("updateRestServer") << slotOf(&IRookSDK::updateRestServer) << 3;
    // The name stands for two overloads, and the cast picks one by its parameter list. Each
    // overload has its own slot, here 12 and 13.
    QTest::newRow("loginExtToken one text")
        << slotOf(static_cast<void (IRookSDK::*)(const char *)>(&IRookSDK::loginExtToken)) << 12;
    QTest::newRow("loginExtToken two texts")
        << slotOf(static_cast<void (IRookSDK::*)(const char *, const char *)>(&IRookSDK::loginExtToken))
        << 13;
    QTest::newRow("login account")
        << slotOf(static_cast<void (IRookSDK::*)(const char *, const char *, const char *)>(&IRookSDK::login))
        << 15;
    QTest::newRow("anomousLogin") << slotOf(&IRookSDK::anomousLogin) << 19;
    // Overloads need not be neighbours: this login stands at 20, five slots after the one that
    // takes three texts.
    QTest::newRow("login token")
        << slotOf(static_cast<void (IRookSDK::*)(const char *, const OvTokenLoginParam &)>(&IRookSDK::login))
        << 20;
    QTest::newRow("makeCall") << slotOf(&IRookSDK::makeCall) << 50;
    QTest::newRow("setAudioPeakMeterEnabled") << slotOf(&IRookSDK::setAudioPeakMeterEnabled) << 79;
    QTest::newRow("pausePSE") << slotOf(&IRookSDK::pausePSE) << 84;
    QTest::newRow("changeLayout") << slotOf(&IRookSDK::changeLayout) << 138;
    QTest::newRow("log") << slotOf(&IRookSDK::log) << 143;
    QTest::newRow("logUpload") << slotOf(&IRookSDK::logUpload) << 144;
    QTest::newRow("getDynUpsModuleInfoWithType") << slotOf(&IRookSDK::getDynUpsModuleInfoWithType) << 186;
    QTest::newRow("openLanguageChannel") << slotOf(&IRookSDK::openLanguageChannel) << 202;
    QTest::newRow("convertYUV2ARGB") << slotOf(&IRookSDK::convertYUV2ARGB) << 214;
    QTest::newRow("clearCacheLoginInfo") << slotOf(&IRookSDK::clearCacheLoginInfo) << 216;
    QTest::newRow("reConnectWsRightNow") << slotOf(&IRookSDK::reConnectWsRightNow) << 224;
}

void TestRookSdkInterface::requestOperationsKeepTheirSlots()
{
    QFETCH(int, slot);
    QFETCH(int, expected);
    QCOMPARE(slot, expected);
}

void TestRookSdkInterface::callbackOperationsKeepTheirSlots_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("expected");
    QTest::newRow("onError") << slotOf(&IRookSDKCallbacks::onError) << 0;
    QTest::newRow("onLoginStateChanged") << slotOf(&IRookSDKCallbacks::onLoginStateChanged) << 8;
    // The reserved operations are checked like the named ones because they take up slots too.
    // Removing onReservedC at 57, for example, would pull onVideoFrameReady from 58 to 57 and
    // shift what follows it.
    QTest::newRow("onReservedA") << slotOf(&IRookSDKCallbacks::onReservedA) << 27;
    QTest::newRow("onSetNoDisturbInCallResult")
        << slotOf(&IRookSDKCallbacks::onSetNoDisturbInCallResult) << 33;
    QTest::newRow("onSetRecoveryConfAfterReconnectionResult")
        << slotOf(&IRookSDKCallbacks::onSetRecoveryConfAfterReconnectionResult) << 35;
    QTest::newRow("onCallStateChanged") << slotOf(&IRookSDKCallbacks::onCallStateChanged) << 44;
    QTest::newRow("onReservedC") << slotOf(&IRookSDKCallbacks::onReservedC) << 57;
    QTest::newRow("onVideoFrameReady") << slotOf(&IRookSDKCallbacks::onVideoFrameReady) << 58;
    QTest::newRow("onReservedB") << slotOf(&IRookSDKCallbacks::onReservedB) << 115;
    QTest::newRow("onTranslationLanguageConfigResult")
        << slotOf(&IRookSDKCallbacks::onTranslationLanguageConfigResult) << 125;
    QTest::newRow("onReservedD") << slotOf(&IRookSDKCallbacks::onReservedD) << 135;
    QTest::newRow("onGetCloudConfig") << slotOf(&IRookSDKCallbacks::onGetCloudConfig) << 143;
    QTest::newRow("onRSAEncrypt") << slotOf(&IRookSDKCallbacks::onRSAEncrypt) << 146;
}

void TestRookSdkInterface::callbackOperationsKeepTheirSlots()
{
    QFETCH(int, slot);
    QFETCH(int, expected);
    QCOMPARE(slot, expected);
}

void TestRookSdkInterface::defaultTextIsAnEmptyOwnedBuffer()
{
    const OvString text;
    // The default text has a real buffer holding just the terminator, so its data can be read
    // without a null check. A text built from a null pointer differs in this.
    QVERIFY(text.data != nullptr);
    QCOMPARE(text.data[0], '\0');
    QCOMPARE(text.length, 0);
}

void TestRookSdkInterface::copiedTextOwnsItsBytes()
{
    OvString original("meeting");
    const OvString copy(original);
    // The original changes after the copy was made, so the copy must still read "meeting". The
    // assignment further down happens after this change and must therefore give "Meeting".
    original.data[0] = 'M';
    QVERIFY(copy.data != original.data);
    QCOMPARE(QByteArray(copy.c_str()), QByteArray("meeting"));
    QCOMPARE(copy.length, 7);

    // The target already holds a text, so this covers replacing an existing buffer and not just
    // filling a new object.
    OvString assigned("x");
    assigned = original;
    QCOMPARE(QByteArray(assigned.c_str()), QByteArray("Meeting"));
}

void TestRookSdkInterface::nullTextReadsAsEmpty()
{
    const OvString text(static_cast<const char *>(nullptr));
    QVERIFY(text.data == nullptr);
    QCOMPARE(QByteArray(text.c_str()), QByteArray());
    QVERIFY(text.empty());
    // Copying must not measure or read the null pointer. The copy reports size 0.
    const OvString copy(text);
    QCOMPARE(copy.size(), std::size_t(0));
}

void TestRookSdkInterface::assigningATextToItselfKeepsIt()
{
    OvString text("same");
    const char *buffer = text.data;
    OvString &alias = text;
    // Both sides are the same object. An assignment that released its buffer before copying would
    // read freed memory, and the unchanged pointer below shows that the buffer was kept.
    text = alias;
    QCOMPARE(text.data, buffer);
    QCOMPARE(QByteArray(text.c_str()), QByteArray("same"));
}

void TestRookSdkInterface::copiedListCopiesEveryElement()
{
    OvArray<OvInOutInfo> list(2);
    list[0].displayName = "a";
    list[1].displayName = "b";
    const OvArray<OvInOutInfo> copy(list);
    list[0].displayName = "changed";
    QCOMPARE(copy.size(), 2);
    QCOMPARE(QByteArray(copy[0].displayName.c_str()), QByteArray("a"));
    QCOMPARE(QByteArray(copy[1].displayName.c_str()), QByteArray("b"));
}

void TestRookSdkInterface::listWithoutElementsIsEmpty_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("nullData");
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("negative") << -5 << false;
    // The count claims three elements but the pointer is null, so empty() has to look at the
    // pointer as well as at the count.
    QTest::newRow("null elements") << 3 << true;
}

void TestRookSdkInterface::listWithoutElementsIsEmpty()
{
    QFETCH(int, count);
    QFETCH(bool, nullData);
    OvArray<int> list(1);
    if (nullData) {
        // The list owns this array. It is released here because the next line drops the pointer to
        // it, and deleting the null pointer later does nothing.
        delete[] list.data;
        list.data = nullptr;
    }
    list.count = count;
    QVERIFY(list.empty());
    // begin() and end() must meet, or a range loop would run: with a count of -5, adding the count
    // to the pointer would put the end five elements before the start.
    QCOMPARE(list.begin(), list.end());
    // Copying has to treat such a count as zero, because allocating an array of negative length
    // fails.
    const OvArray<int> copy(list);
    QVERIFY(copy.empty());
}

void TestRookSdkInterface::recordsCopyDeeply()
{
    OvClientConfigResult result;
    result.code = 0;
    result.uiCustomization.translucenceRules.cpuNames = OvArray<OvString>(1);
    result.uiCustomization.translucenceRules.cpuNames[0] = "cpu";
    result.wxChannels = OvArray<OvString>(1);
    result.wxChannels[0] = "wx";
    OvClientConfigResult copy;
    // Assignment is tested here, not copy construction. It has to reach the lists nested inside
    // uiCustomization as well as the one directly in the record.
    copy = result;
    result.wxChannels[0] = "other";
    QCOMPARE(QByteArray(copy.wxChannels[0].c_str()), QByteArray("wx"));
    QCOMPARE(QByteArray(copy.uiCustomization.translucenceRules.cpuNames[0].c_str()), QByteArray("cpu"));
    // Assigning a record to itself reaches the lists inside it, and they must keep their elements.
    copy = copy;
    QCOMPARE(copy.wxChannels.size(), 1);
}

TAMARO_TEST_APPLESS_MAIN(TestRookSdkInterface)
#include "tst_rooksdkinterface.moc"
