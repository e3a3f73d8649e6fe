/*
 * Shows the signed-in user's card: picture, name, phone, company and a column of entries, each of
 * which hides the card and opens a page or emits a signal. Form builds the widgets, the avatar
 * service supplies the user's data through updateUserInfo, and the cloud configuration shows or
 * hides entries through onCloudConfigChanged. The card's height and layout constraint follow from
 * which entries remain, starting from baseHeight. Texts too long for their labels are elided, and
 * hovering over them opens a bubble with the full text; one bubble pointer serves both labels.
 */
#include "ovprofilewidget.h"

#include "homebuiltinresources.h"
#include "ovavatarpresenter.h"

#include <buttonhoverwatcher.h>
#include <edition.h>
#include <logging.h>
#include <ovbubblewidget.h>
#include <ovcloudconfigpresenter.h>
#include <ovimageview.h>
#include <ovpushbutton.h>
#include <ovuicompat.h>
#include <windowutils.h>

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#ifndef TAMARO_PROFILE_SITE
// Has to be a string literal, since the page functions join it to their paths at compile time.
#define TAMARO_PROFILE_SITE "https://www.velmora.invalid"
#endif

namespace {
constexpr char profileStyleSheet[] = ":/stylesheet/style_profilewidget.qss";
constexpr char profileContactIcon[] = ":/res/meeting/contact_big.svg";
// The keys to be told about. onCloudConfigChanged acts on four of them; userGuideUrl is read when
// the guide entry is clicked.
const char *const profileCloudKeys[] = {"showOwnedEnterprise", "showDownloadPhoneVersion", "showUserGuide",
                                        "userGuideUrl", "userGuideEntryTitle"};
// One entry's share of the card: the 30 px button plus the 5 px layout spacing.
constexpr int profileEntryHeight = 35;
constexpr int cardMaximumWidth = 266;

// Only the exact text "true" is on; an empty value, "1" or "True" is off.
bool profileSwitchOn(const char *key)
{
    return OvCloudConfigPresenter::instance()->value(QLatin1String(key)) == QLatin1String("true");
}

// Tells from the ellipsis that elidedText puts in whether a text was cut. One at index 0 is not
// counted.
bool profileElided(const QString &text)
{
    return text.indexOf(QChar(0x2026)) > 0;
}
} // namespace

// The card's widget pointers. Qt parentage owns the widgets, so deleting a Form frees only this
// struct.
struct OvProfileWidget::Form
{
    QVBoxLayout *verticalLayout_10;
    QVBoxLayout *verticalLayout;
    QWidget *widget_1;
    OvImageView *profileWidget;
    OvPushButton *btn_info_head;
    QGridLayout *gridLayout;
    QLabel *lb_name;
    QLabel *lb_phone;
    QLabel *lb_icon;
    QLabel *lb_companyname;
    QPushButton *btn_profile_account;
    QPushButton *btn_profile_create;
    QPushButton *btn_profile_download;
    QPushButton *btn_profile_guide;
    QPushButton *btn_profile_logout;

