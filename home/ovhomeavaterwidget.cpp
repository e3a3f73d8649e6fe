/*
 * Shows the user's picture beneath a transparent button and ties it to a profile card and a
 * picture editor. The service holds the name and the picture address, and refreshAvatar() reads
 * both from it each time. A click toggles the card, whose edit signal opens the editor; the
 * editor's signal and the service's upload result both lead back to refreshAvatar().
 */
#include "ovhomeavaterwidget.h"

#include "ovavatarpresenter.h"
#include "ovedituserheadwidget.h"
#include "ovprofilewidget.h"

#include <framelayout.h>
#include <ovimageview.h>

#include <QMouseEvent>
#include <QPushButton>

namespace {
constexpr char avatarContactIcon[] = ":/res/meeting/contact_big.svg";

// Climbs from the button to its bar, the bar's parent and that widget's parent, and takes the
// highest one that exists, since a child widget is clipped to its parent. A button without a
// parent gives null.
QWidget *avatarCardHost(QWidget *button)
{
    QWidget *bar = button->parentWidget();
    QWidget *host = bar && bar->parentWidget() ? bar->parentWidget()->parentWidget() : nullptr;
    return host ? host : (bar && bar->parentWidget() ? bar->parentWidget() : bar);
}
} // namespace

OvHomeAvaterWidget::OvHomeAvaterWidget(QWidget *parent, OvAvatarService *service)
    : QWidget(parent)
    , service(service ? service : OvAvatarPresenter::instance())
    , picture(nullptr)
    , card(nullptr)
    , button(nullptr)
{
    // The navigation bar's slot is 44 x 44; the picture inside is 40 x 40.
    setFixedSize(44, 44);
    setCursor(Qt::PointingHandCursor);
    auto *layout = new FrameLayout(this, 0, 0, 0);
    const int margin = 2 * OvAvatarRing::penWidth;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setAlignment(Qt::AlignCenter);
    setLayout(layout);
    picture = new OvImageView(this);
    picture->setObjectName(QStringLiteral("avatarPicture"));
    picture->enableCircleCrop();
    layout->addWidget(picture);
    // The card is still null at this point, which is why refreshAvatar() tests it before use.
    refreshAvatar();
    // Created after the picture, so it lies above it and receives the clicks.
    button = new QPushButton(this);
    button->setObjectName(QStringLiteral("avatarButton"));
    button->setAccessibleName(tr("个人信息"));
    button->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &OvHomeAvaterWidget::toggleCard);
    card = new OvProfileWidget(avatarCardHost(this), this->service);
    new OvAvatarCardCloser(this, card);
    card->hide();
    connect(card, &OvProfileWidget::on_edit_user_info_clicked, this, &OvHomeAvaterWidget::openEditor);
    connect(card, &OvProfileWidget::on_profile_create_clicked, this,
            &OvHomeAvaterWidget::onProfileCreateClicked);
    connect(card, &OvProfileWidget::onEditedUserPhotoError, this,
            &OvHomeAvaterWidget::onEditedUserPhotoError);
    connect(card, &OvProfileWidget::logout, this, &OvHomeAvaterWidget::onLogout);
    connect(card, &OvProfileWidget::accountClicked, this, &OvHomeAvaterWidget::onAccountClicked);
    connect(picture, &OvImageView::sigImageLoadFinished, this, [this] {
        pictureLoaded = true;
        update();
    });
    connect(this->service, &OvAvatarService::updateProfileResult, this,
            &OvHomeAvaterWidget::onUpdateProfileResult);
}

OvHomeAvaterWidget::~OvHomeAvaterWidget()
{
    // The editor may already be gone with its own parent, which the QPointer shows as null. The
    // card is not a child of this widget, so it needs its own delete below.
    if (editor_) {
        if (editor_->isVisible())
            editor_->close();
        delete editor_;
    }
    delete card;
}

void OvHomeAvaterWidget::setDisplayName(const QString &)
{
    refreshAvatar();
}

void OvHomeAvaterWidget::refreshAvatar()
{
    // Stays false until the picture view reports a finished load, and paintEvent() hands this
    // state to the ring.
    pictureLoaded = false;
    picture->setFailedPixmap(QLatin1String(avatarContactIcon));
    picture->setDisplayName(service->displayName());
    picture->setImageSize(QSize(40, 40));
    const QString url = service->profilePicture();
    picture->setUrl(url.isEmpty() ? QLatin1String(avatarContactIcon) : url);
    if (card && card->isVisible())
        card->updateUserInfo();
}

// A successful upload shows at once, also when the editor was closed meanwhile.
void OvHomeAvaterWidget::onUpdateProfileResult(int code, int kind, const QString &value)
{
    // Only code 0 with kind 2 and a non-empty value passes; everything else leaves the picture as
    // it is.
    if (code != 0 || kind != 2 || value.isEmpty())
        return;
    // Must come before the refresh, which reads the address back from the service.
    service->setProfilePicture(value);
    refreshAvatar();
    // The refresh updates only a visible card, so a hidden one gets its new photo here.
    card->updateUserPhoto();
}

void OvHomeAvaterWidget::toggleCard()
{
    if (card->isVisible()) {
        card->hide();
        return;
    }
    const QWidget *bar = parentWidget();
    const QPoint p = bar ? bar->pos() : QPoint();
    // A bar at (0, 0) that is 64 wide puts the card at (66, 30); without a bar it goes to (2, 30).
    card->move(p.x() + (bar ? bar->width() : 0) + 2, p.y() + 30);
    // Refreshes skip a hidden card, so its data is brought up to date before it appears.
    card->updateUserInfo();
    card->show();
    card->raise();
}

void OvHomeAvaterWidget::openEditor(const QString &path)
{
    // Built on first use and then reused, so each editor is connected once; if it was deleted
    // meanwhile, the null QPointer leads to a new one.
    if (!editor_) {
        editor_ = new OvEditUserHeadWidget(window(), service);
        connect(editor_, &OvEditUserHeadWidget::sig_upload_user_photo_clicked, this,
                &OvHomeAvaterWidget::refreshAvatar);
        connect(editor_, &OvEditUserHeadWidget::sig_upload_user_photo_clicked, card,
                &OvProfileWidget::updateUserPhoto);
        connect(editor_, &OvEditUserHeadWidget::onEditedUserPhotoError, this,
                &OvHomeAvaterWidget::onEditedUserPhotoError);
    }
    if (path.isEmpty())
        editor_->resetZoom();
    else
        editor_->setAvatarPath(path);
    editor_->exec();
}

void OvHomeAvaterWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ring.resize(size());
}

void OvHomeAvaterWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    ring.paint(this, pictureLoaded);
}
