#pragma once

#include <QWidget>

class QPushButton;

// The settings window's personal-account page: for now only the sign-out button. GUI thread only.
class OvUserAccountSettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit OvUserAccountSettingsPage(QWidget *parent = nullptr);

    // Reloads the head photo; this page shows none yet.
    void refreshHeadPhoto() {}

signals:
    void sigLogout();
    void sigEditedUserPhotoError();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QPushButton *logout;
};
