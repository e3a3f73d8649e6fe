#include "ovaboutsettingspage.h"

#include "dialogcontext.h"
#include "ovaboutadaptor.h"
#include "ovaboutrules.h"
#include "ovtextbrowser.h"
#include "ovweblink.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <edition.h>
#include <logging.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovimageview.h>
#include <ovthemeconfig.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr char aboutStyleSheet[] = ":/stylesheet/newSettings/style_new_settings_about.qss";
constexpr char builtInLogo[] = ":/res/SettingsPage/ic_about_page_logo.png";
constexpr char qtLogo[] = ":/res/qt/Qt_3x.png";
constexpr char enterIcon[] = ":/res/qt/icon_setting_about_enter.png";
constexpr char tagStyleSheet[] =
    "font-size: 12px;color: %1;background: #FFE8EFFF;border-radius: 4px 4px 4px 4px;";

// The timer starts at the first call, so the reading is no time of day and only differences
// between two readings mean something.
qint64 steadyMilliseconds()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

// Returns a reference to the one clock shared by all pages, so that setMonotonicClock can replace
// it in place.
OvAboutSettingsPage::MonotonicClock &monotonicClock()
{
    static OvAboutSettingsPage::MonotonicClock clock = steadyMilliseconds;
    return clock;
}

QLabel *makeLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QWidget *makeWidget(QWidget *parent, const char *name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

// Creates the widget tree and keeps plain pointers into it. The widgets belong to their Qt
// parents, so deleting a Form frees none of them.
struct OvAboutSettingsPage::Form
{
    QWidget *widget_about;
    OvImageView *logo_view;
    QLabel *label_ver;
    QLabel *lb_top_spacer;
    QWidget *widget_4;
    QLabel *label_version;
    QLabel *lb_bottom_spacer;
    QWidget *widget_6;
    QPushButton *bt_up;
    QPushButton *bt_feedback;
    QPushButton *bt_openmanager;
    QWidget *widget;
    QWidget *widget_3;
    QWidget *widget_2;
    QLabel *label_poweredBy;
    OvImageView *qt_icon;
    QWidget *widget_8;
    QLabel *label_about;
    QPushButton *bt_rightArrow;
    QWidget *widget_7;
    QLabel *link_server_2;
    QLabel *label_7;
    QLabel *link_private_2;
    QLabel *label_company;

    explicit Form(QWidget *page)
    {
        page->setObjectName(QStringLiteral("OvAboutSettingsPage"));
        page->setMinimumHeight(572);
        auto *outer = new QVBoxLayout(page);
        outer->setContentsMargins(0, 0, 0, 0);
        widget_about = makeWidget(page, "widget_about");
        outer->addWidget(widget_about);
        auto *column = new QVBoxLayout(widget_about);
        column->setSpacing(0);
        column->setContentsMargins(0, 81, 0, 28);

        logo_view = new OvImageView(widget_about);
        logo_view->setObjectName(QStringLiteral("logo_view"));
        logo_view->setFixedSize(200, 58);
        column->addWidget(logo_view, 0, Qt::AlignHCenter);

        column->addSpacing(24);
        label_ver = makeLabel(widget_about, "label_ver");
        label_ver->setAlignment(Qt::AlignCenter);
        column->addWidget(label_ver);

        lb_top_spacer = makeLabel(widget_about, "lb_top_spacer");
        column->addWidget(lb_top_spacer);
        widget_4 = makeWidget(widget_about, "widget_4");
        widget_4->setMinimumHeight(20);
        auto *tagRow = new QHBoxLayout(widget_4);
        tagRow->setContentsMargins(0, 0, 0, 0);
        label_version = makeLabel(widget_4, "label_version");
        label_version->setFixedSize(72, 20);
        label_version->setAlignment(Qt::AlignCenter);
        tagRow->addWidget(label_version, 0, Qt::AlignHCenter);
        column->addWidget(widget_4);
        lb_bottom_spacer = makeLabel(widget_about, "lb_bottom_spacer");
        column->addWidget(lb_bottom_spacer);

        widget_6 = makeWidget(widget_about, "widget_6");
        // Three buttons of 36 and two gaps of 12 take 132 of these 144 pixels. The expanding row
        // below them takes the rest, which keeps the buttons at the top when one of them is
        // hidden.
        widget_6->setFixedHeight(144);
        auto *buttons = new QGridLayout(widget_6);
        buttons->setContentsMargins(0, 0, 0, 0);
        buttons->setVerticalSpacing(12);
        bt_up = makeButton(widget_6, "bt_up");
        bt_feedback = makeButton(widget_6, "bt_feedback");
        bt_openmanager = makeButton(widget_6, "bt_openmanager");
        buttons->addWidget(bt_up, 0, 0, Qt::AlignHCenter);
        buttons->addWidget(bt_feedback, 1, 0, Qt::AlignHCenter);
        buttons->addWidget(bt_openmanager, 2, 0, Qt::AlignHCenter);
        buttons->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
        column->addWidget(widget_6);

        column->addStretch();
        widget = makeWidget(widget_about, "widget");
        auto *widgetLayout = new QHBoxLayout(widget);
        widgetLayout->setContentsMargins(0, 0, 0, 0);
        widget_3 = makeWidget(widget, "widget_3");
        widgetLayout->addWidget(widget_3);
        auto *poweredRow = new QHBoxLayout(widget_3);
        poweredRow->setSpacing(22);
        poweredRow->setContentsMargins(0, 0, 0, 0);
        // This expanding spacer and the stretch at the end of the row hold the two fixed-size
        // groups in the middle.
        poweredRow->addSpacerItem(new QSpacerItem(135, 17, QSizePolicy::Expanding, QSizePolicy::Minimum));
        widget_2 = makeWidget(widget_3, "widget_2");
        widget_2->setFixedSize(100, 17);
        auto *poweredBy = new QHBoxLayout(widget_2);
        poweredBy->setSpacing(0);
        poweredBy->setContentsMargins(0, 0, 0, 0);
        label_poweredBy = makeLabel(widget_2, "label_poweredBy");
        label_poweredBy->setMinimumWidth(75);
        poweredBy->addWidget(label_poweredBy);
        poweredBy->addSpacing(4);
        qt_icon = new OvImageView(widget_2);
        qt_icon->setObjectName(QStringLiteral("qt_icon"));
        qt_icon->setFixedSize(24, 16);
        poweredBy->addWidget(qt_icon);
        poweredRow->addWidget(widget_2);
        widget_8 = makeWidget(widget_3, "widget_8");
        widget_8->setFixedSize(104, 17);
        auto *aboutRow = new QHBoxLayout(widget_8);
        aboutRow->setSpacing(0);
        aboutRow->setContentsMargins(0, 0, 0, 0);
        label_about = makeLabel(widget_8, "label_about");
        aboutRow->addWidget(label_about);
        aboutRow->addSpacing(2);
        bt_rightArrow = new QPushButton(widget_8);
        bt_rightArrow->setObjectName(QStringLiteral("bt_rightArrow"));
        bt_rightArrow->setFixedSize(16, 16);
        bt_rightArrow->setIcon(QIcon(QLatin1String(enterIcon)));
        bt_rightArrow->setIconSize(QSize(14, 14));
        bt_rightArrow->setCursor(Qt::PointingHandCursor);
        bt_rightArrow->setFocusPolicy(Qt::NoFocus);
        aboutRow->addWidget(bt_rightArrow);
        poweredRow->addWidget(widget_8);
        poweredRow->addStretch();
        column->addWidget(widget);

        column->addSpacing(24);
        widget_7 = makeWidget(widget_about, "widget_7");
        widget_7->setMaximumHeight(17);
        auto *links = new QHBoxLayout(widget_7);
        links->setSpacing(4);
        links->setContentsMargins(0, 0, 0, 0);
        links->addStretch();
        link_server_2 = makeLabel(widget_7, "link_server_2");
        link_server_2->setFixedSize(72, 17);
        label_7 = makeLabel(widget_7, "label_7");
        label_7->setFixedSize(1, 16);
        link_private_2 = makeLabel(widget_7, "link_private_2");
        link_private_2->setFixedSize(72, 17);
        links->addWidget(link_server_2);
        links->addWidget(label_7);
        links->addWidget(link_private_2);
        links->addStretch();
        column->addWidget(widget_7);

        column->addSpacing(8);
        label_company = makeLabel(widget_about, "label_company");
        label_company->setFixedHeight(17);
        label_company->setAlignment(Qt::AlignCenter);
        label_company->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        column->addWidget(label_company);
    }

    static QPushButton *makeButton(QWidget *parent, const char *name)
    {
        auto *button = new QPushButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(200, 36);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }

    // Also puts plain texts into the version, company and link labels. Whoever calls this has to
    // run the refresh methods afterwards, or those labels keep the plain texts.
    void retranslateUi() const
    {
        label_ver->setText(OvAboutSettingsPage::tr("版本"));
        bt_up->setText(OvAboutSettingsPage::tr("检查更新"));
        bt_feedback->setText(OvAboutSettingsPage::tr("快速反馈"));
        bt_openmanager->setText(OvAboutSettingsPage::tr("会议管理平台"));
        label_poweredBy->setText(QStringLiteral("Powered By"));
        label_about->setText(QStringLiteral("About Qt/LGPL "));
        bt_rightArrow->setAccessibleName(QStringLiteral("About Qt/LGPL"));
        link_server_2->setText(OvAboutSettingsPage::tr("《服务协议》"));
        link_private_2->setText(OvAboutSettingsPage::tr("《隐私协议》"));
        label_company->setText(OvAboutSettingsPage::tr("企业名称"));
    }
};

OvAboutSettingsPage::OvAboutSettingsPage(int mode, QWidget *parent, OvAboutEngine *engine)
    : OvBasePagerWidget(parent)
    , form(new Form(this))
    , m_mode(mode)
    , m_engine(engine ? engine : new OvAboutAdaptor)
{
    // An engine passed in by the caller is taken over here as well, so it is destroyed together
    // with the page.
    m_engine->setParent(this);
    form->retranslateUi();
    // The presenter holds this page from here on, and the destructor has to take it out again.
    OvCloudConfigPresenter::instance()->registerInterface(
        this, {QStringLiteral("showAppUpgrade"), QStringLiteral("softVersion"),
               QStringLiteral("copyRightContentType"), QStringLiteral("copyRightContent"),
               QStringLiteral("showCopyRightInfo"), QStringLiteral("showLicenseInfo"),
               QStringLiteral("WindowsUpgrade")});
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QLatin1String(aboutStyleSheet))));
    refreshCopyright();
    refreshVersionLine();
    showBuiltInLogo();
    form->widget_7->hide();
    // A press on the label opens the same licence viewer as the arrow button beside it.
    OvTextBrowser::showLicenceOnPress(form->label_about, [this] { on_bt_rightArrow_clicked(); });
    if (isPrivateBuild()) {
        form->link_server_2->hide();
        form->link_private_2->hide();
        form->label_7->hide();
    }
    // Rich text makes the labels report a click on an anchor through linkActivated; the address
    // then goes to openHttpsAddress instead of being opened by the label.
    for (QLabel *link : {form->link_server_2, form->link_private_2}) {
        link->setTextFormat(Qt::RichText);
        connect(link, &QLabel::linkActivated, this,
                [](const QString &address) { openHttpsAddress(address, "OvAboutSettingsPage::link"); });
    }
    form->link_server_2->setLineWidth(0);

    connect(form->bt_up, &QPushButton::clicked, this, &OvAboutSettingsPage::onUpgradeButtonClicked);
    DialogContext *upgrades = DialogContext::instance();
    connect(upgrades, &DialogContext::sigUpgradeState, this, &OvAboutSettingsPage::onUpgradeStateChange);
    connect(upgrades, &DialogContext::sigDownloadPercent, this, &OvAboutSettingsPage::onDownloadPercent);
    connect(upgrades, &DialogContext::sigLoadUpgradeState, form->bt_up,
            [this] { form->bt_up->setEnabled(true); });

    // Connected before the request below, because the answer may come from the cache during that
    // call and would be lost otherwise. A code other than 0 leaves the logo as it is.
    connect(m_engine, &OvAboutEngine::clientConfigResult, this, [this](int code, const QString &logoUrl) {
        if (code == 0)
            configcustomLogo(logoUrl);
    });
    m_engine->requestClientConfig();
    form->bt_up->setEnabled(true);

    connect(form->bt_feedback, &QPushButton::clicked, this, &OvAboutSettingsPage::sigFeedBackBtnClicked);
    connect(form->bt_openmanager, &QPushButton::clicked, this, &OvAboutSettingsPage::onOpenManager);
    connect(form->bt_rightArrow, &QPushButton::clicked, this, &OvAboutSettingsPage::on_bt_rightArrow_clicked);
    connect(m_engine, &OvAboutEngine::rsaEncryptResult, this, &OvAboutSettingsPage::onRSAResult);

    // Mode 0 leaves only the update button and mode 2 takes just that one away; other values keep
    // all three. The account check that follows can hide the management button in any mode.
    if (m_mode == 0) {
        form->bt_feedback->hide();
        form->bt_openmanager->hide();
    } else if (m_mode == 2) {
        form->bt_up->hide();
    }
    if (!m_engine->managementEnabled())
        form->bt_openmanager->hide();

    form->label_version->setText(tr("发现新版本"));
    form->label_version->setStyleSheet(
        QString::fromLatin1(tagStyleSheet).arg(OvThemeConfig::instance()->colorName(QStringLiteral("B1"))));
    // Without the tag, one spacer of 24 pixels separates the version from the buttons.
    // showNewVersionTag changes this to 4 above the tag, at least 20 for its row and 16 below, 40
    // in all.
    form->widget_4->hide();
    form->lb_top_spacer->setFixedHeight(24);
    form->lb_bottom_spacer->hide();
}

