/*
 * Sends the user's typed comment together with the client logs through a feedback engine, and
 * shows ways to reach customer service. A click locks the editor and hands the text to the engine;
 * the engine's result signal comes back to onUplogCallback, which clears or keeps the text and
 * starts the timer that unlocks the editor. The service panel is fed from two sides: flags in
 * OvCache, read at construction and again when the client configuration arrives, and cloud keys,
 * delivered through onCloudConfigChanged. The page must be registered with the cloud presenter
 * while it lives and unregistered before its labels go.
 */
#include "feedbacksettingspage.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <edition.h>
#include <logging.h>
#include <modalrun.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovdialog.h>
#include <ovfeedbackadaptor.h>
#include <ovfeedbacksettingspage.h>
#include <ovtoast.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char feedbackStyleSheet[] = ":/stylesheet/style_settings_feedback.qss";
constexpr char servicePicture[] = ":/res/tamaro_server.jpg";
// The cloud values this page subscribes to. onCloudConfigChanged has one branch for each, so a key
// added here needs a branch there as well.
const QStringList cloudKeys{QStringLiteral("showServicePhone"), QStringLiteral("showServiceVideo"),
                            QStringLiteral("servicePhoneNumber"), QStringLiteral("serviceVideoNumber")};

// Builds the rich-text link used in the service lines. Both parts are escaped, so a quote or an
// ampersand in a configured number cannot break the markup. The two-argument arg() fills both
// places in one pass, which leaves a "%2" inside the target untouched.
QString serviceLink(const QString &target, const QString &text)
{
    return QStringLiteral("<a href=\"%1\" style=\"text-decoration: underline; color: #3876FF;\">%2</a>")
        .arg(target.toHtmlEscaped(), text.toHtmlEscaped());
}
} // namespace

// The page's widgets. Qt's parent chain owns them, so deleting a Form frees only these pointers.
struct FeedbackSettingsPage::Form
{
    QTextEdit *textEdit;
    QPushButton *pushButton;
    QWidget *serviceView;
    QLabel *label;
    QLabel *label_2;
    QLabel *videoservice_label;
    QLabel *label_4;
    QLabel *label_3;

    explicit Form(QWidget *page)
    {
        page->setObjectName(QStringLiteral("FeedbackSettingsPage"));
        page->resize(970, 652);
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(24, 20, 24, 20);
        column->setSpacing(16);
        textEdit = new QTextEdit(page);
        textEdit->setObjectName(QStringLiteral("textEdit"));
        textEdit->setFixedHeight(160);
        // Pasted formatting is dropped, which keeps the comment the plain text that is later
        // uploaded.
        textEdit->setAcceptRichText(false);
        textEdit->setStyleSheet(QStringLiteral("padding: 7px 7px"));
        column->addWidget(textEdit);
        pushButton = new QPushButton(page);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        pushButton->setFixedSize(100, 32);
        pushButton->setCursor(Qt::PointingHandCursor);
        column->addWidget(pushButton, 0, Qt::AlignRight);

        serviceView = new QWidget(page);
        serviceView->setObjectName(QStringLiteral("serviceView"));
        auto *panel = new QHBoxLayout(serviceView);
        panel->setContentsMargins(0, 0, 0, 0);
        panel->setSpacing(16);
        label = new QLabel(serviceView);
        label->setObjectName(QStringLiteral("label"));
        label->setMaximumSize(95, 95);
        label->setScaledContents(true);
        label->setPixmap(QPixmap(QLatin1String(servicePicture)));
        panel->addWidget(label, 0, Qt::AlignTop);
        auto *lines = new QVBoxLayout;
        lines->setSpacing(8);
        label_2 = serviceLabel("label_2", lines);
        videoservice_label = serviceLabel("videoservice_label", lines);
        label_4 = serviceLabel("label_4", lines);
        label_3 = serviceLabel("label_3", lines);
        // The label opens the web site by itself. videoservice_label leaves this off, because
        // QLabel emits linkActivated only when it does not open links on its own.
        label_3->setOpenExternalLinks(true);
        lines->addStretch();
        panel->addLayout(lines, 1);
        column->addWidget(serviceView);
        column->addStretch();
    }

    // Adds one text line to the panel. serviceView must exist already, as it becomes the parent.
    QLabel *serviceLabel(const char *name, QVBoxLayout *lines) const
    {
        auto *line = new QLabel(serviceView);
        line->setObjectName(QLatin1String(name));
        line->setWhatsThis(QStringLiteral("style_label"));
        // The comparison with QByteArray checks the characters, not the pointers. Only the two
        // lines that carry a link are rich text; the others are plain, so a phone number from the
        // cloud is shown literally.
        line->setTextFormat(name == QByteArray("videoservice_label") || name == QByteArray("label_3")
                                ? Qt::RichText
                                : Qt::PlainText);
        lines->addWidget(line);
        return line;
    }

