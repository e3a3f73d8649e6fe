/*
 * Asks for a new password twice, checks it and has the engine change it. Typing and leaving a
 * field only update the error labels and the confirm button; the binding checks run in
 * onChangeButtonClicked, which also picks the arguments by loginMode. From then until
 * passwordChangeAnswered arrives, answerPending blocks a second request and marks the answer as
 * this dialog's own. The outcome goes out as sgPasswordChange, and leaving without success signs
 * out a user who still has an initial password.
 */
#include "repassworddialog.h"

#include "passwordresetadaptor.h"

#include <imagebutton.h>
#include <ovpasswordrules.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {
constexpr char rePasswordStyleSheet[] = ":/stylesheet/style_RePassword.qss";

// The parent owns the new child; the object name lets style sheet rules address it.
template <typename T> T *resetChild(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

// Pointers to widgets that the dialog owns through the parent chain. Unlike the recording page's
// Form, this one also sets its texts, once, in its constructor; the dialog replaces some of them
// afterwards.
struct RePasswordDialog::Form
{
    QWidget *trueWidget;
    ImageButton *bt_close;
    QLabel *lb_title;
    QLabel *label_2;
    QWidget *newPwWidget;
    QLineEdit *le_newPassword;
    QCheckBox *cb_newSwitch;
    QLabel *lb_err1;
    QLabel *label_3;
    QLabel *label_4;
    QLabel *label_5;
    QWidget *checkPwWidget;
    QLineEdit *le_checkPassword;
    QCheckBox *cb_checkSwitch;
    QLabel *lb_err2;
    QPushButton *bt_cancel;
    QPushButton *bt_ok;

    explicit Form(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("RePasswordDialog"));
        dialog->setFixedSize(410, 330);
        dialog->setWindowTitle(QStringLiteral("Dialog"));
        auto *verticalLayout_6 = new QVBoxLayout(dialog);
        // The margins leave room for the shadow that the dialog's constructor adds with a blur
        // radius of 5: 5 + 400 + 5 = 410 wide and 5 + 320 + 5 = 330 high, the dialog's fixed size.
        verticalLayout_6->setContentsMargins(5, 5, 5, 5);
        trueWidget = resetChild<QWidget>(dialog, "trueWidget");
        trueWidget->setFixedSize(400, 320);
        trueWidget->setAttribute(Qt::WA_StyledBackground);
        verticalLayout_6->addWidget(trueWidget);
        auto *verticalLayout_5 = new QVBoxLayout(trueWidget);
        verticalLayout_5->setSpacing(0);
        verticalLayout_5->setContentsMargins(0, 0, 0, 0);

        auto *widget_2 = resetChild<QWidget>(trueWidget, "widget_2");
        widget_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto *horizontalLayout = new QHBoxLayout(widget_2);
        horizontalLayout->setContentsMargins(0, 5, 5, 0);
        horizontalLayout->addStretch();
        bt_close = resetChild<ImageButton>(widget_2, "bt_close");
        bt_close->setMaximumSize(10, 10);
        bt_close->setMinimumSize(10, 10);
        bt_close->setIconSize(QSize(10, 10));
        bt_close->setFocusPolicy(Qt::NoFocus);
        horizontalLayout->addWidget(bt_close);
        verticalLayout_5->addWidget(widget_2);

        auto *verticalLayout_4 = new QVBoxLayout;
        verticalLayout_4->setSpacing(10);
        verticalLayout_4->setContentsMargins(32, 0, 32, 32);
        lb_title = resetChild<QLabel>(trueWidget, "lb_title");
        label_2 = resetChild<QLabel>(trueWidget, "label_2");
        label_2->setWordWrap(true);
        verticalLayout_4->addWidget(lb_title);
        verticalLayout_4->addWidget(label_2);
        newPwWidget =
            passwordFrame("newPwWidget", "le_newPassword", "cb_newSwitch", le_newPassword, cb_newSwitch);
        verticalLayout_4->addWidget(newPwWidget);
        lb_err1 = resetChild<QLabel>(trueWidget, "lb_err1");
        verticalLayout_4->addWidget(lb_err1);
        label_3 = resetChild<QLabel>(trueWidget, "label_3");
        label_4 = resetChild<QLabel>(trueWidget, "label_4");
        label_5 = resetChild<QLabel>(trueWidget, "label_5");
        for (QLabel *label : {label_3, label_4, label_5})
            verticalLayout_4->addWidget(label);
        checkPwWidget = passwordFrame("checkPwWidget", "le_checkPassword", "cb_checkSwitch", le_checkPassword,
                                      cb_checkSwitch);
        verticalLayout_4->addWidget(checkPwWidget);
        lb_err2 = resetChild<QLabel>(trueWidget, "lb_err2");
        verticalLayout_4->addWidget(lb_err2);
        verticalLayout_4->addStretch();
        auto *horizontalLayout_2 = new QHBoxLayout;
        horizontalLayout_2->setSpacing(12);
        horizontalLayout_2->addStretch();
        bt_cancel = resetChild<QPushButton>(trueWidget, "bt_cancel");
        bt_ok = resetChild<QPushButton>(trueWidget, "bt_ok");
        for (QPushButton *button : {bt_cancel, bt_ok}) {
            button->setFixedSize(80, 32);
            button->setCursor(Qt::PointingHandCursor);
            // Push buttons in a dialog are auto-default otherwise, and Return would click one of
            // them. Return is handled in keyPressEvent instead.
            button->setAutoDefault(false);
            horizontalLayout_2->addWidget(button);
        }
        verticalLayout_4->addLayout(horizontalLayout_2);
        verticalLayout_5->addLayout(verticalLayout_4);

        lb_title->setText(RePasswordDialog::tr("重置密码"));
        label_2->setText(RePasswordDialog::tr("管理员提高了密码的安全强度，重置密码后，才能登录"));
        le_newPassword->setPlaceholderText(RePasswordDialog::tr("新密码"));
        label_3->setText(RePasswordDialog::tr("密码必须:"));
        label_4->setText(RePasswordDialog::tr("• 至少为8个字符，最长不超过16个字符"));
        label_5->setText(RePasswordDialog::tr("• 包含数字、大小写字母和符号"));
        le_checkPassword->setPlaceholderText(RePasswordDialog::tr("确认密码"));
        lb_err2->setText(RePasswordDialog::tr("两次密码不一致，请检查后重新输入"));
        bt_cancel->setText(RePasswordDialog::tr("取消"));
        bt_ok->setText(RePasswordDialog::tr("确认"));
    }

    // Builds one password field with its show/hide box and stores both through the reference
    // parameters. It parents the frame to trueWidget, which must exist before the call; the caller
    // places the returned frame in a layout.
    QWidget *passwordFrame(const char *frameName, const char *fieldName, const char *eyeName,
                           QLineEdit *&field, QCheckBox *&eye)
    {
        auto *frame = resetChild<QWidget>(trueWidget, frameName);
        frame->setMinimumHeight(26);
        frame->setAttribute(Qt::WA_StyledBackground);
        frame->setAttribute(Qt::WA_Hover);
        auto *layout = new QHBoxLayout(frame);
        layout->setSpacing(4);
        layout->setContentsMargins(1, 1, 8, 1);
        field = resetChild<QLineEdit>(frame, fieldName);
        field->setEchoMode(QLineEdit::Password);
        field->setMinimumHeight(30);
        layout->addWidget(field);
        eye = resetChild<QCheckBox>(frame, eyeName);
        eye->setFixedSize(16, 16);
        eye->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(eye);
        return frame;
    }
};

