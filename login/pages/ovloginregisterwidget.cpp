/*
 * Runs the phone step of an account registration: it collects a number, a code and consent, and
 * leaves the requests themselves to whoever receives its signals. Sending a code emits
 * sigStartSendVerifyCode and Next emits sigCheckVerifyCode; the outcomes of both come back through
 * onVerificationCodeResult. That method drives the countdown, the error label, the move to the
 * profile page and codeRequestOk, the flag that updateNextButton combines with the code field. An
 * unticked agreement diverts Next to the confirmation page, and acceptLicence resumes from there.
 * The widgets live in Form, which must exist before initialize runs.
 */
#include "ovloginregisterwidget.h"

#include "loginpagesresources.h"
#include "ovloginbacktitlebar.h"
#include "ovloginphonecodeinput.h"

#include <ovtoast.h>
#include <svgcheckbox.h>
#include <utils.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace OvLoginDef;

namespace {
const QString kShowLicenseInfo = QStringLiteral("showLicenseInfo");
// Sent as codeType with code requests and code checks alike, since verificationInfo builds both.
constexpr int kRegisterCodeType = 2;
constexpr int kRegisterProfileKind = 1;
} // namespace

// Holds plain pointers to the page's widgets. Each widget is created with a Qt parent below the
// page, so the struct owns none of them.
struct OvLoginRegisterWidget::Form
{
    OvLoginBackTitleBar *titleBackBar;
    QWidget *content;
    QWidget *inputWidget;
    OvLoginPhoneCodeInput *inputPhone;
    OvLoginPhoneCodeInput *inputCode;
    QLabel *registerError;
    QPushButton *btnNext;
    QWidget *privacyWidget;
    SvgCheckBox *boxPrivacy;
    QLabel *labelPrivacy;

    explicit Form(QWidget *page)
    {
        // A name set beforehand is kept. The name matters beyond styling, because licenserName
        // returns it.
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("OvLoginRegisterWidget"));
        page->resize(440, 528);
        auto *verticalLayout = new QVBoxLayout(page);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(12);
        verticalLayout->setContentsMargins(60, 40, 60, 24);
        titleBackBar = new OvLoginBackTitleBar(page);
        titleBackBar->setObjectName(QStringLiteral("titleBackBar"));
        titleBackBar->setMinimumHeight(28);
        verticalLayout->addWidget(titleBackBar);
        verticalLayout->addItem(new QSpacerItem(0, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));

        content = new QWidget(page);
        content->setObjectName(QStringLiteral("content"));
        auto *verticalLayout_4 = new QVBoxLayout(content);
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        verticalLayout_4->setSpacing(12);
        verticalLayout_4->setContentsMargins(0, 0, 0, 6);
        inputWidget = new QWidget(content);
        inputWidget->setObjectName(QStringLiteral("inputWidget"));
        inputWidget->setMinimumHeight(92);
        inputWidget->setMaximumHeight(136);
        auto *verticalLayout_5 = new QVBoxLayout(inputWidget);
        verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
        verticalLayout_5->setSpacing(4);
        verticalLayout_5->setContentsMargins(0, 0, 0, 0);
        inputPhone = new OvLoginPhoneCodeInput(inputWidget);
        inputPhone->setObjectName(QStringLiteral("inputPhone"));
        inputPhone->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        inputPhone->setMinimumHeight(40);
        verticalLayout_5->addWidget(inputPhone);
        verticalLayout_5->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));
        inputCode = new OvLoginPhoneCodeInput(inputWidget);
        inputCode->setObjectName(QStringLiteral("inputCode"));
        inputCode->setMinimumHeight(40);
        verticalLayout_5->addWidget(inputCode);
        registerError = new QLabel(inputWidget);
        registerError->setObjectName(QStringLiteral("registerError"));
        // The row keeps its 20 pixels while the label is empty, so a message that fits in it does
        // not push the Next button down.
        registerError->setMinimumHeight(20);
        verticalLayout_5->addWidget(registerError);
        verticalLayout_4->addWidget(inputWidget);
        btnNext = new QPushButton(content);
        btnNext->setObjectName(QStringLiteral("btnNext"));
        btnNext->setMinimumHeight(40);
        verticalLayout_4->addWidget(btnNext);
        // Takes up the spare height, which keeps the agreement row at the bottom of the page.
        verticalLayout_4->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

        privacyWidget = new QWidget(content);
        privacyWidget->setObjectName(QStringLiteral("privacyWidget"));
        auto *horizontalLayout_6 = new QHBoxLayout(privacyWidget);
        horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
        horizontalLayout_6->setSpacing(0);
        horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
        horizontalLayout_6->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        boxPrivacy = new SvgCheckBox(privacyWidget);
        boxPrivacy->setObjectName(QStringLiteral("boxPrivacy"));
        boxPrivacy->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        boxPrivacy->setMinimumHeight(20);
        horizontalLayout_6->addWidget(boxPrivacy, 0, Qt::AlignLeft | Qt::AlignTop);
        labelPrivacy = new QLabel(privacyWidget);
        labelPrivacy->setObjectName(QStringLiteral("labelPrivacy"));
        labelPrivacy->setMinimumWidth(270);
        // The label opens clicked links itself, so no linkActivated handler is needed. The text
        // from initUI is plain; links appear when setLicenceText supplies text with anchors.
        labelPrivacy->setOpenExternalLinks(true);
        horizontalLayout_6->addWidget(labelPrivacy);
        horizontalLayout_6->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // Index 2 is the label, counting the left spacer as 0 and the check box as 1. A changed
        // item order needs a new index here.
        horizontalLayout_6->setStretch(2, 1);
        verticalLayout_4->addWidget(privacyWidget, 0, Qt::AlignHCenter);
        verticalLayout->addWidget(content);
    }
};