// The viewer pointer is a QPointer, so it reads null when the viewer is already gone. The
// presenter must let go of the page before the form is deleted, since a configuration change would
// reach into it. The widgets themselves go later, with the QWidget base.
OvAboutSettingsPage::~OvAboutSettingsPage()
{
    if (m_licenceViewer) {
        m_licenceViewer->close();
        m_licenceViewer->deleteLater();
    }
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    delete form;
}

// Null brings back the built-in clock. A page that has already accepted a hand-off compares its
// stored reading with the new clock, so both need the same scale or the clock has to be set first.
void OvAboutSettingsPage::setMonotonicClock(MonotonicClock clock)
{
    monotonicClock() = clock ? clock : steadyMilliseconds;
}

void OvAboutSettingsPage::showNewVersionTag(bool show)
{
    if (!show)
        return;
    form->widget_4->show();
    form->lb_bottom_spacer->show();
    form->lb_bottom_spacer->setFixedHeight(16);
    form->lb_top_spacer->setFixedHeight(4);
}

// The values fill AboutCloudViews by position, so their order has to follow its fields. The empty
// third one makes a licence address change do nothing here.
void OvAboutSettingsPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    // The agreement links keep their addresses until the language changes.
    applyAboutCloudConfig(config, {[this] { refreshUpgradeButtonVisibility(); },
                                   [this] { refreshCopyright(); },
                                   {},
                                   form->label_company,
                                   {form->link_server_2, form->link_private_2, form->label_7}});
}