// The parameter engine hides the member of the same name and may be null, so the body reaches the
// member through this->engine.
RePasswordDialog::RePasswordDialog(const QString &account, const QString &password, const QString &code,
                                   int loginMode, bool sendCode, QWidget *parent, PasswordResetEngine *engine)
    : BaseFramelessDialog(parent)
    , account(account)
    , password(password)
    , code(code)
    , loginMode(loginMode)
    , sendCode(sendCode)
    , engine(engine ? engine : new PasswordResetAdaptor(nullptr))
{
    // An engine without a parent is adopted and deleted with the dialog, the one created above
    // included. An engine that already has a parent keeps its owner.
    if (!this->engine->parent())
        this->engine->setParent(this);
    form = std::make_unique<Form>(this);
    setStyleSheet(readStyleSheet(QString::fromLatin1(rePasswordStyleSheet)));
    // Makes the margin around trueWidget see-through, so only the shadow shows there.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(form->trueWidget);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::gray);
    shadow->setBlurRadius(5);
    form->trueWidget->setGraphicsEffect(shadow);
    // Closing is leaving, as cancel is: both pass closeEvent.
    connect(form->bt_close, &QPushButton::clicked, this, &QDialog::close);
    connect(form->bt_cancel, &QPushButton::clicked, this, &RePasswordDialog::onCancleClicked);
    form->lb_err1->hide();
    form->lb_err2->hide();
    form->bt_ok->setEnabled(false);
    form->le_checkPassword->installEventFilter(this);
    connect(form->le_newPassword, &QLineEdit::editingFinished, this,
            &RePasswordDialog::onNewPasswordEditingFinsh);
    connect(form->le_checkPassword, &QLineEdit::editingFinished, this,
            &RePasswordDialog::onVerifyPasswordEditingFinsh);
    connect(form->le_newPassword, &QLineEdit::textChanged, this, &RePasswordDialog::onNewPasswordEdit);
    connect(form->le_checkPassword, &QLineEdit::textChanged, this, &RePasswordDialog::onVerPasswordEdit);
    connect(form->bt_ok, &QPushButton::clicked, this, &RePasswordDialog::onChangeButtonClicked);
    for (QCheckBox *eye : {form->cb_newSwitch, form->cb_checkSwitch})
        connect(eye, &QCheckBox::toggled, this, &RePasswordDialog::on_switch_toggled);
    connect(this->engine, &PasswordResetEngine::passwordChangeAnswered, this,
            &RePasswordDialog::onPasswordChangeCallback);
    // The enterprise rule asks for symbols as well, so the hint from Form is shortened for
    // accounts outside an enterprise.
    if (!this->engine->inEnterprise())
        form->label_5->setText(tr("• 包含数字、大小写字母"));
    if (this->engine->initialPassword())
        form->label_2->setText(tr("请修改初始密码"));
}

