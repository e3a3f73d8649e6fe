/*
 * Lets the user replace the account password through three fields with an error line under each.
 * Edits go to checkEnabledBtn, which clears outdated errors and sets the confirm button;
 * confirming checks the new password, then its repeat, and sends the request. The engine answers
 * through a signal, which either accepts the dialog or shows the refusal under the current
 * password. The pending request is the state that ties these steps together: while it waits,
 * confirm stays disabled and another click does nothing.
 */
#include "ovsimplepassworddialog.h"

#include "ovpasswordrules.h"
#include "ovuseraccountadaptor.h"

#include "namedwidget.h"

#include <imagebutton.h>
#include <logging.h>
#include <ovframelessdefs.h>
#include <ovlineedit.h>
#include <ovthemeconfig.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr char passwordStyleSheet[] = ":/stylesheet/newSettings/style_new_SimplePassword.qss";
constexpr int fieldWidth = 380;

} // namespace

// Builds the dialog's widget tree and keeps plain pointers to the parts the dialog uses. It
// deletes none of them, so destroying the Form leaves the widgets untouched.
struct OvSimPlePasswordDialog::Form
{
    QWidget *contentView;
    QWidget *title_widget;
    ImageButton *closebt;
    QLabel *lb_title;
    QLabel *lb_cur;
    QLabel *lb_cur2;
    OvLineEdit *le_cur;
    QLabel *lb_new;
    QLabel *lb_new2;
    OvLineEdit *le_new;
    QLabel *lb_ver;
    QLabel *lb_ver2;
    OvLineEdit *le_ver;
    QPushButton *bt_cancel;
    QPushButton *bt_ok;

    // Runs from the dialog's initialiser list, before engine and strongPassword are set. Nothing
    // in here may depend on those two members.
    explicit Form(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("OvSimPlePasswordDialog"));
        dialog->setFixedSize(448, 401);
        auto *outer = new QVBoxLayout(dialog);
        outer->setContentsMargins(0, 0, 0, 0);
        contentView = namedWidget<QWidget>(dialog, "contentView");
        contentView->setAttribute(Qt::WA_StyledBackground);
        outer->addWidget(contentView);
        auto *content = new QVBoxLayout(contentView);
        content->setContentsMargins(0, 0, 0, 24);
        content->setSpacing(0);

        title_widget = namedWidget<QWidget>(contentView, "title_widget");
        title_widget->setFixedHeight(32);
        auto *titleLayout = new QHBoxLayout(title_widget);
        titleLayout->setContentsMargins(0, 0, 0, 0);
        titleLayout->addStretch();
        closebt = namedWidget<ImageButton>(title_widget, "closebt");
        closebt->setFixedSize(46, 32);
        closebt->setIconSize(QSize(46, 32));
        closebt->setUseSvg(true);
        titleLayout->addWidget(closebt);
        content->addWidget(title_widget);

        auto *body = new QVBoxLayout;
        body->setContentsMargins(34, 0, 34, 0);
        body->setSpacing(0);
        content->addLayout(body, 1);
        lb_title = namedWidget<QLabel>(contentView, "lb_title");
        lb_title->setFixedHeight(28);
        body->addWidget(lb_title);
        body->addSpacing(16);
        addRow(body, lb_cur = namedWidget<QLabel>(contentView, "lb_cur"),
               le_cur = namedWidget<OvLineEdit>(contentView, "le_cur"),
               lb_cur2 = namedWidget<QLabel>(contentView, "lb_cur2"));
        addRow(body, lb_new = namedWidget<QLabel>(contentView, "lb_new"),
               le_new = namedWidget<OvLineEdit>(contentView, "le_new"),
               lb_new2 = namedWidget<QLabel>(contentView, "lb_new2"));
        addRow(body, lb_ver = namedWidget<QLabel>(contentView, "lb_ver"),
               le_ver = namedWidget<OvLineEdit>(contentView, "le_ver"),
               lb_ver2 = namedWidget<QLabel>(contentView, "lb_ver2"));
        body->addStretch();

