/*
 * Builds the profile card: picture, name, phone, enterprise line and three entries for creating an
 * enterprise, downloading the phone version and opening the guide. Form creates the widgets, the
 * avatar service supplies the user's data, and cloud switches and the kind of build decide which
 * parts are seen. updateUserInfo() fills the card at construction and again whenever the service
 * reports a changed name. Clicks are either passed on as signals or opened in the browser, and
 * each of them hides the card.
 */
#include "profilewidget.h"

#include "legacyhomeresources.h"

#include <edition.h>
#include <homebuiltinresources.h>
#include <logging.h>
#include <ovavatarpresenter.h>
#include <ovcloudconfigpresenter.h>
#include <ovimageview.h>
#include <ovprofilewidget.h>
#include <windowutils.h>

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The keys registered for change reports. onCloudConfigChanged() matches the same three by name,
// so the two places have to be changed together.
const char *const profileCloudKeys[] = {"showOwnedEnterprise", "showDownloadPhoneVersion", "showUserGuide"};

bool profileSwitchOn(const char *key)
{
    return OvCloudConfigPresenter::instance()->value(QLatin1String(key)) == QLatin1String("true");
}

// Creates a child that its parent owns and gives it an object name, through which style sheet
// selectors such as "#line" can find it.
template <typename T> T *cardChild(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

// Holds plain pointers to the widgets that are used after construction; the rest stay local to the
// constructor. Qt's parent chain owns them all, so deleting the Form frees only this struct and
// not the widgets.
struct ProfileWidget::Form
{
    QVBoxLayout *verticalLayout_10;
    QVBoxLayout *verticalLayout;
    QWidget *trueWidget;
    QWidget *widget_head;
    OvImageView *profileWidget;
    QLabel *lb_name;
    QLabel *lb_phone;
    QWidget *widget_1;
    QLabel *lb_icon;
    QLabel *lb_companyname;
    QFrame *line;
    QWidget *widget;
    QPushButton *btn_profile_create;
    QPushButton *btn_profile_download;
    QPushButton *btn_profile_guide;

    explicit Form(QWidget *card)
    {
        card->setObjectName(QStringLiteral("ProfileWidget"));
        card->setFixedSize(250, 234);
        verticalLayout_10 = new QVBoxLayout(card);
        verticalLayout_10->setSpacing(0);
        verticalLayout_10->setContentsMargins(1, 1, 1, 1);
        trueWidget = cardChild<QWidget>(card, "trueWidget");
        trueWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        // The card is 250 by 234 with a margin of 1 on each side, which leaves exactly 248 by 232
        // for this inner panel. Change the three values together.
        trueWidget->setFixedSize(248, 232);
        trueWidget->setAttribute(Qt::WA_StyledBackground);
        verticalLayout_10->addWidget(trueWidget);
        verticalLayout = new QVBoxLayout(trueWidget);
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        auto *widget_profile = cardChild<QWidget>(trueWidget, "widget_profile");
        auto *verticalLayout_7 = new QVBoxLayout(widget_profile);
        verticalLayout_7->setSpacing(0);
        verticalLayout_7->setContentsMargins(15, 9, 9, 16);
        auto *widget_2 = cardChild<QWidget>(widget_profile, "widget_2");
        auto *horizontalLayout_13 = new QHBoxLayout(widget_2);
        horizontalLayout_13->setSpacing(0);
        horizontalLayout_13->setContentsMargins(7, 9, 0, 12);
        widget_head = cardChild<QWidget>(widget_2, "widget_head");
        widget_head->setFixedSize(50, 50);
        auto *horizontalLayout_14 = new QHBoxLayout(widget_head);
        horizontalLayout_14->setSpacing(0);
        horizontalLayout_14->setContentsMargins(0, 0, 0, 0);
        profileWidget = cardChild<OvImageView>(widget_head, "profileWidget");
        profileWidget->setFixedSize(50, 50);
        profileWidget->setImageSize(QSize(50, 50));
        horizontalLayout_14->addWidget(profileWidget);
        horizontalLayout_13->addWidget(widget_head);
        auto *widget_3 = cardChild<QWidget>(widget_2, "widget_3");
        auto *verticalLayout_8 = new QVBoxLayout(widget_3);
        verticalLayout_8->setContentsMargins(9, 9, 9, 10);
        lb_name = cardChild<QLabel>(widget_3, "lb_name");
        lb_name->setMinimumHeight(20);
        lb_phone = cardChild<QLabel>(widget_3, "lb_phone");
        lb_phone->setMinimumHeight(14);
        verticalLayout_8->addWidget(lb_name);
        verticalLayout_8->addWidget(lb_phone);
        horizontalLayout_13->addWidget(widget_3);
        verticalLayout_7->addWidget(widget_2);
        widget_1 = cardChild<QWidget>(widget_profile, "widget_1");
        widget_1->setFixedHeight(16);
        auto *horizontalLayout_15 = new QHBoxLayout(widget_1);
        horizontalLayout_15->setSpacing(3);
        horizontalLayout_15->setContentsMargins(7, 0, 0, 0);
        lb_icon = cardChild<QLabel>(widget_1, "lb_icon");
        lb_icon->setFixedSize(14, 14);
        lb_companyname = cardChild<QLabel>(widget_1, "lb_companyname");
        lb_companyname->setFixedHeight(14);
        horizontalLayout_15->addWidget(lb_icon);
        horizontalLayout_15->addWidget(lb_companyname);
        verticalLayout_7->addWidget(widget_1);
        verticalLayout->addWidget(widget_profile);

        line = cardChild<QFrame>(trueWidget, "line");
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setFixedHeight(1);
        verticalLayout->addWidget(line);

        widget = cardChild<QWidget>(trueWidget, "widget");
        auto *verticalLayout_2 = new QVBoxLayout(widget);
        verticalLayout_2->setSpacing(12);
        verticalLayout_2->setContentsMargins(20, 18, 20, 20);
        btn_profile_create = cardChild<QPushButton>(widget, "btn_profile_create");
        QFont entryFont = btn_profile_create->font();
        entryFont.setPointSize(9);
        entryFont.setWeight(50);
        entryFont.setKerning(true);
        btn_profile_create->setFont(entryFont);
        btn_profile_download = cardChild<QPushButton>(widget, "btn_profile_download");
        btn_profile_guide = cardChild<QPushButton>(widget, "btn_profile_guide");
        for (QPushButton *entry : {btn_profile_create, btn_profile_download, btn_profile_guide}) {
            entry->setMinimumHeight(17);
            entry->setCursor(Qt::PointingHandCursor);
            verticalLayout_2->addWidget(entry);
        }
        verticalLayout->addWidget(widget);
        // Comes last because retranslate() writes to labels and buttons that must already exist.
        retranslate(card);
    }

    // The name, phone and enterprise texts here are placeholders; at construction updateUserInfo()
    // runs afterwards and puts the user's data over them.
    void retranslate(QWidget *card)
    {
        card->setWindowTitle(ProfileWidget::tr("Form"));
        lb_name->setText(ProfileWidget::tr("演示用户"));
        lb_phone->setText(ProfileWidget::tr("13800000000"));
        lb_icon->clear();
        lb_companyname->setText(ProfileWidget::tr("无企业归属"));
        btn_profile_create->setText(ProfileWidget::tr("创建企业"));
        btn_profile_download->setText(ProfileWidget::tr("下载手机版"));
        btn_profile_guide->setText(ProfileWidget::tr("支持中心"));
    }
};

// A null service selects the shared presenter. Any other service is only borrowed: the destructor
// does not delete it, so it must outlive the card.
ProfileWidget::ProfileWidget(QWidget *parent, OvAvatarService *service)
    : BaseWidget(parent, false, false)
    , form(new Form(this))
    , service(service ? service : OvAvatarPresenter::instance())
{
    QStringList keys;
    for (const char *key : profileCloudKeys)
        keys << QLatin1String(key);
    // Registration can call onCloudConfigChanged() at once, and that method touches the form. It
    // works here because the initialiser list has already built the form.
    OvCloudConfigPresenter::instance()->registerInterface(this, keys, this);
    initHomeBuiltInResources();
    setStyleSheet(readStyleSheetFile(QString::fromLatin1(LegacyHomeResources::profileStyleSheet)));
    setAttribute(Qt::WA_TranslucentBackground);
    // With no offset the shadow spreads evenly on all sides. Its alpha 0x4D is 77 of 255, about 30
    // percent black. The panel takes ownership of the effect.
    auto *shadow = new QGraphicsDropShadowEffect(form->trueWidget);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 0x4D));
    shadow->setBlurRadius(10);
    form->trueWidget->setGraphicsEffect(shadow);
    // A radius of 25 is half of the 50 pixel side, which makes the head a circle; the button
    // placed over it uses the same figure.
    form->widget_head->setStyleSheet(QStringLiteral("QWidget{border-radius:25px;}"));
    // The button lies over the whole picture, outside the head's layout.
    auto *head = cardChild<QPushButton>(form->widget_head, "btn_info_head");
    head->setGeometry(0, 0, 50, 50);
    head->setFixedSize(50, 50);
    head->setCursor(Qt::PointingHandCursor);
    head->setStyleSheet(QStringLiteral("QPushButton{border-radius:25px;}"));
    head->raise();
    updateUserInfo();
    // The card is hidden before the signal goes out, so it is already gone when a receiver opens
    // something in its place.
    connect(head, &QPushButton::clicked, this, [this] {
        hide();
        emit on_edit_user_info_clicked(QString());
    });
    // "this->" is needed: the constructor's parameter has the same name and may still be null,
    // while the member has the fallback applied.
    connect(this->service, &OvAvatarService::userNameChanged, this, &ProfileWidget::updateUserInfo);
    connect(form->btn_profile_create, &QPushButton::clicked, this,
            &ProfileWidget::on_btn_profile_create_clicked);
    connect(form->btn_profile_download, &QPushButton::clicked, this,
            &ProfileWidget::on_btn_profile_download_clicked);
    connect(form->btn_profile_guide, &QPushButton::clicked, this,
            &ProfileWidget::on_btn_profile_guide_clicked);
    const bool privateBuild = isPrivateBuild();
    setFixedConstraint(privateBuild);
    // Decided once, at construction. A member of an enterprise has nothing to create, so that
    // entry goes; in a private build the whole entry area and the line above it go too, leaving
    // only the user's details. Outside an enterprise the create entry is shown whatever the build.
    if (this->service->inEnterprise()) {
        form->btn_profile_create->hide();
        form->widget->setVisible(!privateBuild);
        form->line->setVisible(!privateBuild);
    } else {
        form->btn_profile_create->show();
    }
}

