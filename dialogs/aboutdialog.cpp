#include "aboutdialog.h"

#include "ovaboutrules.h"
#include "ovtextbrowser.h"
#include "ovweblink.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <edition.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovimageview.h>

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr char dialogStyleSheet[] = ":/stylesheet/style_about.qss";
constexpr char dialogLogo[] = ":/res/login/login_logo_3x.png";

// The object name lets a style sheet rule or findChild pick the label out. It is read as Latin-1,
// so pass plain ASCII.
QLabel *newLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Takes up spare width on its side: a row with one at each end is centred, a row with one in front
// is pushed right. A layout owns and deletes its items, so each place needs a spacer of its own.
QSpacerItem *dialogSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
} // namespace

// Owns none of the widgets: they belong to the dialog through their Qt parents. Deleting this
// struct frees the pointers and leaves the widgets to the dialog's own destruction, so nothing may
// go through form after that.
struct AboutDialog::Form
{
    QWidget *trueWidget;
    QWidget *widget;
    QPushButton *bt_close;
    OvImageView *label_pic;
    QLabel *label_ver;
    QPushButton *bt_up;
    QLabel *lb_up;
    QLabel *label_powerdBy;
    OvImageView *qt_icon;
    QLabel *label_about;
    ImageButton *bt_rightArrow;
    QFrame *line;
    QLabel *link_server;
    QLabel *label_6;
    QLabel *link_private;
    QLabel *label_company;

    // Creates and arranges the widgets but sets no texts, so retranslateUi has to follow. The
    // members have no default values; a new one must be assigned here before anything reads it.
    explicit Form(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("AboutDialog"));
        dialog->setFixedSize(501, 299);
        auto *grid = new QGridLayout(dialog);
        grid->setContentsMargins(5, 5, 5, 5);
        trueWidget = new QWidget(dialog);
        trueWidget->setObjectName(QStringLiteral("trueWidget"));
        grid->addWidget(trueWidget, 0, 0);
        auto *column = new QVBoxLayout(trueWidget);
        column->setContentsMargins(5, 5, 5, 20);

        widget = new QWidget(trueWidget);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedHeight(24);
        auto *titleRow = new QHBoxLayout(widget);
        titleRow->setContentsMargins(0, 0, 0, 0);
        titleRow->addSpacerItem(dialogSpacer());
        bt_close = new QPushButton(widget);
        bt_close->setObjectName(QStringLiteral("bt_close"));
        bt_close->setFixedSize(24, 24);
        bt_close->setIconSize(QSize(12, 12));
        bt_close->setFocusPolicy(Qt::NoFocus);
        titleRow->addWidget(bt_close);
        column->addWidget(widget);

        auto *picRow = new QHBoxLayout;
        picRow->addSpacerItem(dialogSpacer());
        label_pic = new OvImageView(trueWidget);
        label_pic->setObjectName(QStringLiteral("label_pic"));
        label_pic->setFixedSize(140, 29);
        picRow->addWidget(label_pic);
        picRow->addSpacerItem(dialogSpacer());
        column->addLayout(picRow);

        label_ver = newLabel(trueWidget, "label_ver");
        label_ver->setAlignment(Qt::AlignCenter);
        column->addWidget(label_ver);

        auto *upRow = new QHBoxLayout;
        upRow->addSpacerItem(dialogSpacer());
        bt_up = new QPushButton(trueWidget);
        bt_up->setObjectName(QStringLiteral("bt_up"));
        bt_up->setFixedSize(150, 30);
        bt_up->setCursor(Qt::PointingHandCursor);
        bt_up->setFocusPolicy(Qt::NoFocus);
        upRow->addWidget(bt_up);
        upRow->addSpacerItem(dialogSpacer());
        column->addLayout(upRow);

        lb_up = newLabel(trueWidget, "lb_up");
        // 481 is the full inner width: 501 less 5 + 5 for the grid's margins and 5 + 5 for the
        // column's. A change to the dialog's width or to those margins changes this number too.
        lb_up->setMinimumSize(481, 29);
        lb_up->setAlignment(Qt::AlignCenter);
        column->addWidget(lb_up);
        column->addSpacing(30);

        auto *poweredRow = new QHBoxLayout;
        poweredRow->setSpacing(5);
        poweredRow->setContentsMargins(5, 5, 5, 5);
        poweredRow->addSpacerItem(dialogSpacer());
        label_powerdBy = newLabel(trueWidget, "label_powerdBy");
        qt_icon = new OvImageView(trueWidget);
        qt_icon->setObjectName(QStringLiteral("qt_icon"));
        label_about = newLabel(trueWidget, "label_about");
        bt_rightArrow = new ImageButton(trueWidget);
        bt_rightArrow->setObjectName(QStringLiteral("bt_rightArrow"));
        bt_rightArrow->setFixedSize(24, 24);
        bt_rightArrow->setIconSize(QSize(12, 13));
        bt_rightArrow->setCursor(Qt::PointingHandCursor);
        bt_rightArrow->setFocusPolicy(Qt::NoFocus);
        poweredRow->addWidget(label_powerdBy);
        poweredRow->addWidget(qt_icon);
        poweredRow->addWidget(label_about);
        poweredRow->addWidget(bt_rightArrow);
        poweredRow->addSpacerItem(dialogSpacer());
        column->addLayout(poweredRow);