OvLoginRegisterWidget::OvLoginRegisterWidget(QWidget *parent)
    : OvLoginNavigatorWidget(parent)
    , ui(new Form(this))
{
    setStyleSheet(loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_register.qss")));
    // Stays last in the constructor: the page's overrides, initUI and initConnections among them,
    // dereference ui without a null check.
    initialize();
}

OvLoginRegisterWidget::~OvLoginRegisterWidget()
{
    // Frees just the struct. The widgets are deleted afterwards by the QWidget destructor, as
    // children of the page.
    delete ui;
}

void OvLoginRegisterWidget::initUI()
{
    ui->titleBackBar->setTitle(tr("注册账号"));
    ui->inputPhone->setInputMode(OvLoginPhoneCodeInput::Mode_Phone);
    ui->inputCode->setInputMode(OvLoginPhoneCodeInput::Mode_Code);
    ui->registerError->clear();
    ui->btnNext->setText(tr("下一步"));
    // Matches the starting state, in which codeRequestOk is false and the code field is empty.
    ui->btnNext->setEnabled(false);
    ui->labelPrivacy->setText(tr("我已阅读并同意 《服务协议》和《隐私政策》"));
}

void OvLoginRegisterWidget::initConnections()
{
    connect(ui->titleBackBar, &OvLoginBackTitleBar::sigBackClicked, this,
            &OvLoginNavigatorWidget::sigNavigationBack);
    connect(ui->btnNext, &QPushButton::clicked, this, &OvLoginRegisterWidget::_handleNextBtnClick);
    connect(ui->inputPhone, &OvLoginPhoneCodeInput::sigEditTextChanged, this,
            &OvLoginRegisterWidget::_handleTextChanged);
    connect(ui->inputCode, &OvLoginPhoneCodeInput::sigEditTextChanged, this,
            &OvLoginRegisterWidget::_handleTextChanged);
    connect(ui->inputCode, &OvLoginPhoneCodeInput::sigSendCode, this,
            &OvLoginRegisterWidget::_handleSendCodeClick);
}

void OvLoginRegisterWidget::cloudConfigKeys(QStringList &keys)
{
    keys << kShowLicenseInfo;
}

void OvLoginRegisterWidget::onCloudConfigChanged(QMap<QString, QString> config)
{
    // A configuration without the key leaves the row as it is. With the key, the exact text "true"
    // shows the row and any other value, such as "True" or "1", hides it. Hiding does not tick the
    // box, which _handleNextBtnClick still tests.
    if (config.contains(kShowLicenseInfo))
        ui->privacyWidget->setVisible(config.value(kShowLicenseInfo) == QLatin1String("true"));
}

void OvLoginRegisterWidget::onActiveChanged(bool active)
{
    // Next may still be off from a check that succeeded on an earlier visit, so it is worked out
    // again on return. Leaving the page changes nothing: the fields and codeRequestOk are kept.
    if (active)
        updateNextButton();
}

// The error type is ignored, because every message goes to the one label. An empty message clears
// it, which is how _handleTextChanged uses this method.
void OvLoginRegisterWidget::showError(const QString &message, OvNavigatorErrorType)
{
    updateNextButton();
    wrapTextToLabelHtml(ui->registerError, message);
}

QString OvLoginRegisterWidget::licenserName()
{
    return objectName();
}

QLabel *OvLoginRegisterWidget::licenceLabel()
{
    return ui->labelPrivacy;
}

void OvLoginRegisterWidget::setLicenceText(const QString &text)
{
    ui->labelPrivacy->setText(text);
}

QAbstractButton *OvLoginRegisterWidget::licenceCheckBox()
{
    return ui->boxPrivacy;
}

void OvLoginRegisterWidget::acceptLicence()
{
    // Ticked before Next is replayed; otherwise _handleNextBtnClick would find the box empty and
    // ask for the confirmation page again.
    ui->boxPrivacy->setChecked(true);
    _handleNextBtnClick();
}

// Reads the fields at the moment of the call and caches nothing, so the number and code must still
// be in place when the next page's record is built.
OvProfileInfo OvLoginRegisterWidget::profileInfo() const
{
    OvProfileInfo info;
    info.profileKind = kRegisterProfileKind;
    info.verifyCode = ui->inputCode->text();
    info.phone = ui->inputPhone->fullNumber();
    return info;
}

void OvLoginRegisterWidget::setCountryList(const QList<OvCountryInfo> &list)
{
    ui->inputPhone->setCountryList(list);
}

// Shared by both signals so that a check names the same target and type as the request before it.
// A request passes an empty code, a check the typed one.
OvVerificationInfo OvLoginRegisterWidget::verificationInfo(const QString &code) const
{
    OvVerificationInfo info;
    info.navigator = Navigator_Register;
    info.target = ui->inputPhone->fullNumber();
    info.code = code;
    info.codeType = kRegisterCodeType;
    return info;
}

void OvLoginRegisterWidget::updateNextButton()
{
    // Both conditions are needed: a code typed before a successful request leaves Next off, and so
    // does a successful request with an empty field.
    ui->btnNext->setEnabled(codeRequestOk && !ui->inputCode->text().isEmpty());
}

void OvLoginRegisterWidget::_handleTextChanged(const QString &)
{
    // Typing a code before a request has succeeded changes nothing, so a message on show stays
    // readable. Edits of the phone number pass every time. The test relies on sender(), which is
    // null in a plain call; such a call is treated like an edit of the code.
    if (sender() != ui->inputPhone && !codeRequestOk)
        return;
    updateNextButton();
    showError(QString(), Error_None);
}

void OvLoginRegisterWidget::_handleSendCodeClick()
{
    if (ui->inputPhone->text().isEmpty()) {
        // No request goes out for an empty number, so the code field is told that no countdown
        // runs.
        ui->inputCode->setCountdownRunning(false);
        showError(tr("手机号不能为空"), Error_None);
        return;
    }
    // The model checks the number's format and answers a wrong one with a failed outcome.
    emit sigStartSendVerifyCode(verificationInfo(QString()));
}

void OvLoginRegisterWidget::_handleNextBtnClick()
{
    // Consent comes before the check. Without it the code is not sent; acceptLicence later ticks
    // the box and calls this method again.
    if (!ui->boxPrivacy->isChecked()) {
        emit sigNavigation(Navigator_ConfirmPrivacy, QVariant());
        return;
    }
    // Switched off before the signal, so a second click cannot start another check meanwhile. The
    // order matters too: a directly connected receiver may answer before emit returns, and
    // disabling afterwards would undo the showError call that turns Next on again.
    ui->btnNext->setEnabled(false);
    emit sigCheckVerifyCode(verificationInfo(ui->inputCode->text()));
}

// Takes the outcomes of two operations: a zero operation is the code request, a non-zero one the
// check of a typed code.
void OvLoginRegisterWidget::onVerificationCodeResult(const OvVerificationResult &result)
{
    // Concerns requests alone: a sent code starts the countdown and a failed request stops it. A
    // check leaves the countdown untouched.
    if (!result.operation)
        ui->inputCode->setCountdownRunning(result.valid);
    if (result.valid) {
        if (!result.message.isEmpty())
            OvToast::instance()->showToast(this, result.message);
        // A successful request stays on this page to wait for the code; a successful check moves
        // on. The variant is empty because the profile data is fetched through profileInfo.
        if (result.operation)
            emit sigNavigation(Navigator_UpdateProfile, QVariant());
    } else {
        // Runs the Next rule with the previous outcome's flag: after a failed check Next is usable again.
        showError(result.message, Error_None);
    }
    codeRequestOk = result.valid;
    // A code typed while the request was under way makes Next usable at once.
    if (!result.operation && result.valid)
        updateNextButton();
}
