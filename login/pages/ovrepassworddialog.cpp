/*
 * Builds the dialog in code, checks the two password entries and emits a filled-in change request.
 * Typing marks a field as dirty and updates the OK button; leaving a dirty field runs its check,
 * and OK runs the checks again before sigRePassword goes out. Each check writes or clears its
 * field's error and then refits the input area, so the dialog's height changes with the messages.
 * The record given through setChangePassword supplies the old password for comparison, selects the
 * texts and serves as the template for the request.
 */
#include "ovrepassworddialog.h"

#include "loginpagesresources.h"
#include "ovlogintitleinput.h"

#include <applanguage.h>
#include <ovpushbutton.h>
#include <utils.h>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OvRePasswordDialog::OvRePasswordDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvRePasswordDialog"));
    resize(446, 293);
    setMinimumWidth(446);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(12);
    layout->setContentsMargins(0, 0, 0, 22);

    auto *titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    auto *titleLayout = new QHBoxLayout(titleWidget);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    auto *tipsWidget = new QWidget(titleWidget);
    tipsWidget->setObjectName(QStringLiteral("titleTipsWidget"));
    auto *tipsLayout = new QHBoxLayout(tipsWidget);
    tipsLayout->setSpacing(0);
    tipsLayout->setContentsMargins(0, 0, 0, 0);
    tipsLayout->addItem(new QSpacerItem(46, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_titleBtn = new OvPushButton(tipsWidget);
    m_titleBtn->setObjectName(QStringLiteral("titleBtn"));
    m_titleBtn->setMinimumHeight(32);
    m_titleBtn->setIconSize(QSize(14, 14));
    m_titleBtn->setIcon(QStringLiteral(":/res/login/ic_yellow_tips.svg"));
    tipsLayout->addWidget(m_titleBtn, 1, Qt::AlignHCenter);
    titleLayout->addWidget(tipsWidget, 1);
    m_btClose = new OvPushButton(titleWidget);
    m_btClose->setObjectName(QStringLiteral("btClose"));
    m_btClose->setMinimumSize(46, 32);
    m_btClose->setIconSize(QSize(46, 32));
    m_btClose->setProperty("compose", true);
    m_btClose->setToolTip(tr("关闭"));
    m_btClose->setAccessibleName(tr("关闭"));
    titleLayout->addWidget(m_btClose, 0, Qt::AlignTop);
    layout->addWidget(titleWidget);

    auto *tipsBox = new QWidget(this);
    tipsBox->setObjectName(QStringLiteral("tipsWidget"));
    auto *tipsBoxLayout = new QVBoxLayout(tipsBox);
    tipsBoxLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    tipsBoxLayout->setSpacing(4);
    tipsBoxLayout->setContentsMargins(32, 5, 30, 0);
    auto *label = new QLabel(tr("重置密码"), tipsBox);
    label->setObjectName(QStringLiteral("label"));
    tipsBoxLayout->addWidget(label);
    m_passwordTips = new QLabel(tr("密码必须由8~16位数字、大小写字母组成"), tipsBox);
    m_passwordTips->setObjectName(QStringLiteral("passwordTips"));
    tipsBoxLayout->addWidget(m_passwordTips);
    layout->addWidget(tipsBox);

    m_inputWidget = new QWidget(this);
    m_inputWidget->setObjectName(QStringLiteral("inputWidget"));
    m_inputWidget->setMinimumHeight(92);
    auto *inputLayout = new QVBoxLayout(m_inputWidget);
    inputLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    inputLayout->setSpacing(12);
    inputLayout->setContentsMargins(32, 0, 32, 0);
    m_inputPassword = new OvLoginTitleInput(m_inputWidget);
    m_inputPassword->setObjectName(QStringLiteral("inputPassword"));
    m_confirmPassword = new OvLoginTitleInput(m_inputWidget);
    m_confirmPassword->setObjectName(QStringLiteral("confirmPassword"));
    inputLayout->addWidget(m_inputPassword);
    inputLayout->addWidget(m_confirmPassword);
    layout->addWidget(m_inputWidget);
    layout->addItem(new QSpacerItem(20, 24, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("btnGroup"));
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonLayout->setSpacing(12);
    buttonLayout->setContentsMargins(32, 0, 32, 0);
    buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *btnCancel = new QPushButton(tr("取消"), buttons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setMinimumSize(104, 36);
    buttonLayout->addWidget(btnCancel);
    m_btnOk = new QPushButton(tr("确定"), buttons);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setMinimumSize(104, 36);
    buttonLayout->addWidget(m_btnOk);
    layout->addWidget(buttons);

    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_ShowModal);
    setDimParent(true);
    setStyleSheet(loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_re_password_dialog.qss")));
    setTitleBar(titleWidget);

    // Without captions the placeholders are all that tells the two fields apart.
    m_inputPassword->setTitleVisible(false);
    m_confirmPassword->setTitleVisible(false);
    m_inputPassword->setType(OvLoginTitleInput::Type_Password);
    m_confirmPassword->setType(OvLoginTitleInput::Type_Password);
    // Must follow setType, which puts its own hint about the password's form into the placeholder.
    m_inputPassword->setPlaceholderText(tr("请输入密码"));
    m_confirmPassword->setPlaceholderText(tr("确认密码"));
    m_btnOk->setEnabled(false);
    m_titleBtn->setSpacing(8);
    m_titleBtn->setContentsMargins(0, 0, 0, 0);
    m_titleBtn->setText(tr("请修改初始密码"));
    m_titleBtn->setFocusPolicy(Qt::NoFocus);
    // Click focus keeps the close button out of the Tab order, while the message button above
    // never takes focus at all.
    m_btClose->setFocusPolicy(Qt::ClickFocus);
    // The area's height without errors: two edits of 40 and the spacing of 12 make 92.
    // fitInputArea returns to it before each new measurement.
    m_inputMinimumHeight = m_inputWidget->minimumHeight();

    // Both fields share the two slots, which tell them apart by sender(); calling those slots
    // directly would match neither field.
    for (OvLoginTitleInput *input : {m_inputPassword, m_confirmPassword}) {
        connect(input, &OvLoginTitleInput::sigTextChanged, this,
                &OvRePasswordDialog::_handlePasswordTextChanged);
        connect(input, &OvLoginTitleInput::sigEditStateChanged, this,
                &OvRePasswordDialog::_handlePasswordEditStateChanged);
    }
    connect(m_btnOk, &QPushButton::clicked, this, &OvRePasswordDialog::_handleOkBtnClick);
    connect(btnCancel, &QPushButton::clicked, this, &OvRePasswordDialog::_handleCloseOrCancelClick);
    connect(m_btClose, &QPushButton::clicked, this, &OvRePasswordDialog::_handleCloseOrCancelClick);
}

void OvRePasswordDialog::setChangePassword(const OvLoginDef::OvChangePassword &changePassword)
{
    // The record itself takes effect at once, also for the old-password check; only the texts wait
    // for the next show when the dialog is hidden.
    m_changePassword = changePassword;
    if (isVisible())
        refreshTexts();
    else
        m_refreshPending = true;
}

void OvRePasswordDialog::refreshTexts()
{
    m_refreshPending = false;
    // The label only describes the rule. Neither local check tests length or character kinds.
    wrapTextToLabelHtml(m_passwordTips, m_changePassword.enhancePassword
                                            ? tr("密码必须由8~16位数字、大小写字母和字符组成")
                                            : tr("密码必须由8~16位数字、大小写字母组成"));
    if (m_changePassword.fromLogin) {
        m_titleBtn->setText(tr("请修改初始密码"));
        return;
    }
    m_titleBtn->setText(tr("管理员提高了密码的安全强度，重置密码后，才能登录"));
    // The English text gets its own margins and a top-aligned icon. The other branch sets every
    // one of these values back, because the dialog is reused and an earlier refresh may have left
    // the English ones.
    if (currentAppLanguage() == QLatin1String("en_US")) {
        m_titleBtn->setContentsMargins(15, 5, 0, 5);
        m_titleBtn->setIconMargins(0, 3, 0, 0);
        m_titleBtn->setIconAlignment(Qt::AlignTop);
    } else {
        m_titleBtn->setContentsMargins(0, 0, 0, 0);
        m_titleBtn->setIconMargins(0, 0, 0, 0);
        m_titleBtn->setIconAlignment(Qt::AlignVCenter);
    }
}

// Records which entry has changed since its last check. Changing the new password does not mark
// the confirmation, so a mismatch that arises this way is found when OK is clicked.
void OvRePasswordDialog::_handlePasswordTextChanged(const QString &)
{
    if (sender() == m_inputPassword)
        m_newPasswordDirty = true;
    else if (sender() == m_confirmPassword)
        m_confirmDirty = true;
    updateOkEnabled();
}

// Asks only for text in both fields. Wrong entries still leave the button enabled, and the click
// then shows the reason.
void OvRePasswordDialog::updateOkEnabled()
{
    m_btnOk->setEnabled(!m_inputPassword->text().isEmpty() && !m_confirmPassword->text().isEmpty());
}

// Acts when editing ends, so no error appears in the middle of typing. A field left again without
// a change is not checked twice.
void OvRePasswordDialog::_handlePasswordEditStateChanged(bool editing)
{
    if (editing)
        return;
    if (sender() == m_inputPassword && m_newPasswordDirty)
        checkNotOldPassword();
    else if (sender() == m_confirmPassword && m_confirmDirty)
        checkPasswordsMatch();
    updateOkEnabled();
}

// An empty entry passes, since there is nothing to compare yet and OK is disabled for it. The flag
// is cleared first, so the result stands until the text changes again.
bool OvRePasswordDialog::checkNotOldPassword()
{
    m_newPasswordDirty = false;
    const QString password = m_inputPassword->text();
    const bool failed = !password.isEmpty() && password == m_changePassword.oldPassword;
    m_inputPassword->setErrorText(failed ? tr("新密码不能与旧密码相同") : QString());
    fitInputArea();
    return !failed;
}

// Passes while either entry is empty, so leaving the first field before filling the second shows
// no mismatch. The error goes under the confirmation, never under the new password.
bool OvRePasswordDialog::checkPasswordsMatch()
{
    m_confirmDirty = false;
    const QString password = m_inputPassword->text();
    const QString confirmation = m_confirmPassword->text();
    const bool failed = !password.isEmpty() && !confirmation.isEmpty() && password != confirmation;
    m_confirmPassword->setErrorText(failed ? tr("两次密码输入不一致") : QString());
    // Has to come after setErrorText, which updates the minimum size hint that the fitting reads.
    fitInputArea();
    return !failed;
}

// Gives the input area exactly the height its fields ask for and moves the dialog's height by the
// same difference. From an area 92 high, a one-line error makes its field 40 + 4 + 20 = 64 and the
// area 64 + 40 + 12 = 116, so the dialog grows by 24; clearing the error takes the 24 away again.
void OvRePasswordDialog::fitInputArea()
{
    // Read before the minimum is changed, because that call can already resize the widget and
    // falsify the difference.
    const int before = m_inputWidget->height();
    m_inputWidget->setMinimumHeight(m_inputMinimumHeight);
    const int spacing = m_inputWidget->layout()->spacing();
    const int height =
        m_inputPassword->minimumSizeHint().height() + m_confirmPassword->minimumSizeHint().height() + spacing;
    m_inputWidget->setFixedHeight(height);
    setFixedSize(width(), this->height() + height - before);
}

void OvRePasswordDialog::_handleOkBtnClick()
{
    // Disabled during the checks and, if they pass, left so: the same entries cannot be sent again
    // by a second click. A later text change or the end of editing in a field enables it again
    // through updateOkEnabled.
    m_btnOk->setEnabled(false);
    // The second check is skipped when the first fails, so one click reports the reused password
    // before any mismatch.
    if (!checkNotOldPassword() || !checkPasswordsMatch()) {
        m_btnOk->setEnabled(true);
        return;
    }
    // Works on a copy, so the stored record keeps its navigator and old password for another try.
    OvLoginDef::OvChangePassword request = m_changePassword;
    request.navigator = OvLoginDef::Navigator_ModifyUserPassword;
    request.newPassword = m_inputPassword->text();
    emit sigRePassword(request);
}

void OvRePasswordDialog::_handleCloseOrCancelClick()
{
    // Closing comes first, so closeEvent has emptied the fields by the time the owner hears of the
    // cancellation.
    close();
    emit sigCancelRePassword();
}

void OvRePasswordDialog::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    // Covers a record that arrived while hidden; without one, the texts of the last refresh
    // remain.
    if (m_refreshPending)
        refreshTexts();
}

// Runs for close() but not for a plain hide(), which would leave both entries in place for the
// next show.
void OvRePasswordDialog::closeEvent(QCloseEvent *event)
{
    BaseFramelessDialog::closeEvent(event);
    for (OvLoginTitleInput *input : {m_inputPassword, m_confirmPassword}) {
        input->setText(QString());
        input->setErrorText(QString());
    }
}