    explicit Form(QWidget *card)
    {
        card->setObjectName(QStringLiteral("OvProfileWidget"));
        card->resize(245, 313);
        card->setMinimumSize(245, 313);
        card->setMaximumSize(cardMaximumWidth, 322);
        verticalLayout_10 = new QVBoxLayout(card);
        verticalLayout_10->setObjectName(QStringLiteral("verticalLayout_10"));
        verticalLayout_10->setSpacing(0);
        verticalLayout_10->setContentsMargins(4, 4, 4, 4);
        auto *trueWidget = named(new QWidget(card), "trueWidget");
        verticalLayout_10->addWidget(trueWidget);
        verticalLayout = new QVBoxLayout(trueWidget);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        auto *widget_profile = named(new QWidget(trueWidget), "widget_profile");
        auto *verticalLayout_7 = new QVBoxLayout(widget_profile);
        verticalLayout_7->setSpacing(0);
        verticalLayout_7->setContentsMargins(17, 18, 26, 15);
        auto *widget_2 = named(new QWidget(widget_profile), "widget_2");
        auto *horizontalLayout_13 = new QHBoxLayout(widget_2);
        horizontalLayout_13->setSpacing(0);
        horizontalLayout_13->setContentsMargins(7, 0, 0, 12);
        auto *widget_head = named(new QWidget(widget_2), "widget_head");
        widget_head->setFixedSize(48, 48);
        gridLayout = new QGridLayout(widget_head);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        profileWidget = named(new OvImageView(widget_head), "profileWidget");
        profileWidget->setFixedSize(44, 44);
        gridLayout->addWidget(profileWidget, 0, 0, Qt::AlignCenter);
        btn_info_head = named(new OvPushButton(widget_head), "btn_info_head");
        // Same cell as the picture and created after it, so the button lies on top and takes the
        // clicks.
        gridLayout->addWidget(btn_info_head, 0, 0, Qt::AlignCenter);
        horizontalLayout_13->addWidget(widget_head);
        auto *widget_3 = named(new QWidget(widget_2), "widget_3");
        auto *verticalLayout_8 = new QVBoxLayout(widget_3);
        verticalLayout_8->setContentsMargins(verticalLayout_8->contentsMargins().left(), 0,
                                             verticalLayout_8->contentsMargins().right(), 0);
        lb_name = named(new QLabel(widget_3), "lb_name");
        lb_name->setMinimumHeight(20);
        lb_phone = named(new QLabel(widget_3), "lb_phone");
        lb_phone->setMinimumHeight(14);
        verticalLayout_8->addWidget(lb_name);
        verticalLayout_8->addWidget(lb_phone);
        horizontalLayout_13->addWidget(widget_3);
        verticalLayout_7->addWidget(widget_2);
        widget_1 = named(new QWidget(widget_profile), "widget_1");
        widget_1->setFixedHeight(16);
        auto *horizontalLayout_15 = new QHBoxLayout(widget_1);
        horizontalLayout_15->setSpacing(6);
        horizontalLayout_15->setContentsMargins(7, 0, 0, 0);
        lb_icon = named(new QLabel(widget_1), "lb_icon");
        lb_icon->setFixedSize(14, 14);
        lb_companyname = named(new QLabel(widget_1), "lb_companyname");
        lb_companyname->setMaximumSize(188, 14);
        horizontalLayout_15->addWidget(lb_icon);
        horizontalLayout_15->addWidget(lb_companyname);
        verticalLayout_7->addWidget(widget_1);
        verticalLayout->addWidget(widget_profile, 1);

        auto *widget = named(new QWidget(trueWidget), "widget");
        auto *verticalLayout_2 = new QVBoxLayout(widget);
        verticalLayout_2->setSpacing(5);
        verticalLayout_2->setContentsMargins(15, 0, 16, 16);
        verticalLayout_2->addWidget(line(widget, "line"));
        btn_profile_account = entry(widget, verticalLayout_2, "btn_profile_account");
        btn_profile_create = entry(widget, verticalLayout_2, "btn_profile_create");
        QFont createFont = btn_profile_create->font();
        createFont.setPointSize(9);
        createFont.setWeight(QFont::Normal);
        createFont.setKerning(true);
        btn_profile_create->setFont(createFont);
        btn_profile_download = entry(widget, verticalLayout_2, "btn_profile_download");
        btn_profile_guide = entry(widget, verticalLayout_2, "btn_profile_guide");
        verticalLayout_2->addWidget(line(widget, "line_2"));
        btn_profile_logout = entry(widget, verticalLayout_2, "btn_profile_logout");
        verticalLayout->addWidget(widget, 2);
    }

    // Object names are what style sheet selectors match, so a rename can lose a widget its style.
    // Returns the widget for use in the same expression.
    template <typename T> static T *named(T *widget, const char *name)
    {
        widget->setObjectName(QLatin1String(name));
        return widget;
    }

