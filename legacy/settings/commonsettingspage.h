#pragma once

#include <basepagerwidget.h>

class QLineEdit;

// The older settings stack's general page, as far as the older home window uses it: the display-name edit
// it locks, the account refreshes it runs when the page shows and the change-password and sign-out roads.
class CommonSettingsPage : public BasePagerWidget
{
    Q_OBJECT
public:
    explicit CommonSettingsPage(QWidget *parent = nullptr);

    void onPageCommand(int) override {}
    void refreshAccountInfo();
    void refreshMailLabels();
    void closePasswordDialogs();
    // Locked: the display name cannot be edited.
    void setEditLocked(bool locked);
    QLineEdit *nameEdit() const { return m_name; }

signals:
    void sigLogout();

public slots:
    void onPasswordClicked();

private:
    QLineEdit *m_name;
};