void OvAboutSettingsPage::refreshUpgradeButtonVisibility()
{
    form->bt_up->setVisible(aboutUpgradeButtonShown());
}

void OvAboutSettingsPage::refreshCopyright()
{
    form->label_company->setText(aboutCopyrightText(tr("Copyright © 2024 Velmora. All rights reserved.")));
}

// For a language without link texts the labels keep what retranslateUi gave them. Checking one
// link is enough, as both are filled or both empty.
void OvAboutSettingsPage::refreshLicenseLinks()
{
    const AgreementLinks links =
        aboutAgreementLinks(currentAppLanguage(), OvThemeConfig::instance()->colorName(QStringLiteral("B1")));
    if (links.service.isEmpty())
        return;
    form->link_server_2->setText(links.service);
    form->link_private_2->setText(links.privacy);
}

void OvAboutSettingsPage::refreshVersionLine()
{
    form->label_ver->setText(tr("版本号: ") + userDefineVersion());
}

void OvAboutSettingsPage::showBuiltInLogo()
{
    form->logo_view->setUrl(QLatin1String(builtInLogo));
}

// An empty address changes neither the cache nor the logo on screen.
void OvAboutSettingsPage::configcustomLogo(const QString &address)
{
    if (address.isEmpty())
        return;
    OvCache::instance()->set(address, cacheKeyLogoUrl());
    // During the constructor the page is not visible yet, so an immediate answer only reaches the
    // cache. m_logoShown then stays false, and the first showEvent loads the address from there.
    if (isVisible()) {
        m_logoShown = true;
        form->logo_view->setUrl(QUrl(address).toString());
    }
}