    // Sets the texts that hold no link. The phone number is passed in because the page keeps it;
    // the two link lines are rebuilt by refreshServiceTexts, so a language change needs both
    // calls.
    void retranslateUi(const QString &phoneNumber) const
    {
        textEdit->setPlaceholderText(FeedbackSettingsPage::tr("请输入您的宝贵意见和建议"));
        textEdit->setAccessibleName(textEdit->placeholderText());
        pushButton->setText(FeedbackSettingsPage::tr("提交"));
        label_2->setText(FeedbackSettingsPage::tr("青禾微信服务号"));
        label_4->setText(FeedbackSettingsPage::tr("电话客服：") + phoneNumber);
    }
};

// Until the cloud delivers servicePhoneNumber, the phone line shows the built-in hotline.
FeedbackSettingsPage::FeedbackSettingsPage(QWidget *parent, OvFeedbackEngine *engine)
    : BasePagerWidget(parent)
    , form(new Form(this))
    , m_engine(engine ? engine : new OvFeedbackAdaptor(nullptr))
    , m_textEnableTimer(new QTimer(this))
    , m_phoneNumber(serviceHotline())
{
    // Takes ownership of a passed engine as well as of the default one; either is deleted with the
    // page.
    m_engine->setParent(this);
    form->retranslateUi(m_phoneNumber);
    // Comes after the Form is built, since onCloudConfigChanged writes straight into its labels.
    OvCloudConfigPresenter::instance()->registerInterface(this, cloudKeys);
    setStyleSheet(loadStyleSheet(QLatin1String(feedbackStyleSheet)));

    // The editor starts empty and emits no textChanged for that, so the button's first state is
    // set by hand.
    form->pushButton->setEnabled(false);
    refreshServiceTexts();
    connect(form->videoservice_label, &QLabel::linkActivated, this,
            &FeedbackSettingsPage::onVideoServiceLinkActivated);
    form->serviceView->setVisible(OvCache::instance()->getBool(cacheKeyUiConfigFeedbackService(), true));
    // The picture, the service account and the web site belong to one customer code. Nothing shows
    // them again later, so hiding them once is enough; the phone and video lines remain.
    if (customerCode() != QLatin1String("tamaro")) {
        form->label->hide();
        form->label_2->hide();
        form->label_3->hide();
    }
    m_textEnableTimer->setObjectName(QStringLiteral("textEnableTimer"));
    m_textEnableTimer->setSingleShot(true);
    m_textEnableTimer->setInterval(textEnableDelay);
    // The editor is the connection's context, so a late timeout cannot reach it once it is
    // destroyed.
    connect(m_textEnableTimer, &QTimer::timeout, form->textEdit,
            [this] { form->textEdit->setEnabled(true); });

    connect(form->textEdit, &QTextEdit::textChanged, this, &FeedbackSettingsPage::onFeedBackTextChanged);
    connect(form->pushButton, &QPushButton::clicked, this, &FeedbackSettingsPage::onUplogClicked);
    connect(m_engine, &OvFeedbackEngine::uplogResult, this,
            [this](bool isSuccess, const QString &) { onUplogCallback(isSuccess); });
    connect(m_engine, &OvFeedbackEngine::clientConfigArrived, this, &FeedbackSettingsPage::onRefreshFeatures);
}

// Unregistering comes first, so that the presenter keeps no pointer to a dying page. The widgets
// themselves are deleted afterwards by the base class.
FeedbackSettingsPage::~FeedbackSettingsPage()
{
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    delete form;
}

// Allows sending as soon as there is any character; a single space counts as text.
void FeedbackSettingsPage::onFeedBackTextChanged()
{
    form->pushButton->setEnabled(!form->textEdit->toPlainText().isEmpty());
}

void FeedbackSettingsPage::onUplogClicked()
{
    logMessage("UI", 1, "%s Enter", "FeedbackSettingsPage::onUplogClicked");
    // Set before logUpload, so that a result arriving during that call is already accepted.
    m_uploading = true;
    OvToast::instance()->showToast(this, tr("日志上传中"), 3);
    // The comment stays until the upload succeeds, so that a failure loses nothing typed.
    form->textEdit->setEnabled(false);
    form->pushButton->setEnabled(false);
    m_engine->logUpload(feedbackUploadText(form->textEdit->toPlainText()).toUtf8());
}

