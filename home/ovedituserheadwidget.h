#pragma once

#include <baseframelessdialog.h>

class OvAvatarService;
class OvEditUserProfileMaskWidget;
class OvEditUserProfileWidget;

// The avatar editor: shows the account's picture, its name avatar or an upload placeholder, lets the
// user pick a jpg/jpeg/png picture, drag and zoom it under a round mask, keeps the crop in a file of the
// profile folder (removed on close) and uploads it. Only a shown editor reacts to upload results.
// A null service means the engine's. GUI thread only.
class OvEditUserHeadWidget : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit OvEditUserHeadWidget(QWidget *parent = nullptr, OvAvatarService *service = nullptr);
    ~OvEditUserHeadWidget() override;

    void setAvatarPath(const QString &path);
    void resetZoom();
    // 0 no picture (placeholder), 1 name avatar, 2 picture.
    int mode() const { return mode_; }
    OvEditUserProfileWidget *cropArea() const { return cropArea_; }
    // Where the last chosen picture's folder is kept.
    static QString lastFolderSettingsPath();
    // Makes this editor, on the engine's avatar service, the one the settings window's account page opens.
    static void installAsAccountPageEditor();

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
    void onStackWitchChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void _initEditArea();
    void _initDefaultPage();
    void _updatePreview();
    QString _avatarSuffix() const;
    void retranslate();
    void syncSlider();

    Form *form;
    OvAvatarService *service;
    QString avatarPath;
    QString styleSheetText;
    QString profileFolder;
    bool closing = false;
    OvEditUserProfileWidget *cropArea_ = nullptr;
    OvEditUserProfileMaskWidget *mask = nullptr;
    int mode_ = 0;
    QMetaObject::Connection resultConnection;
};
