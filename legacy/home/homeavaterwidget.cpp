/*
 * Stacks a round picture under a transparent button and keeps a profile card and an avatar editor
 * beside them. A click on the button runs toggleCard, the card's edit signal runs openEditor, and
 * an upload in the editor comes back to refreshAvatar and to the card. The pictureLoaded flag
 * links loading with painting: refreshAvatar clears it, the picture's finish signal sets it, and
 * paintEvent hands it to the ring.
 */
#include "homeavaterwidget.h"

#include "edituserheadwidget.h"
#include "legacyhomeresources.h"
#include "profilewidget.h"

#include <framelayout.h>
#include <ovavatarpresenter.h>
#include <ovimageview.h>

#include <QMouseEvent>
#include <QPushButton>

namespace {
// The card lies on the window two levels above the module bar that holds the button.
QWidget *cardHost(QWidget *bar)
{
    if (!bar)
        return nullptr;
    QWidget *above = bar->parentWidget();
    // With a parent and a grandparent the grandparent is taken, with a parent alone the parent,
    // and a bar without a parent hosts the card itself.
    return above && above->parentWidget() ? above->parentWidget() : (above ? above : bar);
}
} // namespace

HomeAvaterWidget::HomeAvaterWidget(QWidget *parent, OvAvatarService *service)
    : QWidget(parent)
    , service(service ? service : OvAvatarPresenter::instance())
{
    auto *layout = new FrameLayout(this, 0, 0, 0);
    // Leaves room between the widget's edge and the picture for the ring that paintEvent draws.
    const int margin = 2 * OvAvatarRing::penWidth;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setAlignment(Qt::AlignCenter);
    setLayout(layout);
    picture = new OvImageView(this);
    picture->setObjectName(QStringLiteral("avatarPicture"));
    picture->enableCircleCrop();
    layout->addWidget(picture);
    // Runs before the card is made, which is why refreshAvatar tests card for null.
    refreshAvatar();
    button = new QPushButton(this);
    button->setObjectName(QStringLiteral("avatarButton"));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    // Added after the picture, so it lies above it and receives the clicks.
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &HomeAvaterWidget::toggleCard);
    // The parameter hides the member of the same name and may be null; this->service holds the
    // fallback.
    card = new ProfileWidget(cardHost(parent), this->service);
    new OvAvatarCardCloser(this, card);
    card->hide();
    connect(card, &ProfileWidget::on_edit_user_info_clicked, this, &HomeAvaterWidget::openEditor);
    connect(card, &ProfileWidget::on_profile_create_clicked, this, &HomeAvaterWidget::onProfileCreateClicked);
    connect(card, &ProfileWidget::onEditedUserPhotoError, this, &HomeAvaterWidget::onEditedUserPhotoError);
    connect(picture, &OvImageView::sigImageLoadFinished, this, [this] {
        pictureLoaded = true;
        update();
    });
}

HomeAvaterWidget::~HomeAvaterWidget()
{
    // The card is a child of its host and the editor a child of the window, so neither goes away
    // with this widget by itself. The editor is null if it was never opened.
    card->hide();
    delete card;
    if (editor_ && editor_->isVisible())
        editor_->close();
    delete editor_;
}

void HomeAvaterWidget::refreshAvatar()
{
    pictureLoaded = false;
    picture->setFailedPixmap(QLatin1String(LegacyHomeResources::homeContact));
    picture->setDisplayName(service->displayName());
    const QString url = service->profilePicture();
    picture->setUrl(url.isEmpty() ? QLatin1String(LegacyHomeResources::homeContact) : url);
    // A hidden card needs no update here, since toggleCard refreshes it before showing it.
    if (card && card->isVisible())
        card->updateUserInfo();
}

void HomeAvaterWidget::toggleCard()
{
    if (card->isVisible()) {
        card->hide();
        return;
    }
    // Puts the card 2 pixels right of the bar and 24 below its top: a bar at (0, 0) that is 70
    // wide gives (72, 24). The bar's position is measured in its own parent, so that parent is
    // taken to start at the host's origin.
    if (const QWidget *bar = parentWidget())
        card->move(bar->x() + bar->width() + 2, bar->y() + 24);
    card->updateUserInfo();
    card->show();
    card->raise();
}

void HomeAvaterWidget::openEditor(const QString &path)
{
    // Connecting inside this branch ties each signal once; doing it at every opening would repeat
    // the refresh for each earlier opening.
    if (!editor_) {
        editor_ = new EditUserHeadWidget(window(), service);
        connect(editor_, &EditUserHeadWidget::sig_upload_user_photo_clicked, this,
                &HomeAvaterWidget::refreshAvatar);
        connect(editor_, &EditUserHeadWidget::sig_upload_user_photo_clicked, card,
                &ProfileWidget::updateUserPhoto);
        connect(editor_, &EditUserHeadWidget::onEditedUserPhotoError, this,
                &HomeAvaterWidget::onEditedUserPhotoError);
    }
    // An empty path means that no picture was chosen, so the editor starts from the account's
    // present one.
    if (path.isEmpty())
        editor_->resetToAccountAvatar();
    else
        editor_->setAvatarPath(path);
    editor_->show();
}

void HomeAvaterWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ring.resize(size());
}

void HomeAvaterWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    ring.paint(this, pictureLoaded);
}