// Unregistering comes before the delete, so that no cloud change can reach onCloudConfigChanged()
// with a freed form.
ProfileWidget::~ProfileWidget()
{
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    delete form;
}

// SetFixedSize makes a layout hold its widget at the size hint, so the card shrinks around hidden
// parts instead of keeping the fixed size given in Form. Both layouts are switched, since the
// outer card and the inner panel each have a size of their own.
void ProfileWidget::setFixedConstraint(bool fixed)
{
    const QLayout::SizeConstraint constraint = fixed ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint;
    form->verticalLayout_10->setSizeConstraint(constraint);
    form->verticalLayout->setSizeConstraint(constraint);
}

// Only keys present in the map change their part of the card; unknown keys are ignored, and any
// value other than "true" hides the part.
void ProfileWidget::onCloudConfigChanged(QMap<QString, QString> config)
{
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        const bool on = it.value() == QLatin1String("true");
        if (it.key() == QLatin1String("showDownloadPhoneVersion"))
            form->btn_profile_download->setVisible(on);
        else if (it.key() == QLatin1String("showOwnedEnterprise"))
            form->widget_1->setVisible(on);
        else if (it.key() == QLatin1String("showUserGuide"))
            form->btn_profile_guide->setVisible(on);
    }
    // Asks the presenter and not the map, because the map may hold just some of the keys. If only
    // showUserGuide arrives as "false", its button is hidden, the last test is true and the card
    // shrinks, whatever the other two say.
    setFixedConstraint(!profileSwitchOn("showOwnedEnterprise") ||
                       !profileSwitchOn("showDownloadPhoneVersion") || !profileSwitchOn("showUserGuide"));
}

