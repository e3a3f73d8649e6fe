#pragma once

#include <ovavatarring.h>

#include <QWidget>

class EditUserHeadWidget;
class OvAvatarService;
class OvImageView;
class ProfileWidget;
class QPushButton;

// The older round avatar button of the home window's module bar: the account's picture on a white disc,
// or a thin white ring until it has loaded. A click toggles the profile card beside the bar; while the
// card is open any press elsewhere in the application closes it and does nothing else. The card's
// picture opens the avatar editor, made once. A null service means the engine's. GUI thread only.
class HomeAvaterWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HomeAvaterWidget(QWidget *parent = nullptr, OvAvatarService *service = nullptr);
    ~HomeAvaterWidget() override;

    ProfileWidget *profileCard() const { return card; }
    EditUserHeadWidget *editor() const { return editor_; }
    OvImageView *pictureView() const { return picture; }
    bool isPictureLoaded() const { return pictureLoaded; }

public slots:
    void refreshAvatar();

signals:
    void onProfileCreateClicked();
    void onEditedUserPhotoError();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void toggleCard();
    void openEditor(const QString &path);

    OvAvatarService *service;
    OvImageView *picture = nullptr;
    ProfileWidget *card = nullptr;
    EditUserHeadWidget *editor_ = nullptr;
    QPushButton *button = nullptr;
    OvAvatarRing ring;
    bool pictureLoaded = false;
};