    static QFrame *line(QWidget *parent, const char *name)
    {
        auto *frame = named(new QFrame(parent), name);
        frame->setFrameShape(QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
        return frame;
    }

    static QPushButton *entry(QWidget *parent, QVBoxLayout *layout, const char *name)
    {
        auto *button = named(new QPushButton(parent), name);
        button->setFixedHeight(30);
        button->setCursor(Qt::PointingHandCursor);
        layout->addWidget(button);
        return button;
    }

    QList<QPushButton *> entries() const
    {
        return {btn_profile_account, btn_profile_create, btn_profile_download, btn_profile_guide,
                btn_profile_logout};
    }
};

// A null service means the shared OvAvatarPresenter. The parameter hides the member of the same
// name, hence this->service in the body.
OvProfileWidget::OvProfileWidget(QWidget *parent, OvAvatarService *service)
    : BaseWidget(parent, false, false)
    , form(new Form(this))
    , service(service ? service : OvAvatarPresenter::instance())
{
    retranslate();
    baseHeight = height();
    initHomeBuiltInResources();
    setStyleSheet(readStyleSheetFile(QString::fromLatin1(profileStyleSheet)));
    setAttribute(Qt::WA_TranslucentBackground);
    OvPushButton *head = form->btn_info_head;
    head->setFixedSize(45, 45);
    head->setIconSize(QSize(45, 45));
    head->setHoverIcon(QStringLiteral(":/res/newSettings/ic_profile_photo_mask_hover.svg"));
    head->setClickIcon(QStringLiteral(":/res/newSettings/ic_profile_photo_mask_click.svg"));
    head->setStyleSheet(QStringLiteral("QPushButton{border-radius:22px;}"));
    head->setAccessibleName(tr("编辑头像"));
    form->profileWidget->enableCircleCrop();
    connect(head, &QPushButton::clicked, this, [this] {
        hide();
        emit on_edit_user_info_clicked(QString());
    });
    connect(this->service, &OvAvatarService::userNameChanged, this, &OvProfileWidget::updateUserInfo);
    // These slot names fit the pattern of QMetaObject::connectSlotsByName, and the object names
    // match; calling it beside these connections could run a slot twice per click.
    connect(form->btn_profile_account, &QPushButton::clicked, this,
            &OvProfileWidget::on_btn_profile_account_clicked);
    connect(form->btn_profile_create, &QPushButton::clicked, this,
            &OvProfileWidget::on_btn_profile_create_clicked);
    connect(form->btn_profile_download, &QPushButton::clicked, this,
            &OvProfileWidget::on_btn_profile_download_clicked);
    connect(form->btn_profile_guide, &QPushButton::clicked, this,
            &OvProfileWidget::on_btn_profile_guide_clicked);
    connect(form->btn_profile_logout, &QPushButton::clicked, this,
            &OvProfileWidget::on_btn_profile_logout_clicked);
    // One watcher per label; what they show follows the texts last put in.
    form->lb_name->installEventFilter(new ButtonHoverWatcher(
        form->lb_companyname, [this] { showNameBubble(); }, [this] { closeBubble(); }));
    form->lb_companyname->installEventFilter(new ButtonHoverWatcher(
        form->lb_companyname, [this] { showEnterpriseBubble(); },
        [this] {
            // Both labels share one bubble, so leaving a company label that showed none does not
            // close the name's.
            if (enterpriseBubbleWanted)
                closeBubble();
        }));

    const bool privateBuild = isPrivateBuild();
    setFixedConstraint(privateBuild);
    // For enterprise users the create entry goes, which lowers the base from 313 to 278; later
    // height sums start from that.
    if (this->service->inEnterprise()) {
        form->btn_profile_create->hide();
        baseHeight -= profileEntryHeight;
    } else {
        form->btn_profile_create->show();
    }
    QStringList keys;
    for (const char *key : profileCloudKeys)
        keys << QLatin1String(key);
    // baseHeight has to be final by now, because onCloudConfigChanged computes the card's height
    // from it.
    OvCloudConfigPresenter::instance()->registerInterface(this, keys, this);
    // Comes after the registration, so for enterprise users the build kind overrides the
    // visibility set up to here; a later configuration change can still switch the download and
    // guide entries.
    if (this->service->inEnterprise()) {
        form->btn_profile_account->setVisible(!privateBuild);
        form->btn_profile_download->setVisible(!privateBuild);
        form->btn_profile_guide->setVisible(!privateBuild);
    }
    updateUserInfo();
}

OvProfileWidget::~OvProfileWidget()
{
    // Unregistered first, so that no configuration change reaches a card whose Form is gone.
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    closeBubble();
    delete form;
}

void OvProfileWidget::retranslate()
{
    form->lb_companyname->setText(tr("无企业归属"));
    form->btn_profile_account->setText(tr("个人账号"));
    form->btn_profile_create->setText(tr("创建企业"));
    form->btn_profile_download->setText(tr("下载手机版"));
    form->btn_profile_guide->setText(tr("操作指南"));
    form->btn_profile_logout->setText(tr("退出应用"));
}

// Cuts after the first dash: "86-555-0100" gives "555-0100", and a number without a dash comes
// back whole.
QString OvProfileWidget::phoneWithoutCountryCode(const QString &phone)
{
    const int dash = phone.indexOf(QLatin1Char('-'));
    return dash < 0 ? phone : phone.mid(dash + 1);
}

QUrl OvProfileWidget::downloadPageUrl()
{
    return QUrl(QStringLiteral(TAMARO_PROFILE_SITE "/download"));
}

QUrl OvProfileWidget::builtInGuideUrl()
{
    return QUrl(QStringLiteral(TAMARO_PROFILE_SITE "/support/tutorial#MAC-client"));
}

// SetFixedSize makes a layout hold its widget at the size hint, so the card shrinks to what is
// visible; the default constraint leaves the size to the card's own limits.
void OvProfileWidget::setFixedConstraint(bool fixed)
{
    const QLayout::SizeConstraint constraint = fixed ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint;
    form->verticalLayout_10->setSizeConstraint(constraint);
    form->verticalLayout->setSizeConstraint(constraint);
}

void OvProfileWidget::onCloudConfigChanged(QMap<QString, QString> config)
{
    // Starts at 0 on each call and counts only the download and guide switches found in config.
    int hidden = 0;
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        const bool on = it.value() == QLatin1String("true");
        if (it.key() == QLatin1String("showDownloadPhoneVersion")) {
            form->btn_profile_download->setVisible(on);
            hidden += on ? 0 : 1;
        } else if (it.key() == QLatin1String("showOwnedEnterprise")) {
            // The company row is not counted; when it is off, the constraint chosen at the end
            // fits the card.
            form->widget_1->setVisible(on);
        } else if (it.key() == QLatin1String("showUserGuide")) {
            form->btn_profile_guide->setVisible(on);
            hidden += on ? 0 : 1;
        } else if (it.key() == QLatin1String("userGuideEntryTitle") && !it.value().isEmpty()) {
            form->btn_profile_guide->setText(it.value());
        }
    }
    // Computed from baseHeight, not from the present height, so repeated calls do not shrink the
    // card further. With both entries off, a base of 313 gives 243, and 278 gives 208.
    setFixedHeight(baseHeight - profileEntryHeight * hidden);
    setFixedConstraint(!profileSwitchOn("showOwnedEnterprise") ||
                       !profileSwitchOn("showDownloadPhoneVersion") || !profileSwitchOn("showUserGuide"));
}

