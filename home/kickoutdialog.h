#pragma once

#include <QDialog>

class QLabel;

// The modal notice that this session was ended by the server; its owner quits the client afterwards.
// GUI thread only.
class KickoutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KickoutDialog(QWidget *parent = nullptr);

    // expired: the sign-in is no longer valid; otherwise the account signed in elsewhere.
    void setReason(bool expired);
    void setNetworkError();
    QString text() const;

private:
    QLabel *m_text;
};