        auto *buttons = new QHBoxLayout;
        buttons->setContentsMargins(34, 0, 34, 0);
        buttons->setSpacing(12);
        buttons->addStretch();
        bt_cancel = namedWidget<QPushButton>(contentView, "bt_cancel");
        bt_ok = namedWidget<QPushButton>(contentView, "bt_ok");
        for (QPushButton *button : {bt_cancel, bt_ok}) {
            button->setFixedSize(104, 36);
            button->setCursor(Qt::PointingHandCursor);
            buttons->addWidget(button);
        }
        content->addLayout(buttons);
        for (OvLineEdit *field : {le_cur, le_new, le_ver})
            field->setInputType(OvLineEdit::Password);
        // A hidden line takes no room in the layout. Showing one moves the rows below it down by
        // its 18 px, taken from the stretch at the end of the body.
        for (QLabel *error : {lb_cur2, lb_new2, lb_ver2})
            error->hide();
        retranslate();
    }

    static void addRow(QVBoxLayout *body, QLabel *label, OvLineEdit *field, QLabel *error)
    {
        label->setFixedHeight(20);
        field->setFixedSize(fieldWidth, 40);
        field->setContentsMargins(12, 0, 8, 0);
        error->setFixedHeight(18);
        body->addWidget(label);
        body->addSpacing(6);
        body->addWidget(field);
        body->addWidget(error);
        body->addSpacing(6);
    }

    // Sets texts only and creates nothing, so it can run again on a language change. The
    // rule-dependent hints of the two new-password fields are not set here but in showEvent.
    void retranslate()
    {
        closebt->setAccessibleName(OvSimPlePasswordDialog::tr("关闭"));
        lb_title->setText(OvSimPlePasswordDialog::tr("修改密码"));
        lb_cur->setText(OvSimPlePasswordDialog::tr("当前密码"));
        lb_cur2->setText(OvSimPlePasswordDialog::tr("密码输入有误，请重新输入"));
        le_cur->setPlaceholderText(OvSimPlePasswordDialog::tr("请输入当前密码"));
        lb_new->setText(OvSimPlePasswordDialog::tr("新密码"));
        lb_new2->setText(OvSimPlePasswordDialog::tr("8-16位数字、大小写字母和字符组成"));
        lb_ver->setText(OvSimPlePasswordDialog::tr("确认新密码"));
        lb_ver2->setText(OvSimPlePasswordDialog::tr("两次输入不一致，请检查后重新输入"));
        bt_cancel->setText(OvSimPlePasswordDialog::tr("取消"));
        bt_ok->setText(OvSimPlePasswordDialog::tr("确认"));
    }
};

// The parameters hide the members of the same name in the body, so the member engine has to be
// written as this->engine; the plain name could still be null there.
OvSimPlePasswordDialog::OvSimPlePasswordDialog(bool strongPassword, QWidget *parent, OvPasswordEngine *engine)
    : BaseFramelessDialog(parent)
    , form(std::make_unique<Form>(this))
    , engine(engine ? engine : new OvPasswordAdaptor(nullptr))
    , strongPassword(strongPassword)
{
    // An engine that already has a parent stays with that owner and must outlive its use here. One
    // without is deleted together with the dialog.
    if (!this->engine->parent())
        this->engine->setParent(this);
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(passwordStyleSheet))));
    form->closebt->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::Tool);
    setTitleBar(form->title_widget);
    // The fields start empty, and no text-changed signal has arrived yet to work out the button's
    // state.
    form->bt_ok->setEnabled(false);
    connect(form->closebt, &QPushButton::clicked, this, &QDialog::close);
    connect(form->bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // All three fields share one slot because the verdicts depend on each other: editing the new
    // password can also settle a mismatch with the repeat.
    for (OvLineEdit *field : {form->le_cur, form->le_new, form->le_ver})
        connect(field, &OvLineEdit::sigTextChanged, this, &OvSimPlePasswordDialog::checkEnabledBtn);
    // Return in a new-password field only checks that field; it does not send the request.
    connect(form->le_new, &OvLineEdit::sigReturnPressed, this, &OvSimPlePasswordDialog::onLeNewEditingFinsh);
    connect(form->le_ver, &OvLineEdit::sigReturnPressed, this, &OvSimPlePasswordDialog::onLeVerEditingFinsh);
    connect(form->bt_ok, &QPushButton::clicked, this, &OvSimPlePasswordDialog::onChangeButtonClicked);
    // This signal also carries answers to other requests, so the slot has to ask the request
    // object whether the answer is its own.
    connect(this->engine, &OvPasswordEngine::passwordChangeAnswered, this,
            &OvSimPlePasswordDialog::onPasswordChangeCallback);
}

// Defaulted here, where Form is a complete type; unique_ptr cannot delete it where it is only
// declared.
OvSimPlePasswordDialog::~OvSimPlePasswordDialog() = default;

bool OvSimPlePasswordDialog::passwordCheckIsStrong(const QString &pwd) const
{
    // Applies the strong rule whatever the strongPassword flag says; only the engine's enterprise
    // state changes the outcome.
    return checkPasswordRule(pwd, engine->inEnterprise());
}

