/*
 * Builds the account settings page and keeps its rows in step with the signed-in account held by
 * the engine. Form makes the widgets and their texts; refreshAccountInfo fills them at
 * construction, on each showing and after a language change, while engine signals refresh the
 * parts they concern. Edits go out through updateProfile, and onUpdateProfileResult later writes
 * an accepted value back, using requestedName and requestedEmail because the result carries no
 * value. The row widgets hold state too: tooltips keep the full texts that labels shorten, and the
 * e-mail button's caption decides what a press does.
 */
#include "ovuseraccountsettingspage.h"

#include "ovappexit.h"
#include "ovavatareditor.h"
#include "ovdialogwhitlineedit.h"
#include "ovsimplepassworddialog.h"
#include "ovuseraccountadaptor.h"

#include "namedwidget.h"
#include <applanguage.h>
#include <buttonhoverwatcher.h>
#include <cachekeys.h>
#include <displaynamerule.h>

#include <imagebutton.h>
#include <logging.h>
#include <modalrun.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <ovimageview.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <utils.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr char accountStyleSheet[] = ":/stylesheet/newSettings/style_new_UserAccountSettingsPage.qss";
constexpr char companyIcon[] = "QLabel{border-image: url(:/res/profile/head_ep.png);border-radius: 0px;}";
constexpr char contactPicture[] = ":/res/meeting/contact_big.svg";
constexpr char maskHoverIcon[] = ":/res/newSettings/ic_profile_photo_mask_hover.svg";
constexpr char maskClickIcon[] = ":/res/newSettings/ic_profile_photo_mask_click.svg";
constexpr char tipIcon[] = ":/res/SettingsPage/waitcomment.svg";
constexpr char tipHoverIcon[] = ":/res/SettingsPage/iwaitcomment.svg";
constexpr char errorToastIcon[] = ":/res/login/proxy_socks5_test_error.png";
constexpr char sectionTitleStyle[] = "font-size: 14px; font-weight: 500; color: #FF141E31;";
constexpr char badgeNotSet[] =
    "font-size: 12px;color: rgba(20,30,49,0.9);background: #ECEDEF;border-radius: 4px 4px 4px 4px;";
// Eight-digit colours put alpha first in Qt style sheets: #293DBF69 is the green 3DBF69 at alpha
// 0x29, 41 of 255, behind the same green at full strength.
constexpr char badgeVerified[] =
    "font-size: 12px;color: #FF3DBF69;background: #293DBF69;border-radius: 4px 4px 4px 4px;";
constexpr char badgeNotVerified[] =
    "font-size: 12px;color: #FFF99928;background: #FFFFF4EA;border-radius: 4px 4px 4px 4px;";
constexpr int headerTextLength = 18;
constexpr int nameWidth = 280;
constexpr int emailWidth = 227;
// Compared with QString::size(), which counts UTF-16 units, so a single emoji outside the basic
// plane already counts as two.
constexpr int minimumNameLength = 2;
constexpr int maximumNameLength = 40;
// Result codes of updateProfile that get a text of the page's own, used only when the engine sends
// no message with them.
constexpr int nameRefused = 3069;
constexpr int emailTaken = 600001;

// The zero margins matter in the 32-high rows, where a style's default margins would take height
// from the widgets.
QHBoxLayout *rowLayout(QWidget *row, const char *name, int spacing)
{
    auto *layout = new QHBoxLayout(row);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

bool isEnglish()
{
    const QString language = currentAppLanguage();
    return language == QLatin1String("en_US") || language == QLatin1String("en");
}

// Runs a dialog modally over the active window.
int runOverActiveWindow(BaseFramelessDialog *dialog)
{
    // Sized first, so that the centring works with the final size. The caller keeps the dialog and
    // deletes it once this returns.
    dialog->adjustSize();
    dialog->moveToCenter(QApplication::activeWindow());
    return ModalRun::exec(dialog);
}
} // namespace

// Drops everything up to and including a plus sign and the digits right after it, then removes the
// hyphens: "+86-100-2000" leaves "-100-2000" and so gives "1002000". The code ends at the first
// non-digit, so the number must be set apart from it by a separator. Text without a plus comes
// back unchanged, hyphens included.
QString stripCountryCode(const QString &account)
{
    const int plus = account.indexOf(QLatin1Char('+'));
    if (plus < 0)
        return account;
    int from = plus + 1;
    while (from < account.size() && account.at(from) >= QLatin1Char('0') &&
           account.at(from) <= QLatin1Char('9'))
        ++from;
    return account.mid(from).remove(QLatin1Char('-'));
}

// The limit applies before the dots are added: 18 characters pass unchanged, while 19 become the
// first 18 plus "...", 21 in all.
QString cutHeaderText(const QString &text)
{
    return text.size() > headerTextLength ? text.left(headerTextLength) + QStringLiteral("...") : text;
}

// Holds plain pointers to widgets that the page owns through Qt's parent tree, so destroying a
// Form deletes no widget. The layouts kept here are those whose spacing or content changes after
// building.
struct OvUserAccountSettingsPage::Form
{
    QWidget *widget_account_profile;
    QWidget *widget_head;
    QGridLayout *headGrid;
    OvImageView *profile_widget;
    // Null while Form builds itself, as the page's constructor makes this button afterwards;
    // retranslate runs before that and so has to check it.
    OvPushButton *btn_info_head = nullptr;
    QLabel *lb_name;
    QLabel *lb_icon;
    QLabel *lb_companyname;
    QWidget *widget_account_info;
    QLabel *label_account_info;
    QLabel *label_name;
    QLabel *label_name_desc;
    QPushButton *pushButton_name_modify;
    QWidget *widget_account_info_item_phone;
    QLabel *label_phone;
    QLabel *label_phone_desc;
    QPushButton *pushButton_phone_modify;
    QWidget *widget;
    QLabel *label_email;
    ImageButton *pushButton_email_info;
    QLabel *label_email_desc;
    QLabel *label_email_icon;
    QPushButton *pushButton_email_setting;
    QLabel *label_company;
    QLabel *label_company_desc;
    QLabel *label_account_security;
    QWidget *widget_account_security_item_password;
    QLabel *label_password;
    QLabel *label_password_desc;
    QPushButton *pushButton_password_modify;
    QLabel *label_login;
    QCheckBox *checkBox_autoLogin;
    QPushButton *pushButton_logout;
    QHBoxLayout *horizontalLayout_8;
    QHBoxLayout *horizontalLayout_5;
    QHBoxLayout *horizontalLayout_7;
    QHBoxLayout *horizontalLayout_2;
    QHBoxLayout *horizontalLayout_3;