void OvAboutSettingsPage::onDownloadPercent(int) {}

// The button stays disabled after the click until onUpgradeStateChange brings a state other than 1
// or sigLoadUpgradeState arrives, which keeps a second click from starting another check.
void OvAboutSettingsPage::onUpgradeButtonClicked()
{
    form->bt_up->setEnabled(false);
    emit sigUpButtonClicked(upgradeCheckFromManual);
}

void OvAboutSettingsPage::onUpgradeStateChange(int type)
{
    form->bt_up->setEnabled(type != 1);
}

// Connected by hand in the constructor. The name also fits QMetaObject::connectSlotsByName, so
// calling that on the page as well would run this twice for one click.
void OvAboutSettingsPage::on_bt_rightArrow_clicked()
{
    OvTextBrowser::showLicence(m_licenceViewer, this);
}

// First half of the hand-off: checks the throttle, encrypts the account's key under a one-time AES
// key and sends that AES key off for RSA encryption. The browser opens only in onRSAResult.
void OvAboutSettingsPage::onOpenManager()
{
    const qint64 now = monotonicClock()();
    // With no earlier hand-off the elapsed time is set to the interval itself, which passes the
    // check below. After one at 10000, a click at 13499 gives 3499 and is dropped, while one at
    // 13500 gives 3500 and passes.
    const qint64 elapsed = m_lastHandOff ? now - *m_lastHandOff : openManagerInterval;
    logMessage("UI", 2, "%s, elapsed=%lld,_isRequestRSA=%d", "OvAboutSettingsPage::onOpenManager",
               static_cast<long long>(elapsed), int(_isRequestRSA));
    // A pending RSA answer blocks further clicks however much time has passed, because a second
    // request would overwrite m_token while the first key is still under way.
    if (elapsed < openManagerInterval || _isRequestRSA)
        return;
    // Stored before the encryption, so an attempt that the engine refuses also starts the
    // interval.
    m_lastHandOff = now;
    const QString random = randomString(20);
    // The characters are all ASCII, so 16 of them give exactly the 16 bytes the engine's AES key
    // needs.
    const QByteArray key = randomString(16).toLatin1();
    // The plaintext has the form "sk=<account key>&r=<20 characters>"; the random part makes it
    // differ from one hand-off to the next.
    const QByteArray plaintext =
        (QStringLiteral("sk=") + m_engine->securityKey() + QStringLiteral("&r=") + random).toUtf8();
    QByteArray cipher;
    if (!m_engine->encryptAesCtr(key, plaintext, &cipher)) {
        logMessage("UI", 1, "%s: the engine did not encrypt the hand-off; nothing is opened",
                   "OvAboutSettingsPage::onOpenManager");
        return;
    }
    // Flag and token are set before the request, so that an answer given during the call finds
    // both; onRSAResult drops an answer while the flag is false.
    _isRequestRSA = true;
    m_token = QString::fromLatin1(cipher.toBase64());
    logMessage("UI", 2, "%s asks for the key's encryption", "OvAboutSettingsPage::onOpenManager");
    m_engine->requestRsaEncrypt(key);
}