void ProfileWidget::updateUserPhoto()
{
    OvImageView *picture = form->profileWidget;
    // The fallback picture and display name are set before the address, so they are in place when
    // the view is told what to show.
    picture->setFailedPixmap(QLatin1String(LegacyHomeResources::homeContact));
    picture->setDisplayName(service->displayName());
    const QString url = service->profilePicture();
    // A user without a picture gets the built-in contact image as the address, the same one that
    // stands in for a failed load.
    picture->setUrl(url.isEmpty() ? QLatin1String(LegacyHomeResources::homeContact) : url);
}

void ProfileWidget::updateUserInfo()
{
    updateUserPhoto();
    // A long name is cut with "…" at the right to fit the width the label has at the time of this
    // call.
    form->lb_name->setText(form->lb_name->fontMetrics().elidedText(service->displayName(), Qt::ElideRight,
                                                                   form->lb_name->width()));
    form->lb_phone->setText(OvProfileWidget::phoneWithoutCountryCode(service->phoneText()));
    const QString enterprise = service->enterpriseName();
    // An empty enterprise name leaves the label alone, so a new card keeps the placeholder text
    // from retranslate().
    if (!enterprise.isEmpty())
        form->lb_companyname->setText(form->lb_companyname->fontMetrics().elidedText(
            enterprise, Qt::ElideRight, form->lb_companyname->width()));
}

// Emits first and hides afterwards, the reverse of the head button, so directly connected
// receivers run while the card is still visible.
void ProfileWidget::on_btn_profile_create_clicked()
{
    emit on_profile_create_clicked();
    hide();
}

void ProfileWidget::on_btn_profile_download_clicked()
{
    QDesktopServices::openUrl(OvProfileWidget::downloadPageUrl());
    hide();
}

void ProfileWidget::on_btn_profile_guide_clicked()
{
    const QUrl configured(OvCloudConfigPresenter::instance()->value(QStringLiteral("userGuideUrl")));
    // openUrl() hands an address to whatever the system has registered for its scheme, so only web
    // addresses are let through. QUrl lowercases the scheme, so "HTTPS" passes as well.
    const bool web =
        configured.scheme() == QLatin1String("https") || configured.scheme() == QLatin1String("http");
    if (!configured.isEmpty() && !web)
        logMessage("UI", 1, "%s refused %s", "ProfileWidget::on_btn_profile_guide_clicked",
                   configured.toString().toUtf8().constData());
    // An empty setting opens the built-in guide silently; one with another scheme, such as "file",
    // is logged first and then replaced by the built-in guide too.
    QDesktopServices::openUrl(web ? configured : OvProfileWidget::builtInGuideUrl());
    hide();
}

void ProfileWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        form->retranslate(this);
    BaseWidget::changeEvent(event);
}