    explicit Form(QWidget *page)
    {
        page->setObjectName(QStringLiteral("OvUserAccountSettingsPage"));
        page->resize(504, 649);
        auto *verticalLayout_4 = new QVBoxLayout(page);
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        verticalLayout_4->setSpacing(10);
        verticalLayout_4->setContentsMargins(24, 0, 24, 15);

        // The builders run from the top of the page to the bottom. retranslate has to come after
        // all three, because it sets texts on labels each of them creates, and the stretch before
        // it gathers spare height below the sections.
        buildHeader(page, verticalLayout_4);
        auto *line = namedWidget<QFrame>(page, "line");
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("border-top: 1px solid #E3E5EA;"));
        verticalLayout_4->addWidget(line);
        buildAccountInfo(page, verticalLayout_4);
        buildSecurity(page, verticalLayout_4);
        verticalLayout_4->addStretch();
        retranslate();
    }

    void buildHeader(QWidget *page, QVBoxLayout *layout)
    {
        widget_account_profile = namedWidget<QWidget>(page, "widget_account_profile");
        widget_account_profile->setFixedHeight(64);
        auto *header = rowLayout(widget_account_profile, "horizontalLayout_profile", 12);
        widget_head = namedWidget<QWidget>(widget_account_profile, "widget_head");
        widget_head->setFixedSize(46, 46);
        headGrid = new QGridLayout(widget_head);
        headGrid->setObjectName(QStringLiteral("gridLayout"));
        profile_widget = namedWidget<OvImageView>(widget_head, "profile_widget");
        profile_widget->setFixedSize(44, 44);
        headGrid->addWidget(profile_widget, 0, 0);
        header->addWidget(widget_head);

        auto *baseInfo = namedWidget<QWidget>(widget_account_profile, "widget_base_info");
        auto *baseLayout = new QVBoxLayout(baseInfo);
        baseLayout->setContentsMargins(0, 0, 0, 0);
        baseLayout->setSpacing(4);
        // This stretch and the one after the company line share the spare height, which centres
        // the two lines against the picture.
        baseLayout->addStretch();
        lb_name = namedWidget<QLabel>(baseInfo, "lb_name");
        lb_name->setMaximumSize(380, 22);
        QFont bold = lb_name->font();
        bold.setBold(true);
        lb_name->setFont(bold);
        baseLayout->addWidget(lb_name);
        auto *companyInfo = namedWidget<QWidget>(baseInfo, "widget_company_info");
        auto *companyLayout = rowLayout(companyInfo, "horizontalLayout_company", 4);
        lb_icon = namedWidget<QLabel>(companyInfo, "lb_icon");
        lb_icon->setFixedSize(16, 16);
        lb_companyname = namedWidget<QLabel>(companyInfo, "lb_companyname");
        lb_companyname->setMaximumSize(380, 20);
        companyLayout->addWidget(lb_icon);
        companyLayout->addWidget(lb_companyname);
        companyLayout->addStretch();
        baseLayout->addWidget(companyInfo);
        baseLayout->addStretch();
        header->addWidget(baseInfo, 1);
        layout->addWidget(widget_account_profile);
    }

    // The minimum of 28 gives short titles a common width, so the values beside them start at the
    // same place.
    QLabel *rowTitle(QWidget *row, const char *name)
    {
        QLabel *label = namedWidget<QLabel>(row, name);
        label->setMinimumWidth(28);
        return label;
    }

    QPushButton *rowButton(QWidget *row, const char *name)
    {
        auto *button = namedWidget<QPushButton>(row, name);
        button->setCursor(Qt::PointingHandCursor);
        button->setFlat(true);
        return button;
    }

    // Adds the row to the section at once, so the order of the calls is the order on the page. The
    // height limits in refreshAccountInfo count on the fixed 32.
    QWidget *sectionRow(QWidget *section, QVBoxLayout *sectionLayout, const char *name)
    {
        QWidget *row = namedWidget<QWidget>(section, name);
        row->setFixedHeight(32);
        sectionLayout->addWidget(row);
        return row;
    }

    void buildAccountInfo(QWidget *page, QVBoxLayout *layout)
    {
        widget_account_info = namedWidget<QWidget>(page, "widget_account_info");
        widget_account_info->setMaximumHeight(180);
        auto *info = new QVBoxLayout(widget_account_info);
        info->setContentsMargins(0, 8, 0, 8);
        info->setSpacing(4);
        label_account_info = namedWidget<QLabel>(widget_account_info, "label_account_info");
        label_account_info->setStyleSheet(QLatin1String(sectionTitleStyle));
        info->addWidget(label_account_info);

        QWidget *nameRow = sectionRow(widget_account_info, info, "widget_account_info_item_name");
        auto *nameLayout = rowLayout(nameRow, "horizontalLayout_6", 40);
        nameLayout->addWidget(label_name = rowTitle(nameRow, "label_name"));
        // Stretch factor 1 gives the value the spare width, which pushes the button to the right
        // edge of the row.
        nameLayout->addWidget(label_name_desc = namedWidget<QLabel>(nameRow, "label_name_desc"), 1);
        nameLayout->addWidget(pushButton_name_modify = rowButton(nameRow, "pushButton_name_modify"));

        widget_account_info_item_phone =
            sectionRow(widget_account_info, info, "widget_account_info_item_phone");
        horizontalLayout_7 = rowLayout(widget_account_info_item_phone, "horizontalLayout_7", 40);
        horizontalLayout_7->addWidget(label_phone = rowTitle(widget_account_info_item_phone, "label_phone"));
        horizontalLayout_7->addWidget(
            label_phone_desc = namedWidget<QLabel>(widget_account_info_item_phone, "label_phone_desc"), 1);
        horizontalLayout_7->addWidget(
            pushButton_phone_modify = rowButton(widget_account_info_item_phone, "pushButton_phone_modify"));

        QWidget *emailRow = sectionRow(widget_account_info, info, "widget_account_info_item_email");
        horizontalLayout_8 = rowLayout(emailRow, "horizontalLayout_8", 10);
        // The title and its tip icon share one box, whose width applyLanguageSizes fixes so that
        // the address can line up with the name above.
        widget = namedWidget<QWidget>(emailRow, "widget");
        auto *labelBox = rowLayout(widget, "horizontalLayout_email_label", 2);
        labelBox->addWidget(label_email = namedWidget<QLabel>(widget, "label_email"));
        pushButton_email_info = namedWidget<ImageButton>(widget, "pushButton_email_info");
        pushButton_email_info->setFixedSize(14, 14);
        pushButton_email_info->setIconSize(QSize(14, 14));
        pushButton_email_info->setUseSvg(true);
        pushButton_email_info->setIcon(QLatin1String(tipIcon), false);
        labelBox->addWidget(pushButton_email_info);
        horizontalLayout_8->addWidget(widget);
        horizontalLayout_8->addWidget(label_email_desc = namedWidget<QLabel>(emailRow, "label_email_desc"));
        label_email_icon = namedWidget<QLabel>(emailRow, "label_email_icon");
        label_email_icon->setFixedHeight(20);
        label_email_icon->setAlignment(Qt::AlignCenter);
        horizontalLayout_8->addWidget(label_email_icon);
        // The spare width goes after the badge and not into the address label, so the badge stays
        // next to the address while the button moves to the right edge.
        horizontalLayout_8->addStretch();
        horizontalLayout_8->addWidget(pushButton_email_setting =
                                          rowButton(emailRow, "pushButton_email_setting"));

        QWidget *companyRow = sectionRow(widget_account_info, info, "widget_account_info_item_company");
        horizontalLayout_5 = rowLayout(companyRow, "horizontalLayout_5", 40);
        horizontalLayout_5->addWidget(label_company = rowTitle(companyRow, "label_company"));
        horizontalLayout_5->addWidget(
            label_company_desc = namedWidget<QLabel>(companyRow, "label_company_desc"), 1);
        layout->addWidget(widget_account_info);
    }

    void buildSecurity(QWidget *page, QVBoxLayout *layout)
    {
        auto *security = namedWidget<QWidget>(page, "widget_account_security");
        auto *column = new QVBoxLayout(security);
        column->setContentsMargins(0, 8, 0, 8);
        column->setSpacing(4);
        label_account_security = namedWidget<QLabel>(security, "label_account_security");
        label_account_security->setStyleSheet(QLatin1String(sectionTitleStyle));
        column->addWidget(label_account_security);

        widget_account_security_item_password =
            sectionRow(security, column, "widget_account_security_item_password");
        horizontalLayout_2 = rowLayout(widget_account_security_item_password, "horizontalLayout_2", 40);
        horizontalLayout_2->addWidget(label_password =
                                          rowTitle(widget_account_security_item_password, "label_password"));
        horizontalLayout_2->addWidget(label_password_desc = namedWidget<QLabel>(
                                          widget_account_security_item_password, "label_password_desc"),
                                      1);
        horizontalLayout_2->addWidget(
            pushButton_password_modify =
                rowButton(widget_account_security_item_password, "pushButton_password_modify"));

        QWidget *loginRow = sectionRow(security, column, "widget_account_security_item_login");
        horizontalLayout_3 = rowLayout(loginRow, "horizontalLayout_3", 40);
        horizontalLayout_3->addWidget(label_login = rowTitle(loginRow, "label_login"));
        horizontalLayout_3->addWidget(checkBox_autoLogin =
                                          namedWidget<QCheckBox>(loginRow, "checkBox_autoLogin"));
        horizontalLayout_3->addStretch();
        pushButton_logout = namedWidget<QPushButton>(loginRow, "pushButton_logout");
        pushButton_logout->setCursor(Qt::PointingHandCursor);
        pushButton_logout->setFixedHeight(32);
        pushButton_logout->setMinimumWidth(88);
        horizontalLayout_3->addWidget(pushButton_logout);
        layout->addWidget(security);
    }

    // Overwrites account data as well as fixed texts: the name becomes a dash, the badge 未验证 and
    // the e-mail caption 设置. On a page already filled it must be followed by refreshAccountInfo,
    // as changeEvent does, or the rows and the action behind the e-mail button no longer match the
    // account.
    void retranslate()
    {
        lb_companyname->setText(OvUserAccountSettingsPage::tr("无企业归属"));
        label_account_info->setText(OvUserAccountSettingsPage::tr("账号信息"));
        label_name->setText(OvUserAccountSettingsPage::tr("名称"));
        label_name_desc->setText(QStringLiteral("-"));
        pushButton_name_modify->setText(OvUserAccountSettingsPage::tr("修改"));
        label_phone->setText(OvUserAccountSettingsPage::tr("账号"));
        pushButton_phone_modify->setText(OvUserAccountSettingsPage::tr("修改"));
        label_email->setText(OvUserAccountSettingsPage::tr("邮箱"));
        pushButton_email_info->setAccessibleName(
            OvUserAccountSettingsPage::tr("邮箱修改后，需要打开验证邮件进行激活"));
        label_email_icon->setText(OvUserAccountSettingsPage::tr("未验证"));
        pushButton_email_setting->setText(OvUserAccountSettingsPage::tr("设置"));
        label_company->setText(OvUserAccountSettingsPage::tr("单位"));
        label_account_security->setText(OvUserAccountSettingsPage::tr("账号安全"));
        label_password->setText(OvUserAccountSettingsPage::tr("密码"));
        label_password_desc->setText(OvUserAccountSettingsPage::tr("修改后，需重新登录"));
        pushButton_password_modify->setText(OvUserAccountSettingsPage::tr("修改密码"));
        label_login->setText(OvUserAccountSettingsPage::tr("登录"));
        checkBox_autoLogin->setText(OvUserAccountSettingsPage::tr(" 自动登录"));
        pushButton_logout->setText(OvUserAccountSettingsPage::tr("退出应用"));
        if (btn_info_head)
            btn_info_head->setAccessibleName(OvUserAccountSettingsPage::tr("修改头像"));
    }
};