void OvProfileWidget::updateUserPhoto()
{
    OvImageView *picture = form->profileWidget;
    picture->setFailedPixmap(QLatin1String(profileContactIcon));
    picture->setDisplayName(service->displayName());
    picture->setImageSize(QSize(44, 44));
    const QString url = service->profilePicture();
    // Set last, when the fallback, name and size are already in place. Without a picture address
    // the built-in icon is shown.
    picture->setUrl(url.isEmpty() ? QLatin1String(profileContactIcon) : url);
}

// The label's own width is whatever the last layout gave the previous name (the fixed-size layout sizes the
// card to its contents): the name may take what the widest card leaves beside the picture.
int OvProfileWidget::nameRoom() const
{
    // Walks from the label up to the card, taking off the side margins at each level: 8 for the
    // card, 43 for widget_profile, then 7 and the 48 px picture in widget_2. That leaves 160, less
    // widget_3's default margins; at 9 px each side the name gets 142.
    int room = cardMaximumWidth;
    for (QWidget *item = form->lb_name; item != this; item = item->parentWidget()) {
        const QLayout *layout = item->parentWidget()->layout();
        if (!layout)
            continue;
        const QMargins margins = layout->contentsMargins();
        room -= margins.left() + margins.right();
        // Only a horizontal layout puts neighbours beside the item; for others row is null and the
        // loop does not run.
        const auto *row = qobject_cast<const QHBoxLayout *>(layout);
        for (int i = 0; row && i < row->count(); ++i) {
            const QWidget *beside = row->itemAt(i)->widget();
            // isHidden tells only of an explicit hide. isVisible would be false for every
            // neighbour while the card itself is not shown, and the picture's width would be
            // missed.
            if (beside && beside != item && !beside->isHidden())
                room -= beside->width() + qMax(0, row->spacing());
        }
    }
    return room;
}