// Ends an upload started here. The flag drops results that this page did not ask for, as well as a
// second result for the same upload.
void FeedbackSettingsPage::onUplogCallback(bool isSuccess)
{
    if (!m_uploading)
        return;
    m_uploading = false;
    OvToast::instance()->showToast(this, isSuccess ? tr("上传成功") : tr("上传失败"));
    // Clearing the text emits textChanged, which keeps the button disabled. After a failure the
    // text is unchanged and no signal comes, so the button is enabled by a direct call.
    if (isSuccess)
        form->textEdit->clear();
    else
        onFeedBackTextChanged();
    // On success and failure alike the editor stays locked for another textEnableDelay, 2000 ms.
    m_textEnableTimer->start();
}

// Reads the flags again once the client configuration has arrived. A private build hides the whole
// panel even when the cached flag is true.
void FeedbackSettingsPage::onRefreshFeatures()
{
    form->serviceView->setVisible(OvCache::instance()->getBool(cacheKeyUiConfigFeedbackService(), true) &&
                                  !isPrivateBuild());
    updateVideoServiceLine(OvCloudConfigPresenter::instance()->value(QStringLiteral("showServiceVideo")));
}

// Shows the video line only if the cloud value is exactly "true" and the cached flag, true by
// default, agrees. An empty value, "1" or "True" hides it.
void FeedbackSettingsPage::updateVideoServiceLine(const QString &showValue)
{
    form->videoservice_label->setVisible(showValue == QLatin1String("true") &&
                                         OvCache::instance()->getBool(cacheKeyUiConfigFeedback288(), true));
}

// Applies only the keys present in the map; a key left out keeps its line as it is.
void FeedbackSettingsPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        if (it.key() == QLatin1String("showServiceVideo")) {
            updateVideoServiceLine(it.value());
        } else if (it.key() == QLatin1String("showServicePhone")) {
            form->label_4->setVisible(it.value() == QLatin1String("true"));
        } else if (it.key() == QLatin1String("servicePhoneNumber")) {
            // Kept in the member so that a later language change can rebuild the line with the
            // same number.
            m_phoneNumber = it.value();
            form->label_4->setText(tr("电话客服：") + m_phoneNumber);
        } else if (it.key() == QLatin1String("serviceVideoNumber")) {
            const QString number = it.value().isEmpty() ? defaultServiceVideoNumber() : it.value();
            form->videoservice_label->setText(tr("视频客服：") + serviceLink(QStringLiteral("call"), number) +
                                              tr("(青禾号)"));
        }
    }
}

// Asks the presenter at each call, so a click or a language change uses the latest number; an
// empty one falls back to the default.
QString FeedbackSettingsPage::serviceVideoNumber() const
{
    const QString configured =
        OvCloudConfigPresenter::instance()->value(QStringLiteral("serviceVideoNumber"));
    return configured.isEmpty() ? defaultServiceVideoNumber() : configured;
}

void FeedbackSettingsPage::refreshServiceTexts()
{
    // The link only raises the call confirmation; its target is never opened.
    form->videoservice_label->setText(
        tr("视频客服：") + serviceLink(QStringLiteral("call"), serviceVideoNumber()) + tr("(青禾号)"));
    form->label_3->setText(tr("官网网站：") + serviceLink(serviceWebsite(), serviceWebsite()));
}

void FeedbackSettingsPage::onVideoServiceLinkActivated()
{
    // Read once, before the dialog runs, so the question and the call use the same number even if
    // the configuration changes meanwhile.
    const QString number = serviceVideoNumber();
    QPointer<FeedbackSettingsPage> self(this);
    auto *dialog = new OvDialog(0, 0, this);
    dialog->setObjectName(QStringLiteral("videoServiceDialog"));
    dialog->setTitle(tr("视频客服"));
    dialog->setSubTitle(currentAppLanguage() == QLatin1String("en_US")
                            ? QStringLiteral("Do you want to call customer service for consulting?")
                            : tr("呼叫视频客服") + number + QLatin1Char('?'));
    dialog->addButton(tr("取消"), 0);
    dialog->addButton(tr("确定"), 1);
    const int sign = ModalRun::exec(dialog);
    // If the page was destroyed while the dialog ran, its child dialog went with it, so neither
    // may be touched any more.
    if (!self)
        return;
    dialog->deleteLater();
    onVideoServiceDialogClicked(sign, number);
}

// Only 1, the confirm button's value, starts a call. The cache flag is written before the signal,
// so a directly connected slot already finds it set.
void FeedbackSettingsPage::onVideoServiceDialogClicked(int sign, const QString &number)
{
    if (sign != 1)
        return;
    OvCache::instance()->set(true, cacheKeyUseMicCameraMuteDefault());
    emit sigMeetingStart(number);
}

// Text set from code does not follow the language by itself, so both groups of texts are set
// again.
void FeedbackSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        form->retranslateUi(m_phoneNumber);
        refreshServiceTexts();
    }
    BasePagerWidget::changeEvent(event);
}
