/*
 * Wraps a masked line edit and a link button into one styled control and passes their signals on
 * as its own. The owner reads the password with text() and decides what Return and the link do.
 * The edit's editing state is copied to a property of the whole control, so the style sheet can
 * draw one border around both parts.
 */
#include "ovloginpasswordinput.h"

#include "loginpagesresources.h"

#include <ovlineedit.h>
#include <ovpushbutton.h>

#include <QHBoxLayout>
#include <QStyle>

OvLoginPasswordInput::OvLoginPasswordInput(QWidget *parent)
    : QWidget(parent)
    , m_edit(new OvLineEdit(this))
    , m_forgetButton(new OvPushButton(this))
{
    setObjectName(QStringLiteral("OvLoginPasswordInput"));
    // A plain QWidget subclass paints no style sheet background or border without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("boxLayout"));
    layout->setSpacing(12);
    layout->setContentsMargins(8, 0, 12, 0);
    m_edit->setObjectName(QStringLiteral("lineEdit"));
    m_edit->setPlaceholderText(tr("密码由8~16位数字、大小写字母组成"));
    m_edit->setContentsMargins(0, 0, 0, 0);
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setInputType(1);
    m_edit->setEmbedded(true);
    m_forgetButton->setObjectName(QStringLiteral("forgetButton"));
    m_forgetButton->setMinimumSize(70, 20);
    m_forgetButton->setText(tr("忘记密码？"));
    m_forgetButton->setContentsMargins(0, 0, 0, 0);
    m_forgetButton->setCursor(Qt::PointingHandCursor);
    // The stretch factor of 1 against 0 gives all spare width to the edit.
    layout->addWidget(m_edit, 1, Qt::AlignVCenter);
    layout->addWidget(m_forgetButton, 0, Qt::AlignVCenter);
    setStyleSheet(loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_input_password.qss")));
    connect(m_edit, &OvLineEdit::sigTextChanged, this, &OvLoginPasswordInput::_handleTextChanged);
    connect(m_edit, &OvLineEdit::sigReturnPressed, this, &OvLoginPasswordInput::sigReturnPressed);
    connect(m_forgetButton, &QPushButton::clicked, this, &OvLoginPasswordInput::_handleForgetButtonClicked);
    connect(m_edit, &OvLineEdit::sigEditStateChanged, this, &OvLoginPasswordInput::_handleEditStateChanged);
}

void OvLoginPasswordInput::setPlaceholderText(const QString &text)
{
    m_edit->setPlaceholderText(text);
}

QString OvLoginPasswordInput::text() const
{
    return m_edit->text();
}

void OvLoginPasswordInput::_handleEditStateChanged(bool editing)
{
    // Changing a dynamic property does not restyle a widget by itself; unpolish followed by polish
    // makes Qt evaluate the selectors again.
    setProperty("editing", editing);
    style()->unpolish(this);
    style()->polish(this);
}

void OvLoginPasswordInput::_handleTextChanged(const QString &text)
{
    emit sigEditTextChanged(text);
}

void OvLoginPasswordInput::_handleForgetButtonClicked()
{
    emit sigForgetClicked();
}