OvUserAccountSettingsPage::OvUserAccountSettingsPage(QWidget *parent, OvUserAccountEngine *engine)
    : OvBasePagerWidget(parent)
    , form(std::make_unique<Form>(this))
    , engine(engine ? engine : new OvUserAccountAdaptor(nullptr))
{
    // The page takes ownership, of an engine passed in as well, so the caller must not delete it
    // or use it after the page is gone. The this-> is needed here because the parameter hides the
    // member and may be null.
    this->engine->setParent(this);
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(accountStyleSheet))));
    form->lb_icon->hide();
    form->lb_icon->setStyleSheet(QLatin1String(companyIcon));
    form->widget_head->setStyleSheet(QStringLiteral("QWidget{border-radius:0px;}"));

    // Placed again to give it centre alignment: in the 46 box with zero margins the 44 picture
    // keeps 1 on each side, and the hover button gets exactly the same place.
    form->headGrid->removeWidget(form->profile_widget);
    form->headGrid->addWidget(form->profile_widget, 0, 0, Qt::AlignCenter);
    // Round as everywhere else the account's picture shows, under the round hover mask.
    form->profile_widget->enableCircleCrop();
    form->btn_info_head = namedWidget<OvPushButton>(form->widget_head, "btn_info_head");
    form->btn_info_head->setFixedSize(44, 44);
    form->btn_info_head->setIconSize(QSize(44, 44));
    form->btn_info_head->setHoverIcon(QLatin1String(maskHoverIcon));
    form->btn_info_head->setClickIcon(QLatin1String(maskClickIcon));
    form->btn_info_head->setStyleSheet(
        QStringLiteral("border-radius:22px; background-color:transparent;border:none;"));
    form->btn_info_head->setCursor(Qt::PointingHandCursor);
    form->btn_info_head->setAccessibleName(tr("修改头像"));
    // Sharing the picture's grid cell puts the button over it; as the later sibling it lies on top
    // and takes the presses. The margins are cleared next, since a style's default ones would
    // leave less than the 44 both need.
    form->headGrid->addWidget(form->btn_info_head, 0, 0, Qt::AlignCenter);
    form->headGrid->setContentsMargins(0, 0, 0, 0);

    connect(form->btn_info_head, &QPushButton::clicked, this, [this] { openAvatarEditor(QString()); });
    connect(this->engine, &OvUserAccountEngine::userNameChanged, this,
            &OvUserAccountSettingsPage::refreshNameRow);
    refreshAccountInfo();
    form->pushButton_phone_modify->hide();
    this->engine->getEnterpriseConfig(this->engine->accountId());
    connect(this->engine, &OvUserAccountEngine::userNameChanged, this,
            &OvUserAccountSettingsPage::refreshProfileHeader);
    connect(this->engine, &OvUserAccountEngine::clientConfigChanged, this,
            &OvUserAccountSettingsPage::onSigClientConfigResult);
    // Applied once by hand, because clientConfigChanged only tells of later answers; until one
    // comes, the configuration the engine already has decides whether renaming is offered.
    onSigClientConfigResult();

    connect(form->pushButton_password_modify, &QPushButton::clicked, this,
            &OvUserAccountSettingsPage::onPasswordClicked);
    connect(form->pushButton_logout, &QPushButton::clicked, this,
            &OvUserAccountSettingsPage::onLogoutClicked);
    // Uses clicked and not toggled: clicked comes only from the user, so the setChecked in
    // _loadAutoLoginFromDB does not write the value it has just read back to the cache.
    connect(form->checkBox_autoLogin, &QCheckBox::clicked, this,
            &OvUserAccountSettingsPage::updateAutoLoginToDB);
    connect(form->pushButton_name_modify, &QPushButton::clicked, this,
            &OvUserAccountSettingsPage::onModifyName);
    connect(form->pushButton_email_setting, &QPushButton::clicked, this,
            &OvUserAccountSettingsPage::onModifyEmail);
    connect(this->engine, &OvUserAccountEngine::defaultNameCharacters, this,
            &OvUserAccountSettingsPage::onDefaultServerConfigRecvdata);
    connect(this->engine, &OvUserAccountEngine::userNameCharacters, this,
            &OvUserAccountSettingsPage::onUserServerConfigRecvdata);
    connect(this->engine, &OvUserAccountEngine::emailValidated, this,
            &OvUserAccountSettingsPage::onValidateMailSuccess);
    connect(this->engine, &OvUserAccountEngine::profileUpdated, this,
            &OvUserAccountSettingsPage::onUpdateProfileResult);

    form->pushButton_email_info->installEventFilter(new ButtonHoverWatcher(
        form->pushButton_email_info,
        [this] {
            form->pushButton_email_info->setIcon(QLatin1String(tipHoverIcon), false);
            // Fetched before the position is worked out: _getEmailTipsView has already fitted a
            // new tip to its text, and the sums below need its real width and height.
            OvBubbleWidget *tip = _getEmailTipsView();
            const QPoint at = form->pushButton_email_info->mapToGlobal(QPoint(0, 0));
            // Centres the tip over the icon and lets it reach 4 below the icon's top edge. With
            // the 14-wide icon at (300, 200) and a tip of 200 x 40, it goes to x = 300 + 7 - 100 =
            // 207 and y = 200 - 40 + 4 = 164.
            tip->move(at.x() + form->pushButton_email_info->width() / 2 - tip->width() / 2,
                      at.y() - tip->height() + 4);
            tip->show();
        },
        [this] { hideEmailTip(); }));

    QFont pageFont = font();
    pageFont.setHintingPreference(QFont::PreferDefaultHinting);
    setFontRecursively(this, pageFont);
    form->widget_account_security_item_password->hide();
    form->checkBox_autoLogin->hide();
}

