#pragma once

#include <basewidget.h>
#include <ovcloudconfiginterface.h>

class OvAvatarService;

// The older profile card beside the avatar button: picture, name, phone and enterprise of the signed-in
// account, and the entries the account, the build and the cloud switches allow. Its picture asks for the
// avatar editor. Only web addresses are opened in the browser. A null service means the engine's. GUI
// thread only.
class ProfileWidget : public BaseWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    explicit ProfileWidget(QWidget *parent = nullptr, OvAvatarService *service = nullptr);
    ~ProfileWidget() override;

    void onCloudConfigChanged(QMap<QString, QString> config) override;

signals:
    void on_edit_user_info_clicked(const QString &path);
    void on_profile_create_clicked();
    void onEditedUserPhotoError();

public slots:
    void updateUserPhoto();
    void updateUserInfo();
    void on_btn_profile_download_clicked();
    void on_btn_profile_guide_clicked();
    void on_btn_profile_create_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void setFixedConstraint(bool fixed);

    Form *form;
    OvAvatarService *service;
};