QString OvSimPlePasswordDialog::ruleHint() const
{
    // The hints name 8 to 16 characters while the rules take up to 64: the server holds the policy.
    return strongPassword ? tr("密码由8-16位数字、大小写字母和字符组成")
                          : tr("密码由8~16位数字、大小写字母组成");
}

void OvSimPlePasswordDialog::checkEnabledBtn()
{
    PasswordEntries entries;
    entries.current = form->le_cur->text();
    entries.fresh = form->le_new->text();
    entries.repeat = form->le_ver->text();
    entries.currentIsSignInPassword = engine->isSignInPassword(entries.current);
    entries.freshIsSignInPassword = engine->isSignInPassword(entries.fresh);
    // The last argument, false, leaves the rule out of the confirm state. Three filled fields
    // enable the button even for a weak password, and the click then shows what is wrong with it.
    const PasswordEditState state = passwordEditState(
        entries, strongPassword ? PasswordRule::Strong : PasswordRule::Normal, engine->inEnterprise(), false);
    if (state.hideCurrentError)
        form->lb_cur2->hide();
    if (state.hideNewError)
        form->lb_new2->hide();
    if (state.hideRepeatError)
        form->lb_ver2->hide();
    // Without the pending test, typing while an answer is awaited would enable the button again.
    form->bt_ok->setEnabled(state.confirmEnabled && !request.pending());
}

bool OvSimPlePasswordDialog::onLeNewEditingFinsh()
{
    // The current and repeated passwords stay empty, since checkNewPassword looks only at the new
    // one.
    PasswordEntries entries;
    entries.fresh = form->le_new->text();
    entries.freshIsSignInPassword = engine->isSignInPassword(entries.fresh);
    switch (checkNewPassword(entries, strongPassword ? PasswordRule::Strong : PasswordRule::Normal,
                             engine->inEnterprise())) {
    case NewPasswordVerdict::Accepted:
        form->lb_new2->hide();
        return true;
    case NewPasswordVerdict::SameAsSignIn:
        form->lb_new2->setText(tr("您修改的密码与上次相同，请重新输入修改的密码"));
        break;
    case NewPasswordVerdict::BreaksRule:
        form->lb_new2->setText(ruleHint());
        break;
    }
    // Reached only by the two refusals, which have just put their own wording into the shared
    // label.
    form->lb_new2->show();
    return false;
}

bool OvSimPlePasswordDialog::onLeVerEditingFinsh()
{
    const bool same = form->le_ver->text() == form->le_new->text();
    form->lb_ver2->setVisible(!same);
    return same;
}

void OvSimPlePasswordDialog::onChangeButtonClicked()
{
    // The slot is public and can be called directly, so the disabled button alone does not prevent
    // a second request.
    if (request.pending())
        return;
    // Clears the refusal of an earlier attempt before a new one starts.
    form->lb_cur2->hide();
    // The repeat is compared only after the new password has passed. Both calls also show or hide
    // their error line, so they do more than return a result.
    if (!onLeNewEditingFinsh() || !onLeVerEditingFinsh())
        return;
    // Disabled before sending: should the engine answer during the call, the callback may enable
    // the button again, and disabling it afterwards would undo that.
    form->bt_ok->setEnabled(false);
    request.send(*engine, form->le_cur->text(), form->le_new->text());
}

void OvSimPlePasswordDialog::onPasswordChangeCallback(bool isSuccess, const QString &errorMsg)
{
    // Has to come first, because it also ends the request. Were it still pending, checkEnabledBtn
    // below would keep confirm disabled and the user could not try again.
    if (!request.takeAnswer())
        return;
    if (isSuccess) {
        accept();
        return;
    }
    // The true gives code 3080 its own description; codes outside the known set get the general
    // text.
    form->lb_cur2->setText(passwordChangeErrorText(errorMsg, true, tr("密码输入有误，请重新输入")));
    form->lb_cur2->show();
    logMessage("UI", 2, "%s", "OvSimPlePasswordDialog::onPasswordChangeCallback");
    // Works out the confirm button again, which was disabled when the request went out.
    checkEnabledBtn();
}

void OvSimPlePasswordDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        form->retranslate();
    BaseFramelessDialog::changeEvent(event);
}

void OvSimPlePasswordDialog::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    form->le_cur->inputEdit()->setFocus();
    // Set on each show, when strongPassword has its value and ruleHint can choose the wording.
    form->le_new->setPlaceholderText(ruleHint());
    form->le_ver->setPlaceholderText(ruleHint());
}
