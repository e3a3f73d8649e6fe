/*
 * Builds the window's widgets by hand, fills them with translated HTML and routes clicks to the
 * login link helper or to the consent callback. The constructor creates the widgets first, since
 * the style sheet, the texts and the height all work on them. A link click enters through
 * onAnchorClicked, which turns one of two internal anchors into an address from the cloud
 * configuration; that address, like any other link, ends in sltOpenURL. A language change repeats
 * the text and height steps on the same widgets.
 */
#include "privacynotice.h"

#include "loginpagelinks.h"
#include "loginresources.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovsysteminfo.h>
#include <ovthemeconfig.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int kPrivacyNoticeWidth = 420;
// Content heights in pixels; the English text gets 30 more than the others (354 against 324).
constexpr int kContentHeightEnglish = 354;
constexpr int kContentHeight = 324;
// These fragments are both the href values written by retranslate and the strings onAnchorClicked
// compares with, so the two sides must stay equal.
const QString kServiceAnchor = QStringLiteral("#service");
const QString kPrivacyAnchor = QStringLiteral("#privacy");

// Reads the language at the time of the click, so a language switch takes effect without
// rebuilding the links.
QString agreementAddress(const QString &key, const QString &englishKey)
{
    const bool english = currentAppLanguage() == QLatin1String("en_US");
    return OvCloudConfigPresenter::instance()->value(english ? englishKey : key);
}
} // namespace

privacyNotice::privacyNotice(QWidget *parent)
    : BaseWidget(parent, true, false)
{
    initLoginResources();
    buildForm();
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QStringLiteral(":/stylesheet/style_privacy.qss"))));
    retranslate();
    onLanguageChanged();
}

void privacyNotice::buildForm()
{
    setObjectName(QStringLiteral("privacyNotice"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    if (OvHDPIScaling::isCompositionEnabled())
        setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(kPrivacyNoticeWidth);

    m_trueWidget = new QWidget(this);
    m_trueWidget->setObjectName(QStringLiteral("truewidget"));
    m_trueWidget->setAttribute(Qt::WA_StyledBackground);
    m_title = new QLabel(m_trueWidget);
    m_title->setObjectName(QStringLiteral("label"));
    m_title->setAlignment(Qt::AlignCenter);
    m_textBrowser = new QTextBrowser(m_trueWidget);
    m_textBrowser->setObjectName(QStringLiteral("textBrowser"));
    // Keeps the browser from navigating by itself, which would replace the notice's text;
    // anchorClicked is still emitted, and its handler decides what opens.
    m_textBrowser->setOpenLinks(false);
    m_textBrowser->setFrameShape(QFrame::NoFrame);
    m_textBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_no = new QPushButton(m_trueWidget);
    m_no->setObjectName(QStringLiteral("bt_no"));
    m_agree = new QPushButton(m_trueWidget);
    m_agree->setObjectName(QStringLiteral("bt_agree"));
    for (QPushButton *button : {m_no, m_agree}) {
        button->setFixedSize(104, 32);
        button->setCursor(Qt::PointingHandCursor);
    }

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    buttons->addWidget(m_no);
    buttons->addWidget(m_agree);
    auto *content = new QVBoxLayout(m_trueWidget);
    content->setContentsMargins(24, 24, 24, 20);
    content->setSpacing(12);
    content->addWidget(m_title);
    // The stretch gives the text all the height left between the title and the buttons; longer
    // text scrolls vertically.
    content->addWidget(m_textBrowser, 1);
    content->addLayout(buttons);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_trueWidget);

    connect(m_textBrowser, &QTextBrowser::anchorClicked, this, &privacyNotice::onAnchorClicked);
    // Binds the on_bt_..._clicked slots through the object names bt_agree and bt_no, so the
    // buttons must exist by now, and renaming only one side disconnects the button.
    QMetaObject::connectSlotsByName(this);
}

void privacyNotice::retranslate()
{
    setWindowTitle(tr("Form"));
    m_title->setText(tr("服务协议和隐私政策"));
    m_agree->setText(tr("同意 "));
    m_no->setText(tr("暂不使用"));
    const QString link = OvThemeConfig::instance()->colorName(QStringLiteral("B1"));
    // A single arg call with nine texts fills the places in one pass, so a percent sign and digit
    // inside a translation are not taken for another place. The link colour, %3, serves both
    // anchors.
    m_textBrowser->setHtml(
        QStringLiteral("<p>%1</p><p>%2<a style=\"color:%3;text-decoration:none\" href=\"%4\">%5</a>%6"
                       "<a style=\"color:%3;text-decoration:none\" href=\"%7\">%8</a>%9</p>")
            .arg(tr("感谢您信任并使用青禾云会！我们非常重视您的隐私保护和个人信息保护，特别提示您阅读并充分理"
                    "解“服"
                    "务协议”和“隐私政策”各条款。"),
                 tr("我们会严格按照法律规定存储和使用您的个人信息，未经您同意，我们不会提供给任何第三方进行使"
                    "用。我"
                    "们会采用业界领先的安全措施保护您的个人信息安全。 您可以阅读"),
                 link, kServiceAnchor, tr("《服务协议》"), tr("和"), kPrivacyAnchor, tr("《隐私政策》"),
                 tr("了解详细信息。如您同意，请点击“同意”开始接受我们的服务。")));
}

void privacyNotice::on_bt_agree_clicked()
{
    // Stored before the callback, which therefore runs with the flag already set.
    OvCache::instance()->set(true, cacheKeyPrivacyDisplayed());
    if (consentCallback)
        consentCallback(true);
}

void privacyNotice::on_bt_no_clicked()
{
    close();
    // Called before quit, so the owner still hears of the refusal.
    if (consentCallback)
        consentCallback(false);
    QCoreApplication::quit();
}

void privacyNotice::onService()
{
    sltOpenURL(
        QUrl(agreementAddress(QStringLiteral("serviceLicenseUrl"), QStringLiteral("serviceLicenseEnUrl")),
             QUrl::TolerantMode));
}

void privacyNotice::onPrivacy()
{
    sltOpenURL(
        QUrl(agreementAddress(QStringLiteral("privacyLicenseUrl"), QStringLiteral("privacyLicenseEnUrl")),
             QUrl::TolerantMode));
}

void privacyNotice::sltOpenURL(const QUrl &url)
{
    openLoginWebAddress(url, "privacyNotice");
}

void privacyNotice::onAnchorClicked(const QUrl &url)
{
    if (url.toString() == kServiceAnchor)
        onService();
    else if (url.toString() == kPrivacyAnchor)
        onPrivacy();
    else
        sltOpenURL(url);
}

void privacyNotice::onLanguageChanged()
{
    const QString language = currentAppLanguage();
    const bool english = language == QLatin1String("en_US") || language == QLatin1String("en");
    // The height is fixed on the inner widget, whereas buildForm fixes the width on the window
    // itself.
    m_trueWidget->setFixedHeight(english ? kContentHeightEnglish : kContentHeight);
}

void privacyNotice::changeEvent(QEvent *event)
{
    // Texts set through tr do not renew themselves when a translator is installed or removed, so
    // they are set again here.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        onLanguageChanged();
    }
    BaseWidget::changeEvent(event);
}