// Defaulted here because unique_ptr needs the complete Form type to delete it, and Form is defined
// only in this source file.
OvUserAccountSettingsPage::~OvUserAccountSettingsPage() = default;

void OvUserAccountSettingsPage::refreshHeadPhoto()
{
    OvImageView *photo = form->profile_widget;
    photo->setFailedPixmap(QLatin1String(contactPicture));
    photo->setDisplayName(engine->displayName());
    photo->setImageSize(QSize(44, 44));
    // An account without a picture gets the built-in contact picture, the same one set above for a
    // failed load.
    const QString url = engine->avatarUrl();
    photo->setUrl(url.isEmpty() ? QLatin1String(contactPicture) : url);
}

// The label may show a shortened name, so the tooltip keeps the full one, and onModifyName reads
// it back from there to fill its dialog. Runs from refreshAccountInfo and on each userNameChanged.
void OvUserAccountSettingsPage::refreshNameRow()
{
    const QString name = engine->displayName();
    form->label_name_desc->setText(elideText(name, nameWidth, form->label_name_desc->font()));
    form->label_name_desc->setToolTip(name);
    // A refused rename leaves the row disabled until the next refresh shows the name again.
    form->label_name_desc->setEnabled(true);
}

void OvUserAccountSettingsPage::refreshAccountInfo()
{
    refreshNameRow();
    const QString account = engine->accountId();
    // The account row goes only when an e-mail is set and both identifiers are equal. Without an
    // e-mail it stays, even if the identifiers match.
    if (!engine->email().isEmpty() && account == engine->secondAccountId()) {
        form->widget_account_info_item_phone->hide();
        // The limit follows the row count. Four rows of 32, four gaps of 4 and margins of 8 + 8
        // take 160, leaving 20 of the 180 for the title; three rows take 96 + 12 + 16 = 124,
        // leaving 26 of the 150. Adding a row to the section means raising both limits.
        form->widget_account_info->setMaximumHeight(150);
    } else {
        form->widget_account_info_item_phone->show();
        form->widget_account_info->setMaximumHeight(180);
        form->label_phone_desc->setText(stripCountryCode(account));
    }
    form->label_company_desc->setText(
        elideText(engine->enterpriseName(), nameWidth, form->label_name_desc->font()));
    refreshProfileHeader();
    _refreshEmailStatus();
    _loadAutoLoginFromDB();
    applyLanguageSizes(false);
}

