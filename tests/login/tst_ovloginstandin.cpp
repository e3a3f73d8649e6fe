// The login model on the stand-in engine library of the build: the demo code and the demo enterprise's
// single sign-on are answered end to end, through the engine thread and the adaptor.

#include "ovloginmodel.h"
#include "rooksdkadaptor.h"
#include "rooksdkmetatypes.h"
#include "standinadaptor.h"

#include <QSignalSpy>
#include <QtTest>

using namespace OvLoginDef;

namespace {
// Upper limit for one answer, not a fixed delay: QSignalSpy::wait() returns as soon as the signal
// arrives.
constexpr int kStandInAnswerTimeoutMs = 5000;
} // namespace

// One adaptor and one model serve all tests here, so requests remembered by the model carry over
// from one test to the next.
class TestOvLoginStandIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void demoCodeIsSentAndChecked();
    void otherCodesAreRefused();
    void demoDomainHasSingleSignOn();
    void unknownDomainIsAnSSOError();
    void passwordResetIsRefused();

private:
    OvVerificationResult nextVerificationResult();

    StandInAdaptor m_adaptor;
    std::unique_ptr<OvLoginModel> m_model;
};

void TestOvLoginStandIn::initTestCase()
{
    qRegisterMetaType<OvVerificationResult>();
    qRegisterMetaType<OvBaseError>();
    qRegisterMetaType<RookSDK::OvSSOInfo>();
    qRegisterMetaType<OvChangePasswordResult>();
    // If the start fails, this returns with m_model still null; Qt Test then skips the test
    // functions, so none of them uses it.
    QVERIFY(m_adaptor.start());
    m_model = std::make_unique<OvLoginModel>(m_adaptor.get(), nullptr);
}

void TestOvLoginStandIn::cleanupTestCase()
{
    // The model goes first, as it was built on the adaptor's pointer.
    m_model.reset();
    m_adaptor.stop();
}

// Call this right after a request. The spy is attached only now, which works because the answer
// comes from the engine thread and is delivered by the event loop inside wait(). A result emitted
// within the request call itself would be missed. After a timeout the caller gets a
// default-constructed result.
OvVerificationResult TestOvLoginStandIn::nextVerificationResult()
{
    QSignalSpy results(m_model.get(), &OvLoginModel::sigVerificationCodeResult);
    if (!results.wait(kStandInAnswerTimeoutMs))
        return OvVerificationResult();
    return results.first().first().value<OvVerificationResult>();
}

void TestOvLoginStandIn::demoCodeIsSentAndChecked()
{
    const QString phone = QStringLiteral("+86-13812345678");
    m_model->sendVerifyCode({Navigator_Register, phone, QString(), 2});
    const OvVerificationResult sent = nextVerificationResult();
    QVERIFY(sent.valid);
    QVERIFY(!sent.operation);
    QCOMPARE(sent.message, OvLoginModel::codeSentText(phone));

    // Both answers use the same signal, so the send has to be answered before the check starts;
    // the operation flag then shows which one arrived.
    m_model->checkVerifyCode({Navigator_Register, phone, QStringLiteral("123456"), 2});
    const OvVerificationResult checked = nextVerificationResult();
    QVERIFY(checked.valid);
    QVERIFY(checked.operation);
}

void TestOvLoginStandIn::otherCodesAreRefused()
{
    m_model->checkVerifyCode(
        {Navigator_Register, QStringLiteral("+86-13812345678"), QStringLiteral("654321"), 2});
    const OvVerificationResult checked = nextVerificationResult();
    QVERIFY(checked.operation);
    QVERIFY(!checked.valid);
    // A default result from a timeout has an empty message, so this also proves that a real
    // refusal came in.
    QVERIFY(!checked.message.isEmpty());
}

void TestOvLoginStandIn::demoDomainHasSingleSignOn()
{
    // Attached before the request, so the answer cannot slip past.
    QSignalSpy sso(m_model.get(), &OvLoginModel::sigSSOInfoChanged);
    m_model->findSSOInfoWithEmail(QStringLiteral("someone@velmora.invalid"));
    QVERIFY(sso.wait(kStandInAnswerTimeoutMs));
    const auto info = sso.first().first().value<RookSDK::OvSSOInfo>();
    QCOMPARE(QString::fromUtf8(info.domain.c_str()), QStringLiteral("velmora.invalid"));
    QVERIFY(!QString::fromUtf8(info.loginUrl.c_str()).isEmpty());
}

void TestOvLoginStandIn::unknownDomainIsAnSSOError()
{
    QSignalSpy errors(m_model.get(), &OvLoginModel::sigBaseError);
    m_model->findSSOInfoWithEmail(QStringLiteral("someone@elsewhere.example"));
    QVERIFY(errors.wait(kStandInAnswerTimeoutMs));
    // An unknown domain is reported on the general error signal, not as empty single sign-on
    // information.
    QCOMPARE(errors.first().first().value<OvBaseError>().errorType, ErrorType_SSOError);
}

void TestOvLoginStandIn::passwordResetIsRefused()
{
    QSignalSpy results(m_model.get(), &OvLoginModel::sigChangePasswordResult);
    OvChangePassword request;
    request.navigator = Navigator_ForgetPasswordByPhone;
    request.account = QStringLiteral("+86-13812345678");
    request.oldPassword = QStringLiteral("Newpass12");
    request.code = QStringLiteral("123456");
    m_model->resetPassword(request);
    QVERIFY(results.wait(kStandInAnswerTimeoutMs));
    const auto result = results.first().first().value<OvChangePasswordResult>();
    QVERIFY(!result.valid);
    // The result names the account without its area code: "+86-13812345678" comes back as
    // "13812345678".
    QCOMPARE(result.account, QStringLiteral("13812345678"));
    QVERIFY(!result.message.isEmpty());
}

TAMARO_TEST_MAIN(TestOvLoginStandIn)
#include "tst_ovloginstandin.moc"