// Second half of the hand-off: joins the stored token with the two parts of the answer and opens
// the platform. An answer that no click is waiting for is ignored.
void OvAboutSettingsPage::onRSAResult(const QString &text)
{
    logMessage("UI", 2, "%s", "OvAboutSettingsPage::onRSAResult");
    if (!_isRequestRSA)
        return;
    // Cleared before the answer is examined, so a malformed one does not block later clicks.
    _isRequestRSA = false;
    // The answer holds two values around a separator word: "AAsegmentationBB" gives "AA" for k and
    // "BB" for pk. Without the separator there is one part and nothing is opened; parts after the
    // second are ignored.
    const QStringList parts = text.split(QStringLiteral("segmentation"));
    if (parts.size() < 2)
        return;
    const QString base = m_engine->managementPlatformUrl();
    // The "?" is appended as it is, so the base address must not have a query of its own. The
    // values need encoding because Base64 uses "+", "/" and "=": "a+b/c=" becomes "a%2Bb%2Fc%3D".
    const QString address = base + QStringLiteral("?loginType=PC") + QStringLiteral("&token=") +
                            urlEncode(m_token) + QStringLiteral("&k=") + urlEncode(parts.at(0)) +
                            QStringLiteral("&pk=") + urlEncode(parts.at(1));
    // Only the base is written here, which keeps the token and the encrypted key out of this log
    // line.
    logMessage("UI", 2, "%s opens %s", "OvAboutSettingsPage::onRSAResult", qUtf8Printable(base));
    openHttpsAddress(address, "OvAboutSettingsPage::onRSAResult");
}