// Sets widths and gaps that depend on the language. refreshAccountInfo passes false on every
// refresh; changeEvent calls it once more with true, after that refresh, so its values are the
// ones that stay until the next refresh.
void OvUserAccountSettingsPage::applyLanguageSizes(bool afterLanguageChange)
{
    const bool english = isEnglish();
    form->widget->setFixedWidth(english ? 56 : 48);
    form->label_email->setFixedWidth(english ? 36 : 28);
    // The e-mail value starts where the name value does, whatever width the fonts give the titles.
    const int valueColumn =
        form->label_name->sizeHint().width() + form->label_name->parentWidget()->layout()->spacing();
    // With a name title 30 wide and the row spacing of 40, values start at 70; the e-mail box
    // takes 48, so 22 remains as spacing. A wider box than the column would give a negative
    // result, which Qt reads as the style's default spacing, hence the floor of 0.
    form->horizontalLayout_8->setSpacing(qMax(0, valueColumn - form->widget->maximumWidth()));
    form->horizontalLayout_5->setSpacing(english ? (afterLanguageChange ? 14 : 12) : 40);
    form->horizontalLayout_7->setSpacing(english ? 28 : 40);
    form->horizontalLayout_2->setSpacing(english ? 17 : 40);
    form->horizontalLayout_3->setSpacing(english ? 45 : 40);
    // The refresh that came just before has already set the badge's minimum width for the new
    // language.
    if (afterLanguageChange)
        return;
    // The English minimum depends on the badge text, so _refreshEmailStatus chooses it. Other
    // languages share one value, which also replaces a larger one left over from English.
    if (english)
        _refreshEmailStatus();
    else
        form->label_email_icon->setMinimumWidth(48);
}

void OvUserAccountSettingsPage::refreshProfileHeader()
{
    refreshHeadPhoto();
    form->lb_name->setText(cutHeaderText(engine->displayName()));
    const QString enterprise = engine->enterpriseName();
    // With no enterprise the company line keeps the text it has, which retranslate sets to 无企业归属,
    // and this run installs no hover watcher.
    if (enterprise.isEmpty()) {
        form->lb_icon->show();
        return;
    }
    form->lb_icon->hide();
    // This method runs on every refresh, so without the flag each run would install another
    // watcher and one hover would call showCompanyBubble several times.
    if (!companyWatched) {
        companyWatched = true;
        form->lb_companyname->installEventFilter(new ButtonHoverWatcher(
            form->lb_companyname, [this] { showCompanyBubble(); }, [this] { hideCompanyBubble(); }));
    }
    form->lb_companyname->setText(cutHeaderText(enterprise));
}

