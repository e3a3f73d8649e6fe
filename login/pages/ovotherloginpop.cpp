/*
 * Builds a two-button menu of a set size and turns a click on either button into hiding the menu
 * and then emitting the matching signal. It opens no page itself; whoever connects to the signals
 * does that.
 */
#include "ovotherloginpop.h"

#include "loginpagesresources.h"

#include <QPushButton>
#include <QVBoxLayout>

OvOtherLoginPop::OvOtherLoginPop(QWidget *parent)
    : OvPopWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvOtherLoginPop"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    m_btnAuthorityLogin = new QPushButton(tr("使用认证机构登录"), this);
    m_btnAuthorityLogin->setObjectName(QStringLiteral("btnAuthorityLogin"));
    m_btnAuthorityLogin->setMinimumHeight(32);
    layout->addWidget(m_btnAuthorityLogin);
    m_btnSSOLogin = new QPushButton(tr("使用SSO登录"), this);
    m_btnSSOLogin->setObjectName(QStringLiteral("btnSSOLogin"));
    m_btnSSOLogin->setMinimumHeight(32);
    layout->addWidget(m_btnSSOLogin);

    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_pop_other.qss")));
    // The content needs 4 + 32 + 2 + 32 + 4 = 74 in height, so 82 leaves 8 spare. A further button
    // would need all three size calls raised.
    setMinimumHeight(82);
    setContentSize(148, 82);
    setMaximumContentSize(148, 82);

    connect(m_btnAuthorityLogin, &QPushButton::clicked, this, &OvOtherLoginPop::_handleAuthorityClicked);
    connect(m_btnSSOLogin, &QPushButton::clicked, this, &OvOtherLoginPop::_handleSSOClicked);
}

void OvOtherLoginPop::_handleAuthorityClicked()
{
    // Directly connected slots run inside the emit, so hiding afterwards would leave the menu up
    // while they work.
    hide();
    emit sigAuthorityLogin();
}

void OvOtherLoginPop::_handleSSOClicked()
{
    hide();
    emit sigSSOLogin();
}
