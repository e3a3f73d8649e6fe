#pragma once

#include "ovavatarring.h"

#include <QPointer>
#include <QWidget>

class OvAvatarService;
class OvEditUserHeadWidget;
class OvImageView;
class OvProfileWidget;
class QPushButton;

// The round avatar button of the home navigation bar: the user's picture in a ring; a click toggles the
// profile card beside the bar, a press elsewhere closes it. It applies every successful picture upload at
// once, whether or not its editor is still open. A null service means the engine's. GUI thread only.
class OvHomeAvaterWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OvHomeAvaterWidget(QWidget *parent = nullptr, OvAvatarService *service = nullptr);
    ~OvHomeAvaterWidget() override;

    // The shell reports name changes; the name itself is read from the account.
    void setDisplayName(const QString &name);
    OvProfileWidget *profileCard() const { return card; }
    OvImageView *pictureView() const { return picture; }

public slots:
    void refreshAvatar();

signals:
    void onProfileCreateClicked();
    void onEditedUserPhotoError();
    void onLogout();
    void onAccountClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void toggleCard();
    void openEditor(const QString &path);
    void onUpdateProfileResult(int code, int kind, const QString &value);

    OvAvatarService *service;
    OvImageView *picture;
    OvProfileWidget *card;
    QPointer<OvEditUserHeadWidget> editor_;
    QPushButton *button;
    OvAvatarRing ring;
    bool pictureLoaded = false;
};