void OvUserAccountSettingsPage::showCompanyBubble()
{
    // Drops a bubble still up from an earlier hover, so the page holds one at most and the pointer
    // below never overwrites a live one.
    hideCompanyBubble();
    companyBubble = new OvBubbleWidget(QString(), this, 3, true);
    companyBubble->setText(engine->enterpriseName(), false);
    companyBubble->adjustSize();
    const QPoint at = form->lb_companyname->mapToGlobal(QPoint(0, 0));
    // Starts at the label's right edge and reaches 4 below its top. For a label at (100, 50), 80
    // wide, and a bubble 30 high that is (180, 24). The height is right only because adjustSize
    // ran first.
    companyBubble->move(at.x() + form->lb_companyname->width(), at.y() - companyBubble->height() + 4);
    companyBubble->show();
}

void OvUserAccountSettingsPage::hideCompanyBubble()
{
    if (!companyBubble)
        return;
    // deleteLater keeps the object alive until control is back in the event loop, so an event
    // still being handled can finish. Clearing the pointer at once makes a second call do nothing.
    companyBubble->close();
    companyBubble->deleteLater();
    companyBubble = nullptr;
}

// Makes the tip when there is none and returns the same one until hideEmailTip drops it. Each
// hover therefore starts with a new tip, whose text is in the language of that moment.
OvBubbleWidget *OvUserAccountSettingsPage::_getEmailTipsView()
{
    if (!emailTipsView) {
        emailTipsView = new OvBubbleWidget(QString(), this, 2, true);
        emailTipsView->setText(tr("邮箱修改后，需要打开验证邮件进行激活"), false);
        emailTipsView->adjustSize();
    }
    return emailTipsView;
}

void OvUserAccountSettingsPage::hideEmailTip()
{
    if (emailTipsView) {
        emailTipsView->deleteLater();
        emailTipsView = nullptr;
    }
    // Done whether or not a tip was up, so the icon returns to its resting look in either case.
    form->pushButton_email_info->setIcon(QLatin1String(tipIcon), false);
}

// Opens the picture editor, making it on first use and keeping it for later calls. An empty path,
// as the picture button passes, only resets the zoom; any other path is handed to the editor as
// the picture to work on.
void OvUserAccountSettingsPage::openAvatarEditor(const QString &path)
{
    if (!avatarEditorView) {
        avatarEditorView = OvAvatarEditor::create(window());
        // The pointer stays null when no editor could be made, so the next call tries again.
        if (!avatarEditorView) {
            logMessage("UI", 1, "%s no avatar editor installed",
                       "OvUserAccountSettingsPage::openAvatarEditor");
            return;
        }
        // Connected only when the editor is made; doing it at each opening would run the handlers
        // once more per opening. The page redraws its own picture first and then has the engine
        // tell the other views.
        connect(avatarEditorView, &OvAvatarEditor::sig_upload_user_photo_clicked, this, [this] {
            refreshHeadPhoto();
            engine->announceProfilePictureChanged();
        });
        connect(avatarEditorView, &OvAvatarEditor::onEditedUserPhotoError, this,
                &OvUserAccountSettingsPage::sigEditedUserPhotoError);
    }
    if (path.isEmpty())
        avatarEditorView->resetZoom();
    else
        avatarEditorView->setAvatarPath(path);
    avatarEditorView->widget()->show();
}

// Hides the rename button altogether when the configuration forbids renaming. It changes nothing
// but the button, so a name dialog already open stays open.
void OvUserAccountSettingsPage::onSigClientConfigResult()
{
    form->pushButton_name_modify->setVisible(engine->renameAllowed());
}

// Puts the row into one of three states taken from the engine: no address with 设置, a verified
// address with 修改, an unverified one with 验证. The caption is more than a label, since
// onModifyEmail picks its action by it, so badge and caption must change together. An address
// typed but not yet sent is replaced by the engine's.
void OvUserAccountSettingsPage::_refreshEmailStatus()
{
    form->pushButton_email_setting->setEnabled(true);
    const QString address = engine->email();
    if (address.isEmpty()) {
        form->label_email_desc->hide();
        form->label_email_icon->setText(tr("未设置"));
        form->label_email_icon->setStyleSheet(QLatin1String(badgeNotSet));
        form->pushButton_email_setting->setText(tr("设置"));
    } else if (engine->emailVerified()) {
        showEmailRow(address);
        form->label_email_icon->setText(tr("已验证"));
        form->label_email_icon->setStyleSheet(QLatin1String(badgeVerified));
        form->pushButton_email_setting->setText(tr("修改"));
    } else {
        showEmailRow(address);
        form->label_email_icon->setText(tr("未验证"));
        form->label_email_icon->setStyleSheet(QLatin1String(badgeNotVerified));
        form->pushButton_email_setting->setText(tr("验证"));
    }
    // The badge is compared with the same tr() source that set it, so the test holds for whatever
    // the translation is: 78 for 未验证, 52 for the other two states.
    if (isEnglish())
        form->label_email_icon->setMinimumWidth(form->label_email_icon->text() == tr("未验证") ? 78 : 52);
}

// The tooltip holds the full address while the label may be shortened. onModifyEmail and
// onUpdateProfileResult read the address back from the tooltip, so both must be set together.
void OvUserAccountSettingsPage::showEmailRow(const QString &address)
{
    form->label_email_desc->show();
    form->label_email_desc->setText(elideText(address, emailWidth, form->label_email_desc->font()));
    form->label_email_desc->setToolTip(address);
}

