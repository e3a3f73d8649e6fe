#include "aboutsettingspage.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <dialogcontext.h>
#include <edition.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovaboutadaptor.h>
#include <ovaboutrules.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovimageview.h>
#include <ovtextbrowser.h>
#include <ovweblink.h>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr char olderAboutStyleSheet[] = ":/stylesheet/style_settings_about.qss";
constexpr char olderAboutLogo[] = ":/res/SettingsPage/ic_about_page_logo.png";

QLabel *aboutLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}
} // namespace

// Holds plain pointers to the widgets. The page is their Qt parent and owns them, so deleting the
// Form frees only this record.
struct AboutSettingsPage::Form
{
    OvImageView *logo_view;
    QLabel *label_ver;
    QPushButton *bt_up;
    QLabel *lb_up;
    QLabel *label_poweredBy;
    OvImageView *qt_icon;
    QLabel *label_about;
    ImageButton *bt_rightArrow;
    QFrame *line;
    QLabel *link_server_2;
    QLabel *label_7;
    QLabel *link_private_2;
    QLabel *label_company;

    explicit Form(QWidget *page)
    {
        page->setObjectName(QStringLiteral("AboutSettingsPage"));
        page->resize(688, 518);
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(40, 40, 40, 30);
        column->setSpacing(16);

        logo_view = new OvImageView(page);
        logo_view->setObjectName(QStringLiteral("logo_view"));
        logo_view->setFixedSize(168, 35);
        column->addWidget(logo_view);
        label_ver = aboutLabel(page, "label_ver");
        column->addWidget(label_ver);

        // Created without a parent because addLayout below hands the row to the column; the other
        // rows do the same.
        auto *upRow = new QHBoxLayout;
        upRow->setSpacing(12);
        bt_up = new QPushButton(page);
        bt_up->setObjectName(QStringLiteral("bt_up"));
        bt_up->setFixedSize(80, 30);
        bt_up->setCursor(Qt::PointingHandCursor);
        bt_up->setFocusPolicy(Qt::NoFocus);
        lb_up = aboutLabel(page, "lb_up");
        upRow->addWidget(bt_up);
        upRow->addWidget(lb_up);
        upRow->addStretch();
        column->addLayout(upRow);
        // Takes up the spare height, which keeps the logo, version and upgrade row at the top and
        // the rest at the bottom of the page.
        column->addStretch();

        auto *poweredRow = new QHBoxLayout;
        poweredRow->setSpacing(5);
        label_poweredBy = aboutLabel(page, "label_poweredBy");
        qt_icon = new OvImageView(page);
        qt_icon->setObjectName(QStringLiteral("qt_icon"));
        label_about = aboutLabel(page, "label_about");
        bt_rightArrow = new ImageButton(page);
        bt_rightArrow->setObjectName(QStringLiteral("bt_rightArrow"));
        bt_rightArrow->setMaximumSize(24, 24);
        bt_rightArrow->setIconSize(QSize(12, 13));
        bt_rightArrow->setCursor(Qt::PointingHandCursor);
        bt_rightArrow->setFocusPolicy(Qt::NoFocus);
        poweredRow->addWidget(label_poweredBy);
        poweredRow->addWidget(qt_icon);
        poweredRow->addWidget(label_about);
        poweredRow->addWidget(bt_rightArrow);
        poweredRow->addStretch();
        column->addLayout(poweredRow);

        line = new QFrame(page);
        line->setObjectName(QStringLiteral("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        column->addWidget(line);

        auto *linkRow = new QHBoxLayout;
        linkRow->setSpacing(4);
        link_server_2 = aboutLabel(page, "link_server_2");
        label_7 = aboutLabel(page, "label_7");
        link_private_2 = aboutLabel(page, "link_private_2");
        linkRow->addWidget(link_server_2);
        linkRow->addWidget(label_7);
        linkRow->addWidget(link_private_2);
        linkRow->addStretch();
        column->addLayout(linkRow);
        label_company = aboutLabel(page, "label_company");
        column->addWidget(label_company);
    }

    // Writes the default texts. Those of the two links and the company label are only stand-bys,
    // so refreshLicenseLinks and refreshCopyright must run after this, not before.
    void retranslateUi() const
    {
        // The class name is spelled out because Form is no QObject: the strings have to be looked
        // up in the page's translation context.
        bt_up->setText(AboutSettingsPage::tr("检测升级"));
        lb_up->setText(AboutSettingsPage::tr("检查升级中"));
        label_poweredBy->setText(QStringLiteral("Powered By"));
        label_about->setText(QStringLiteral("About Qt/LGPL "));
        bt_rightArrow->setAccessibleName(QStringLiteral("About Qt/LGPL"));
        link_server_2->setText(AboutSettingsPage::tr("《服务协议》"));
        label_7->setText(AboutSettingsPage::tr("和"));
        link_private_2->setText(AboutSettingsPage::tr("《隐私协议》"));
        label_company->setText(AboutSettingsPage::tr("企业名称"));
    }

    // Links open through the page (https only); the first has no frame line.
    void setUpLinks() const
    {
        link_server_2->setLineWidth(0);
        // Set explicitly instead of leaving it to Qt's detection, so that anchor markup is
        // rendered and can be clicked.
        for (QLabel *link : {link_server_2, link_private_2})
            link->setTextFormat(Qt::RichText);
    }
};

AboutSettingsPage::AboutSettingsPage(QWidget *parent, OvAboutEngine *engine)
    : BasePagerWidget(parent)
    , form(new Form(this))
    , m_engine(engine ? engine : new OvAboutAdaptor)
{
    // Unlike the password dialogs, the page adopts the engine in every case, even one passed in
    // with a parent, and it is destroyed with the page.
    m_engine->setParent(this);
    form->retranslateUi();
    // Registered only once the form exists, since onCloudConfigChanged works on its widgets; the
    // destructor undoes it before the form goes.
    OvCloudConfigPresenter::instance()->registerInterface(
        this, {QStringLiteral("showAppUpgrade"), QStringLiteral("copyRightContentType"),
               QStringLiteral("copyRightContent"), QStringLiteral("serviceLicenseUrl"),
               QStringLiteral("serviceLicenseEnUrl"), QStringLiteral("privacyLicenseUrl"),
               QStringLiteral("privacyLicenseEnUrl"), QStringLiteral("showCopyRightInfo"),
               QStringLiteral("showLicenseInfo"), QStringLiteral("WindowsUpgrade")});
    setStyleSheet(loadStyleSheet(QLatin1String(olderAboutStyleSheet)));
    refreshCopyright();
    refreshVersionLine();
    form->logo_view->setUrl(QLatin1String(olderAboutLogo));
    form->setUpLinks();
    // QLabel emits linkActivated only while openExternalLinks is off, which is its default.
    // Switching that on would bypass openHttpsAddress.
    for (QLabel *link : {form->link_server_2, form->link_private_2})
        connect(link, &QLabel::linkActivated, this,
                [](const QString &address) { openHttpsAddress(address, "AboutSettingsPage::link"); });
    refreshLicenseLinks();
    // A sunken line is drawn partly in the palette's Dark colour. The change is made on a copy, so
    // it takes effect only with setPalette.
    QPalette palette = form->line->palette();
    palette.setColor(QPalette::Dark, QColor(235, 235, 235));
    form->line->setPalette(palette);
    // Pressing the label and clicking the arrow lead to the same slot, so both use the one licence
    // viewer.
    OvTextBrowser::showLicenceOnPress(form->label_about, [this] { on_bt_rightArrow_clicked(); });
    if (isPrivateBuild()) {
        form->link_server_2->hide();
        form->link_private_2->hide();
        // The word between the two links goes with them; otherwise it would stand alone in the
        // row.
        form->label_7->hide();
    }
    connect(form->bt_up, &QPushButton::clicked, this, &AboutSettingsPage::onUpgradeButtonClicked);
    connect(form->bt_rightArrow, &QPushButton::clicked, this, &AboutSettingsPage::on_bt_rightArrow_clicked);
    DialogContext *upgrades = DialogContext::instance();
    connect(upgrades, &DialogContext::sigUpgradeState, this, &AboutSettingsPage::onUpgradeStateChange);
    connect(upgrades, &DialogContext::sigDownloadPercent, this, &AboutSettingsPage::onDownloadPercent);
    // Leads to the same idle state as onUpgradeStateChange does for a type other than 1.
    connect(upgrades, &DialogContext::sigLoadUpgradeState, this, [this] {
        form->bt_up->setEnabled(true);
        form->lb_up->hide();
    });
    // Connected before the request is made, so that an answer given within the call would not be
    // missed. A code other than 0 leaves the logo as it is.
    connect(m_engine, &OvAboutEngine::clientConfigResult, this, [this](int code, const QString &logoUrl) {
        if (code == 0)
            configcustomLogo(logoUrl);
    });
    m_engine->requestClientConfig();
    // Starts idle: retranslateUi has already put the checking text into the label, which stays
    // hidden until a check begins.
    form->bt_up->setEnabled(true);
    form->lb_up->hide();
}

AboutSettingsPage::~AboutSettingsPage()
{
    // Must come before the delete, since a configuration change delivered afterwards would reach a
    // form that is gone.
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    delete form;
}

OvTextBrowser *AboutSettingsPage::licenceViewer() const
{
    return m_licenceViewer;
}

void AboutSettingsPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    applyAboutCloudConfig(config, {[this] { form->bt_up->setVisible(aboutUpgradeButtonShown()); },
                                   [this] { refreshCopyright(); },
                                   [this] { refreshLicenseLinks(); },
                                   form->label_company,
                                   {form->link_server_2, form->link_private_2, form->label_7}});
}

void AboutSettingsPage::refreshCopyright()
{
    form->label_company->setText(aboutCopyrightText(tr("Copyright © 2024 Velmora. All rights reserved.")));
}

void AboutSettingsPage::refreshLicenseLinks()
{
    const AgreementLinks links = aboutAgreementLinks(currentAppLanguage(), QStringLiteral("#3876FF"));
    // Only the service link is tested. If it is empty, both labels keep their present text, either
    // the plain words from retranslateUi or earlier links.
    if (links.service.isEmpty())
        return;
    form->link_server_2->setText(links.service);
    form->link_private_2->setText(links.privacy);
}

void AboutSettingsPage::refreshVersionLine()
{
    form->label_ver->setText(tr("版本号: ") + userDefineVersion());
}

void AboutSettingsPage::showCheckingState()
{
    // Off while a check runs, so that a second one cannot be started from here;
    // onUpgradeStateChange turns it on again.
    form->bt_up->setEnabled(false);
    form->lb_up->setText(tr("检查升级中"));
    form->lb_up->show();
}

void AboutSettingsPage::onDownloadPercent(int) {}

void AboutSettingsPage::onUpgradeButtonClicked()
{
    // On false the page stays idle and no signal goes out.
    if (!aboutUpgradeByController("AboutSettingsPage::onUpgradeButtonClicked"))
        return;
    // Shows the checking state at once, without waiting for state 1. The label needs no new text,
    // as retranslateUi and showCheckingState both give it the same one.
    form->bt_up->setEnabled(false);
    form->lb_up->show();
    emit sigUpButtonClicked(upgradeCheckFromManual);
}

void AboutSettingsPage::onUpgradeStateChange(int type)
{
    // Type 1 alone means checking: 0 and 2, for example, both enable the button and hide the
    // label.
    if (type == 1) {
        showCheckingState();
    } else {
        form->bt_up->setEnabled(true);
        form->lb_up->hide();
    }
}

void AboutSettingsPage::configcustomLogo(const QString &address)
{
    m_customLogo = address;
    logMessage("UI", 2, "%s, path: %s", "AboutSettingsPage::configcustomLogo", qUtf8Printable(address));
    // An empty address has been stored by now but goes no further: the cache keeps its value, and
    // the logo on screen stays.
    if (address.isEmpty())
        return;
    OvCache::instance()->set(address, cacheKeyLogoUrl());
    // A hidden page waits: its next showEvent finds m_customLogo set and puts the logo up then.
    if (isVisible())
        showCustomLogo();
}

void AboutSettingsPage::showCustomLogo()
{
    // From now on showEvent leaves the logo alone.
    m_customLogoShown = true;
    form->logo_view->setFixedSize(90, 28);
    // The query is dropped for loading only, so logo.png?v=2 is loaded as logo.png, while the
    // cache holds the full address.
    form->logo_view->setUrl(QUrl(m_customLogo).adjusted(QUrl::RemoveQuery).toString());
}

void AboutSettingsPage::on_bt_rightArrow_clicked()
{
    OvTextBrowser::showLicence(m_licenceViewer, this, this);
}

void AboutSettingsPage::showEvent(QShowEvent *event)
{
    BasePagerWidget::showEvent(event);
    // Until a custom logo has been put up, each showing decides again between a stored address and
    // the built-in picture.
    if (!m_customLogoShown) {
        logMessage("UI", 2, "%s, path: %s", "AboutSettingsPage::showEvent", qUtf8Printable(m_customLogo));
        if (!m_customLogo.isEmpty()) {
            showCustomLogo();
        } else {
            form->logo_view->setFixedSize(168, 35);
            form->logo_view->setUrl(QLatin1String(olderAboutLogo));
        }
    }
    // Replaces the constructor's width of 80 but not its height of 30. The width follows the text
    // in its present language: a text 56 pixels wide gives a button of 106.
    form->bt_up->setFixedWidth(form->bt_up->fontMetrics().horizontalAdvance(form->bt_up->text()) + 50);
    form->qt_icon->setFixedSize(24, 18);
    form->qt_icon->setUrl(QStringLiteral(":/res/qt/Qt_3x.png"));
}

void AboutSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        form->retranslateUi();
        // retranslateUi has just put the default company text back, so the configured one is
        // written over it; the links get the same treatment below.
        refreshCopyright();
        refreshVersionLine();
        form->logo_view->setUrl(QLatin1String(olderAboutLogo));
        form->setUpLinks();
        refreshLicenseLinks();
    }
    BasePagerWidget::changeEvent(event);
}
