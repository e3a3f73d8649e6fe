#pragma once

#include <ovpopwidget.h>

class QPushButton;

// The menu under the login page's link to other sign-in kinds: an authentication authority or single
// sign-on. Choosing one hides the menu before its owner hears of it.
class OvOtherLoginPop : public OvPopWidget
{
    Q_OBJECT
public:
    explicit OvOtherLoginPop(QWidget *parent);

signals:
    void sigAuthorityLogin();
    void sigSSOLogin();

private slots:
    void _handleAuthorityClicked();
    void _handleSSOClicked();

private:
    QPushButton *m_btnAuthorityLogin;
    QPushButton *m_btnSSOLogin;
};