QString OvAboutSettingsPage::randomString(int n)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    text.reserve(n);
    for (int i = 0; i < n; ++i) {
        const quint64 draw = QRandomGenerator::system()->generate();
        // Scales a 32-bit draw to an index from 0 to 61: 2147483648 gives 31, the letter "f", and
        // the largest draw gives 61, the digit "9". The draw is held in 64 bits because the
        // product would overflow 32.
        text.append(QLatin1Char(alphabet[(draw * 62) >> 32]));
    }
    return text;
}

QString OvAboutSettingsPage::urlEncode(const QString &text)
{
    // A letter outside ASCII becomes several escapes, "é" for example "%C3%A9", and a space
    // becomes "%20", not "+".
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

void OvAboutSettingsPage::showEvent(QShowEvent *event)
{
    OvBasePagerWidget::showEvent(event);
    // The cached address is read at the first show only, and not at all when configcustomLogo has
    // already set a logo on the visible page. With nothing stored the built-in logo stays.
    if (!m_logoShown) {
        m_logoShown = true;
        const QString stored = OvCache::instance()->getString(cacheKeyLogoUrl());
        if (!stored.isEmpty())
            form->logo_view->setUrl(QUrl(stored).toString());
    }
    form->qt_icon->setFixedSize(24, 18);
    form->qt_icon->setUrl(QLatin1String(qtLogo));
}

void OvAboutSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        form->retranslateUi();
        form->label_version->setText(tr("发现新版本"));
        refreshCopyright();
        refreshVersionLine();
        showBuiltInLogo();
        form->link_server_2->setLineWidth(0);
        refreshLicenseLinks();
    }
    OvBasePagerWidget::changeEvent(event);
}

OvTextBrowser *OvAboutSettingsPage::licenceViewer() const
{
    return m_licenceViewer;
}