// Acts on the caption that _refreshEmailStatus or onSendEmail left. 验证 sends the address shown in
// the row straight away; 修改 and 设置 open a dialog whose answer goes to onSendEmail, and only 修改
// also shows the current address there.
void OvUserAccountSettingsPage::onModifyEmail()
{
    const QString caption = form->pushButton_email_setting->text();
    if (caption == tr("验证")) {
        // Read from the row and not from the engine, because an address just typed is known only
        // there. It is remembered because the result names the field but not the address.
        requestedEmail = form->label_email_desc->toolTip();
        engine->updateProfile(OvUserAccountEngine::Email, requestedEmail);
        return;
    }
    const bool change = caption == tr("修改");
    auto *dialog = new OvDialogWhitLineEdit(change ? 2 : 1, window());
    dialog->setObjectName(QStringLiteral("emailDialog"));
    connect(dialog, &OvDialogWhitLineEdit::clickedOk, this, &OvUserAccountSettingsPage::onSendEmail);
    dialog->setPlaceholderText(tr("请输入邮箱"));
    if (change) {
        dialog->setMessage(tr("当前邮箱%1").arg(engine->email()));
        dialog->setTitle(tr("新邮箱"));
    } else {
        dialog->setTitle(tr("设置邮箱"));
    }
    dialog->showCenter(QApplication::activeWindow(), true);
}

void OvUserAccountSettingsPage::onSendEmail()
{
    // The dialog is found through sender(), so this works only as a slot connected to the dialog;
    // a plain call finds no sender and does nothing.
    auto *dialog = qobject_cast<OvDialogWhitLineEdit *>(sender());
    if (!dialog)
        return;
    const QString address = dialog->text();
    // A badly formed address leaves the dialog open with the error, so the user can correct the
    // text already typed.
    if (!isValidEmail(address)) {
        dialog->showError(tr("邮箱格式有误"));
        return;
    }
    // The dialog's own signal is still running here, so it must not be deleted directly;
    // deleteLater waits until control is back in the event loop.
    dialog->close();
    dialog->deleteLater();
    // Shown as not verified; the "验证" button sends it.
    showEmailRow(address);
    // Set by hand, since _refreshEmailStatus would read the engine, which does not know the new
    // address yet. The caption makes the next press take the sending branch of onModifyEmail.
    form->label_email_icon->setText(tr("未验证"));
    form->label_email_icon->setStyleSheet(QLatin1String(badgeNotVerified));
    form->pushButton_email_setting->setText(tr("验证"));
}

void OvUserAccountSettingsPage::onModifyName()
{
    auto *dialog = new OvDialogWhitLineEdit(1, window());
    dialog->setObjectName(QStringLiteral("nameDialog"));
    dialog->setTitle(tr("修改名称"));
    dialog->setPlaceholderText(tr("请输入名称"));
    dialog->setMaxLength(maximumNameLength);
    dialog->setMinimumInputLength(minimumNameLength);
    // The tooltip has the full name; the label's text may have been shortened and would put the
    // dots into the edit field.
    dialog->setText(form->label_name_desc->toolTip());
    connect(dialog, &OvDialogWhitLineEdit::clickedOk, this, [this, dialog] { onNameConfirmed(dialog); });
    dialog->showCenter(QApplication::activeWindow(), true);
}

// Sends the name once it passes both checks; either failure keeps the dialog open with its
// message. The dialog closes without waiting for the answer, so a refusal by the engine shows up
// later as a toast from onUpdateProfileResult.
void OvUserAccountSettingsPage::onNameConfirmed(OvDialogWhitLineEdit *dialog)
{
    const QString name = dialog->text();
    if (name.size() < minimumNameLength) {
        dialog->showError(tr("名称太短，请重新输入"));
        return;
    }
    const QString verdict = onNameTextVaild(name);
    if (!verdict.isEmpty()) {
        dialog->showError(verdict);
        return;
    }
    // Remembered before the request goes out, so the name is in place however soon the result
    // comes.
    requestedName = name;
    engine->updateProfile(OvUserAccountEngine::DisplayName, name);
    dialog->close();
    dialog->deleteLater();
}

// Returns an empty text for an acceptable name and otherwise the message to show. The character
// lists come from the engine's signals or, while neither has arrived, from the cache.
QString OvUserAccountSettingsPage::onNameTextVaild(const QString &name)
{
    // The cache is read only while both lists are empty. Once either holds something it is left
    // alone, so a list received by signal is not replaced by a stored one; if the cache gives
    // nothing, the next name tries it again.
    if (accountNameCharacters.isEmpty() && defaultNameCharacters.isEmpty()) {
        accountNameCharacters = OvCache::instance()->getString(cacheKeyNameSupportCharacters());
        defaultNameCharacters = OvCache::instance()->getString(cacheKeyNameDefaultSupportCharacters());
        if (accountNameCharacters.isEmpty())
            accountNameCharacters = defaultNameCharacters;
    }
    // The account's list wins over the default one. The fallback is still needed here for a
    // default list that came by signal, as the block above is then skipped: an empty account list
    // with a default of "abc" checks against "abc".
    const QString &allowed = accountNameCharacters.isEmpty() ? defaultNameCharacters : accountNameCharacters;
    return checkDisplayName(name, allowed) == DisplayNameVerdict::Accepted ? QString()
                                                                           : tr("不支持输入表情和特殊符号");
}

// Replaces the account's list whole. An empty text is accepted and makes onNameTextVaild fall back
// to the default list.
void OvUserAccountSettingsPage::onUserServerConfigRecvdata(const QString &characters)
{
    accountNameCharacters = characters;
}

void OvUserAccountSettingsPage::onDefaultServerConfigRecvdata(const QString &characters)
{
    defaultNameCharacters = characters;
}

void OvUserAccountSettingsPage::onValidateMailSuccess()
{
    // Stored first, because _refreshEmailStatus takes the verified state from the engine and would
    // otherwise show the old badge again.
    engine->setEmailVerified(true);
    _refreshEmailStatus();
}