        auto *lineRow = new QHBoxLayout;
        lineRow->setContentsMargins(5, 3, 5, 5);
        lineRow->addSpacing(76);
        line = new QFrame(trueWidget);
        line->setObjectName(QStringLiteral("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        lineRow->addWidget(line);
        lineRow->addSpacing(76);
        column->addLayout(lineRow);

        auto *linkRow = new QHBoxLayout;
        linkRow->addSpacerItem(dialogSpacer());
        link_server = newLabel(trueWidget, "link_server");
        label_6 = newLabel(trueWidget, "label_6");
        link_private = newLabel(trueWidget, "link_private");
        linkRow->addWidget(link_server);
        linkRow->addWidget(label_6);
        linkRow->addWidget(link_private);
        linkRow->addSpacerItem(dialogSpacer());
        column->addLayout(linkRow);

        label_company = newLabel(trueWidget, "label_company");
        label_company->setAlignment(Qt::AlignCenter);
        column->addWidget(label_company);
    }

    // Overwrites texts that other methods have filled in: the window title, the version, the
    // agreement links and the company line. Whoever calls it sets those again afterwards, as the
    // constructor and changeEvent do for the title, version and links.
    void retranslateUi(QDialog *dialog) const
    {
        dialog->setWindowTitle(QStringLiteral("Dialog"));
        label_ver->setText(AboutDialog::tr("版本: "));
        bt_up->setText(AboutDialog::tr("检测升级"));
        label_powerdBy->setText(QStringLiteral("Powered By "));
        label_about->setText(QStringLiteral("About Qt/LGPL "));
        link_server->setText(AboutDialog::tr("《服务协议》"));
        label_6->setText(AboutDialog::tr("和"));
        link_private->setText(AboutDialog::tr("《隐私协议》"));
        label_company->setText(AboutDialog::tr("企业名称"));
        bt_close->setAccessibleName(AboutDialog::tr("关闭"));
        bt_rightArrow->setAccessibleName(QStringLiteral("About Qt/LGPL"));
    }
};

AboutDialog::AboutDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , form(new Form(this))
{
    form->retranslateUi(this);
    setStyleSheet(readStyleSheet(QLatin1String(dialogStyleSheet)));
    // Has to come after retranslateUi, which sets the title to "Dialog".
    setWindowTitle(tr("关于"));
    setTitleBar(form->widget);
    connect(form->bt_close, &QPushButton::clicked, this, &QDialog::close);
    // Done once form exists, because onCloudConfigChanged reaches straight into its widgets.
    OvCloudConfigPresenter::instance()->registerInterface(
        this, {QStringLiteral("WindowsUpgrade"), QStringLiteral("showLicenseInfo"),
               QStringLiteral("showCopyRightInfo"), QStringLiteral("privacyLicenseEnUrl"),
               QStringLiteral("privacyLicenseUrl"), QStringLiteral("serviceLicenseEnUrl"),
               QStringLiteral("serviceLicenseUrl"), QStringLiteral("copyRightContent"),
               QStringLiteral("copyRightContentType"), QStringLiteral("softVersion"),
               QStringLiteral("showAppUpgrade")});
    // Rich text turns the anchors into links. The labels don't open them on their own; the press
    // arrives as linkActivated, so the address goes through openHttpsAddress.
    for (QLabel *link : {form->link_server, form->link_private}) {
        link->setTextFormat(Qt::RichText);
        connect(link, &QLabel::linkActivated, this,
                [](const QString &address) { openHttpsAddress(address, "AboutDialog::link"); });
    }
    form->link_server->setLineWidth(0);
    updateAgreementLinks();
    form->lb_up->hide();
    // palette() gives read access, so a copy is changed and set back. The other colours stay as
    // they were.
    QPalette palette = form->line->palette();
    palette.setColor(QPalette::Dark, QColor(235, 235, 235));
    form->line->setPalette(palette);
    // A press on the label leads to the same slot as the arrow button beside it.
    OvTextBrowser::showLicenceOnPress(form->label_about, [this] { on_bt_rightArrow_clicked(); });
    updateVersionLabel();
    connect(form->bt_up, &QPushButton::clicked, this, &AboutDialog::onUpButtonClicked);
    connect(form->bt_rightArrow, &QPushButton::clicked, this, &AboutDialog::on_bt_rightArrow_clicked);
}

// The viewer is not a member of this dialog's widget tree as far as this class relies on, so it is
// closed here and deleted from the event loop. The QPointer is null if the viewer has already
// gone. Unregistering comes before the delete, so that no configuration callback meets a freed
// form.
AboutDialog::~AboutDialog()
{
    if (m_licenceViewer) {
        m_licenceViewer->close();
        m_licenceViewer->deleteLater();
    }
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    delete form;
}

void AboutDialog::onCloudConfigChanged(QMap<QString, QString> config)
{
    // Passes three refreshers and the labels they concern instead of reading the map here; which
    // of them apply is decided by the called function. The refreshers take no arguments and fetch
    // their values themselves.
    applyAboutCloudConfig(config, {[this] { updateUpgradeButton(); },
                                   [this] { updateCopyright(); },
                                   [this] { updateAgreementLinks(); },
                                   form->label_company,
                                   {form->link_server, form->label_6, form->link_private}});
}

void AboutDialog::updateUpgradeButton()
{
    form->bt_up->setVisible(aboutUpgradeButtonShown());
}

void AboutDialog::updateVersionLabel()
{
    form->label_ver->setText(tr("版本号") + userDefineVersion());
}

void AboutDialog::updateCopyright()
{
    form->label_company->setText(aboutCopyrightText(tr("Copyright © 2024 Velmora. All rights reserved.")));
}

void AboutDialog::updateAgreementLinks()
{
    const AgreementLinks links = aboutAgreementLinks(currentAppLanguage(), QStringLiteral("#3876FF"));
    // Without a service link both labels keep their present texts, which after retranslateUi are
    // the plain titles. The service link alone decides; the privacy link is then set as it comes.
    if (links.service.isEmpty())
        return;
    form->link_server->setText(links.service);
    form->link_private->setText(links.privacy);
}

void AboutDialog::onUpButtonClicked()
{
    // A false answer from aboutUpgradeByController ends the press here, with no signal and the
    // button left enabled. Otherwise the signal starts the controller's check, and the button is
    // disabled so that a second press can't start another.
    logMessage("UI", 2, "Upgrade: %s", "AboutDialog::onUpButtonClicked");
    if (!aboutUpgradeByController("AboutDialog::onUpButtonClicked"))
        return;
    emit sigUpButtonClicked(upgradeCheckFromAboutDialog);
    form->bt_up->setEnabled(false);
    // onUpgradeStateChange sets this line's text but doesn't show it, so the press does.
    form->lb_up->show();
}

void AboutDialog::onUpgradeStateChange(int type)
{
    // State 1 is a running check. Any other value, a failed or finished check included, enables
    // the button again and hides the line.
    if (type == 1) {
        form->bt_up->setEnabled(false);
        form->lb_up->setText(tr("检测升级中"));
    } else {
        form->bt_up->setEnabled(true);
        form->lb_up->hide();
    }
}

void AboutDialog::onDownloadPercent(int percent)
{
    // An out-of-range value counts as no progress, not as the nearest limit: 101 shows as 0%, and
    // so does -1. The text changes even while the line is hidden.
    if (percent < 0 || percent > 100)
        percent = 0;
    form->lb_up->setText(tr("下载中: ") + QString::number(percent) + QLatin1Char('%'));
}

void AboutDialog::on_bt_rightArrow_clicked()
{
    // m_licenceViewer is passed so that the viewer can be tracked: the destructor and
    // licenceViewer() read the same member, and nothing else in this class sets it.
    OvTextBrowser::showLicence(m_licenceViewer, nullptr);
}

void AboutDialog::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    // Read on each show, so a logo address cached since the last time is picked up. An empty one
    // selects the built-in picture, and each source has its own box: 140 x 29 built in, 90 x 28
    // from the cache.
    const QString logo = OvCache::instance()->getString(cacheKeyLogoUrl());
    if (logo.isEmpty()) {
        form->label_pic->setFixedSize(140, 29);
        form->label_pic->setUrl(QLatin1String(dialogLogo));
    } else {
        form->label_pic->setFixedSize(90, 28);
        form->label_pic->setUrl(logo);
    }
    // Fits the button to its text in the current language and font, replacing the width of 150 set
    // at creation: a text 60 px wide gives a button of 110.
    form->bt_up->setFixedWidth(form->bt_up->fontMetrics().horizontalAdvance(form->bt_up->text()) + 50);
    form->qt_icon->setFixedSize(24, 18);
    form->qt_icon->setUrl(QStringLiteral(":/res/qt/Qt_3x.png"));
}

void AboutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        form->retranslateUi(this);
        setWindowTitle(tr("关于"));
        updateCopyright();
        updateVersionLabel();
        form->link_server->setLineWidth(0);
        updateAgreementLinks();
    }
    BaseFramelessDialog::changeEvent(event);
}

OvTextBrowser *AboutDialog::licenceViewer() const
{
    // Null before a viewer has been opened and again once it was deleted, as a QPointer clears
    // itself.
    return m_licenceViewer;
}