void OvProfileWidget::updateUserInfo()
{
    updateUserPhoto();
    const QString name = service->displayName();
    // An empty name leaves the last one on the label.
    if (!name.isEmpty()) {
        shownName = form->lb_name->fontMetrics().elidedText(name, Qt::ElideRight, nameRoom());
        form->lb_name->setText(shownName);
        // The card takes the width the new name needs, within its bounds.
        adjustSize();
        if (!profileElided(shownName))
            closeBubble();
    }
    form->lb_phone->setText(phoneWithoutCountryCode(service->phoneText()));
    const QString enterprise = service->enterpriseName();
    if (enterprise.isEmpty())
        return;
    const QString elided = form->lb_companyname->fontMetrics().elidedText(
        enterprise, Qt::ElideRight, form->lb_companyname->maximumWidth());
    form->lb_companyname->setText(elided);
    logMessage("UI", 2, "(hoverBubble) enterpriseName: %s", elided.toUtf8().constData());
    const bool wanted = profileElided(elided);
    logMessage("UI", 2, "(hoverBubble) enterpriseName  need show : %d",
               int(wanted || enterpriseBubbleWanted));
    enterpriseBubbleWanted = wanted;
    fullEnterpriseName = enterprise;
}

void OvProfileWidget::closeBubble()
{
    // close takes the bubble off the screen now, deleteLater frees it back in the event loop; the
    // pointer is cleared at once, so a second call finds nothing to do.
    if (bubble) {
        bubble->close();
        bubble->deleteLater();
    }
    bubble = nullptr;
}

void OvProfileWidget::showNameBubble()
{
    // Done before the check, so an old bubble goes even when the name fits.
    closeBubble();
    if (!profileElided(shownName))
        return;
    bubble = new OvBubbleWidget(QString(), this, 3, true);
    bubble->setText(service->displayName(), false);
    bubble->show();
    // The bubble's height is read after show, when its text has been laid out. It sits at the
    // label's right edge with the middles level: label top 100, label height 20 and bubble height
    // 30 give 95.
    const QPoint at = form->lb_name->mapToGlobal(QPoint(0, 0));
    bubble->move(at.x() + form->lb_name->width(),
                 at.y() + form->lb_name->height() / 2 - bubble->height() / 2);
}

void OvProfileWidget::showEnterpriseBubble()
{
    if (!enterpriseBubbleWanted)
        return;
    closeBubble();
    bubble = new OvBubbleWidget(QString(), this, 3, true);
    bubble->setText(fullEnterpriseName, false);
    bubble->show();
    const QPoint at = form->lb_companyname->mapToGlobal(QPoint(0, 0));
    // A third of the bubble lies above the label's top: at 200, a 30 px bubble starts at 190.
    bubble->move(at.x() + form->lb_companyname->width(), at.y() - bubble->height() / 3);
}

void OvProfileWidget::openInBrowser(const QUrl &url)
{
    // The guide address can come from the cloud configuration, so only web schemes reach the
    // desktop; file paths, custom schemes and an address without a scheme are logged and dropped.
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) {
        logMessage("UI", 1, "%s refused %s", "OvProfileWidget::openInBrowser",
                   url.toString().toUtf8().constData());
        return;
    }
    QDesktopServices::openUrl(url);
}

void OvProfileWidget::on_btn_profile_download_clicked()
{
    openInBrowser(downloadPageUrl());
    hide();
}

void OvProfileWidget::on_btn_profile_guide_clicked()
{
    // Read at the click, so a changed address takes effect without rebuilding the card.
    const QString configured = OvCloudConfigPresenter::instance()->value(QStringLiteral("userGuideUrl"));
    openInBrowser(configured.isEmpty() ? builtInGuideUrl() : QUrl(configured));
    hide();
}

void OvProfileWidget::on_btn_profile_create_clicked()
{
    // Emitted while the card is still shown; the logout and account entries hide it first.
    emit on_profile_create_clicked();
    hide();
}

void OvProfileWidget::on_btn_profile_logout_clicked()
{
    hide();
    emit logout();
}

void OvProfileWidget::on_btn_profile_account_clicked()
{
    hide();
    emit accountClicked();
}

void OvProfileWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BaseWidget::changeEvent(event);
}

void OvProfileWidget::paintEvent(QPaintEvent *event)
{
    BaseWidget::paintEvent(event);
    // Follows the base class's painting, so what it draws lies over that.
    OvUiCompat::effectPaint(this, 4, 4);
}