// Defaulted here rather than in the class, because the unique_ptr needs the complete Form to
// delete it.
RePasswordDialog::~RePasswordDialog() = default;

// Serves as a slot, where the result is ignored, and as a gate before sending. A password equal to
// the old one is refused before the rule's result matters, and gets its own message.
bool RePasswordDialog::onNewPasswordEditingFinsh()
{
    const QString fresh = form->le_newPassword->text();
    const bool same = fresh == password;
    const bool inEnterprise = engine->inEnterprise();
    if (!same && checkPasswordRule(fresh, inEnterprise)) {
        form->lb_err1->hide();
        return true;
    }
    if (same)
        form->lb_err1->setText(tr("您修改的密码与上次相同，请重新输入修改的密码"));
    else if (inEnterprise)
        form->lb_err1->setText(tr("密码必须由8-16位数字、大小写字母和字符组成"));
    else
        form->lb_err1->setText(tr("密码必须由8~16位数字、大小写字母组成"));
    form->lb_err1->show();
    return false;
}

// Compares the fields exactly. Two empty fields count as equal, so the error stays hidden for
// them.
bool RePasswordDialog::onVerifyPasswordEditingFinsh()
{
    const bool same = form->le_checkPassword->text() == form->le_newPassword->text();
    form->lb_err2->setVisible(!same);
    return same;
}