// Finishes a name or e-mail request. Success writes the requested value into the engine's cache;
// failure shows a toast and puts the row back to what the engine holds. Picture results are
// ignored here, since the avatar editor reports through signals of its own.
void OvUserAccountSettingsPage::onUpdateProfileResult(int code, const QString &message, int kind)
{
    // Each result names its field, so a rename and an e-mail request in flight together are told apart.
    if (kind == OvUserAccountEngine::Picture)
        return;
    if (code == 0) {
        if (kind == OvUserAccountEngine::DisplayName) {
            // Nothing requested from this page means there is no name to store, and an empty one
            // must not overwrite the cached name.
            if (!requestedName.isEmpty())
                engine->setDisplayName(requestedName);
            return;
        }
        // Without a remembered request the address shown in the row is used, taken from the
        // tooltip because the label may be shortened.
        engine->setEmail(requestedEmail.isEmpty() ? form->label_email_desc->toolTip() : requestedEmail);
        // A newly stored address counts as unverified until emailValidated arrives. Both writes
        // must come before the refresh, which reads them back.
        engine->setEmailVerified(false);
        _refreshEmailStatus();
        // Comes last because it runs a modal dialog and returns only when that closes; by then the
        // cache and the row are already up to date.
        showEmailSentDialog();
        return;
    }
    // A message from the engine takes precedence; the page's own texts for the two known codes
    // serve only when it is empty.
    QString text = message;
    if (text.isEmpty() && code == nameRefused) {
        text = tr("无法使用该名称，请重新输入");
        OvToast::instance()->showToast(window(), text);
    } else if (text.isEmpty() && code == emailTaken) {
        // Brings back the engine's address and matching caption, so the refused one no longer
        // stands in the row.
        _refreshEmailStatus();
        OvToast::instance()->showToast(window(), tr("邮箱已存在，请重新输入"));
        return;
    }
    OvToast::instance()->showStyledToast(text, this, 0, QStringLiteral("white"),
                                         QStringLiteral("rgb(57,57,70,0.8)"), false,
                                         QLatin1String(errorToastIcon), false, QPoint());
    if (kind == OvUserAccountEngine::Email) {
        _refreshEmailStatus();
        return;
    }
    // Reached for a refused name. The row shows the name the engine still holds, greyed out until
    // refreshNameRow enables it again.
    const QString name = engine->displayName();
    form->label_name_desc->setText(elideText(name, nameWidth, form->label_name_desc->font()));
    form->label_name_desc->setToolTip(name);
    form->label_name_desc->setEnabled(false);
}

void OvUserAccountSettingsPage::showEmailSentDialog()
{
    auto *dialog = new OvDialog(0, 0, nullptr, false, true);
    dialog->setObjectName(QStringLiteral("emailSentDialog"));
    dialog->setSubTitle(tr("邮件已发送"));
    dialog->setWrapMessage(false);
    // The message is rich text: %1 takes the theme's colour name, so the quoted words follow the
    // theme instead of a fixed colour.
    dialog->setMessage(tr("点击邮件中的<font color= '%1'>\"激活按钮\"</font>，完成邮箱验证")
                           .arg(OvThemeConfig::instance()->colorName(QStringLiteral("B1"))));
    dialog->addButton(tr("确定"), 1);
    runOverActiveWindow(dialog);
    dialog->deleteLater();
}

void OvUserAccountSettingsPage::onLogoutClicked()
{
    auto *dialog = new OvDialog(0, 0, nullptr, false, true);
    dialog->setObjectName(QStringLiteral("quitDialog"));
    dialog->setSubTitle(tr("退出应用"));
    dialog->setMessage(tr("您确定要退出应用吗？"));
    dialog->addButton(tr("取消"), 0);
    dialog->addButton(tr("退出应用"), 2);
    const int sign = runOverActiveWindow(dialog);
    // Queued before the result is looked at, so the dialog is deleted on both paths.
    dialog->deleteLater();
    // Only a result of 1 goes on to the exit; every other one leaves the application running.
    if (sign != 1)
        return;
    logMessage("UI", 2, "Logout: %s", "OvUserAccountSettingsPage::onLogoutClicked");
    exitApplication(0);
}

void OvUserAccountSettingsPage::updateAutoLoginToDB()
{
    OvCache::instance()->set(form->checkBox_autoLogin->isChecked() ? QStringLiteral("TRUE")
                                                                   : QStringLiteral("FLASE"),
                             cacheKeyLoginAutoLoginStatus());
}

void OvUserAccountSettingsPage::_loadAutoLoginFromDB()
{
    // Only the exact text "TRUE" ticks the box; any other, an empty one included, clears it.
    form->checkBox_autoLogin->setChecked(OvCache::instance()->getString(cacheKeyLoginAutoLoginStatus()) ==
                                         QLatin1String("TRUE"));
}

// The dialog is made on the first press and shown again on later ones. The enterprise flag is read
// only when it is made, so a later change of the flag does not reach a dialog that already exists.
void OvUserAccountSettingsPage::onPasswordClicked()
{
    if (!passwordDialogView)
        passwordDialogView =
            new OvSimPlePasswordDialog(engine->inEnterprise(), window(), engine->passwordEngine());
    passwordDialogView->show();
    // show() does nothing for a dialog that is already visible, so raise() is what brings it up
    // from behind another window.
    passwordDialogView->raise();
}

void OvUserAccountSettingsPage::onCloudConfigChanged(QMap<QString, QString> values)
{
    // A configuration without the key leaves the button as it is. When the key is there, only the
    // exact value "true" shows the button; "True" or "1" hides it.
    const auto found = values.constFind(QStringLiteral("showChangePassword"));
    if (found != values.constEnd())
        form->pushButton_password_modify->setVisible(found.value() == QLatin1String("true"));
}

void OvUserAccountSettingsPage::showEvent(QShowEvent *event)
{
    OvBasePagerWidget::showEvent(event);
    // The page may have been hidden while the account changed, so each showing reads everything
    // again. This also enables a name row left grey by a refused rename and replaces an e-mail
    // typed but not sent.
    refreshAccountInfo();
}

void OvUserAccountSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: retranslate puts placeholders into the name and e-mail rows,
        // refreshAccountInfo fills them again and sets the captions in the new language, and the
        // sizes come last so that they are measured on the new texts.
        form->retranslate();
        refreshAccountInfo();
        applyLanguageSizes(true);
    }
    OvBasePagerWidget::changeEvent(event);
}
