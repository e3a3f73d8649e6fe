#pragma once

#include <baseframelessdialog.h>

class EditUserProfileWidget;
class OvAvatarService;

// The older avatar editor: the crop area with its zoom slider and buttons, a preview of the square, and
// saving, which writes the square to the account's profile file and uploads it. Only its own upload's
// answer counts; the file stays until that answer, also when the editor is closed meanwhile, and is
// removed once the editor is closed. The last folder of the file dialog is kept in the data root. A null
// service means the engine's. GUI thread only.
class EditUserHeadWidget : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit EditUserHeadWidget(QWidget *parent = nullptr, OvAvatarService *service = nullptr);
    ~EditUserHeadWidget() override;

    void setAvatarPath(const QString &path);
    void resetToAccountAvatar();
    EditUserProfileWidget *cropArea() const;
    bool isUploadPending() const { return uploadPending; }

signals:
    void sig_upload_user_photo_clicked();
    void onEditedUserPhotoError();

public slots:
    void onZoomValueChanged(double value);
    void grabImgFromWidget();
    void on_btn_close_clicked();
    void on_btn_cancel_clicked();
    void on_btn_upload_clicked();
    void on_btn_save_clicked();
    void onUpdatePhotoResult(int code, int kind, const QString &value);
    void on_btn_min_clicked();
    void on_btn_max_clicked();
    QString getProfilePath();
    void getCachePath();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    QString _avatarSuffix();
    void syncSlider();
    void removeProfileFolder();

    Form *form;
    OvAvatarService *service;
    QString avatarPath;
    QString styleText;
    QString profileFolder;
    bool uploadPending = false;
    QMetaObject::Connection resultConnection;
};