// Gives light feedback while typing: the rule is not checked yet, and an earlier rule error
// disappears with the next keystroke. The confirm button needs text in both fields and no request
// under way; it does not promise that the password will pass.
void RePasswordDialog::onNewPasswordEdit(const QString &text)
{
    if (text.isEmpty()) {
        form->lb_err1->hide();
        form->bt_ok->setEnabled(false);
        return;
    }
    if (text == password) {
        form->lb_err1->setText(tr("您修改的密码与上次相同，请重新输入修改的密码"));
        form->lb_err1->show();
    } else {
        form->lb_err1->hide();
    }
    form->bt_ok->setEnabled(!answerPending && !form->le_checkPassword->text().isEmpty());
}

void RePasswordDialog::onVerPasswordEdit(const QString &text)
{
    form->bt_ok->setEnabled(!answerPending && !text.isEmpty() && !form->le_newPassword->text().isEmpty());
}

// Repeats the checks itself, since the Return key gets here without regard to whether the confirm
// button is enabled. If the new password fails, the comparison of the two fields is not run.
void RePasswordDialog::onChangeButtonClicked()
{
    if (answerPending)
        return;
    if (!onNewPasswordEditingFinsh() || !onVerifyPasswordEditingFinsh())
        return;
    const QString fresh = form->le_checkPassword->text();
    if (loginMode == 0) {
        // The code goes along only if the sign-in used an initial password and sendCode is set.
        // With sendCode true but an ordinary password, the engine gets an empty code.
        const bool withCode = engine->initialPassword() && sendCode;
        engine->changePassword(account, password, fresh, withCode ? code : QString());
    } else if (loginMode == 1) {
        // This mode identifies the user by the code and passes an empty old password. With a mode
        // other than 0 or 1, nothing is sent and the dialog does not start waiting.
        engine->changePassword(account, QString(), fresh, code);
    } else {
        return;
    }
    // Set once the request is handed over, so an engine must answer after changePassword has
    // returned: the callback ignores answers while answerPending is false.
    answerPending = true;
    requested = fresh;
    form->bt_ok->setEnabled(false);
}

void RePasswordDialog::onPasswordChangeCallback(bool isSuccess, const QString &)
{
    // Answers to other dialogs' requests travel on the same signal.
    if (!answerPending)
        return;
    // Lowered before onVerPasswordEdit runs below, which would otherwise keep the confirm button
    // disabled after a failure.
    answerPending = false;
    // Takes the requested password and empties the member in one step, so it is not kept after the
    // answer, whatever the outcome.
    const QString accepted = std::exchange(requested, QString());
    if (isSuccess) {
        // The dialog is accepted before the signal goes out, so receivers find it finished. Only a
        // success carries the new password; a failure sends an empty string and leaves the dialog
        // open for another try.
        accept();
        emit sgPasswordChange(true, accepted, account);
        return;
    }
    onVerPasswordEdit(form->le_checkPassword->text());
    emit sgPasswordChange(false, QString(), account);
}

// Both boxes share this slot, and the sender decides which field switches between readable and
// masked text.
void RePasswordDialog::on_switch_toggled(bool checked)
{
    QLineEdit *field = sender() == form->cb_newSwitch ? form->le_newPassword : form->le_checkPassword;
    field->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void RePasswordDialog::onCancleClicked()
{
    close();
}

// Until accept() has run, result() is not Accepted, so closing while an answer is still awaited
// counts as leaving too.
void RePasswordDialog::closeEvent(QCloseEvent *event)
{
    // A user who leaves without replacing an initial password is not left signed in with it.
    if (result() != QDialog::Accepted && engine->initialPassword()) {
        engine->logout();
        engine->clearCacheLoginInfo();
    }
    BaseFramelessDialog::closeEvent(event);
}

// Checks the new password as soon as the user moves on to the confirmation field. The event is
// only observed, and the field still receives its focus.
bool RePasswordDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == form->le_checkPassword && event->type() == QEvent::FocusIn)
        onNewPasswordEditingFinsh();
    return BaseFramelessDialog::eventFilter(watched, event);
}

// The base class is not called, so QDialog's own key handling, such as Escape rejecting the
// dialog, does not happen. Each key that arrives is accepted and goes no further.
void RePasswordDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return)
        onChangeButtonClicked();
    event->accept();
}
