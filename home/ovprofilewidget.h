#pragma once

#include <basewidget.h>
#include <ovbubblewidget.h>
#include <ovcloudconfiginterface.h>

#include <QPointer>
#include <QUrl>

class OvAvatarService;
class OvImageView;
class QLabel;
class QPushButton;

// The profile card beside the avatar button: picture, name, phone and enterprise, and the entries the
// account, the build and the cloud switches allow. Elided texts show their whole text in a bubble. Only
// web addresses are opened in the browser. A null service means the engine's. GUI thread only.
class OvProfileWidget : public BaseWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    explicit OvProfileWidget(QWidget *parent = nullptr, OvAvatarService *service = nullptr);
    ~OvProfileWidget() override;

    void onCloudConfigChanged(QMap<QString, QString> config) override;
    int cardHeight() const { return baseHeight; }
    OvBubbleWidget *bubbleWidget() const { return bubble; }
    // The phone text without its country code.
    static QString phoneWithoutCountryCode(const QString &phone);
    static QUrl downloadPageUrl();
    static QUrl builtInGuideUrl();

signals:
    void on_edit_user_info_clicked(const QString &path);
    void on_profile_create_clicked();
    void onEditedUserPhotoError();
    void logout();
    void accountClicked();

public slots:
    void updateUserPhoto();
    void updateUserInfo();
    void on_btn_profile_download_clicked();
    void on_btn_profile_guide_clicked();
    void on_btn_profile_create_clicked();
    void on_btn_profile_logout_clicked();
    void on_btn_profile_account_clicked();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Form;

    void retranslate();
    void setFixedConstraint(bool fixed);
    int nameRoom() const;
    void showNameBubble();
    void showEnterpriseBubble();
    void closeBubble();
    void openInBrowser(const QUrl &url);

    Form *form;
    OvAvatarService *service;
    int baseHeight = 0;
    QPointer<OvBubbleWidget> bubble;
    bool enterpriseBubbleWanted = false;
    QString shownName;
    QString fullEnterpriseName;
};
