/*
 * Shows a feedback dialog whose stack has four pages: writing the comment, the running log upload,
 * its success and its failure. Submit hands the comment to the engine and moves to the uploading
 * page, where a timer creeps the bar forward until the first usable percent report takes over. The
 * engine's result then picks the success page with the log id, or the failure page, whose retry
 * button runs the same submit path again. The flag uploading decides whether a result still
 * counts, and progressStopped whether the timer may still move the bar; a submit resets both. Form
 * holds the widgets and their layout, while the slots switch its pages and fill in values.
 */
#include "ovfeedbacksettingspage.h"

#include "ovfeedbackengine.h"

#include <cachekeys.h>
#include <edition.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovcache.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int feedbackFormWidth = 448;
constexpr int feedbackFormHeight = 534;
// Title bar plus one stack page: 32 + 324 = 356. A change to either of those heights must be
// carried over here, or the pages are squeezed or get spare room.
constexpr int feedbackUploadingHeight = 356;
// Percent points added at each tick while the engine is silent: the bar creeps to 29 %.
const QList<int> feedbackProgressSteps = {1, 2, 1, 4, 3, 5, 2, 1, 3, 2, 1, 2, 2};
const char *const feedbackStyleSheetPath = ":/stylesheet/newSettings/style_new_settings_feedback.qss";
const char *const feedbackServiceQrCode = ":/res/tamaro_server.jpg";

// The object name is what an id selector in a style sheet matches, so renaming a widget can
// silently detach it from its style. The parent owns the label.
QLabel *feedbackLabel(QWidget *parent, const char *name)
{
    auto *widget = new QLabel(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton *feedbackButton(QWidget *parent, const char *name)
{
    auto *widget = new QPushButton(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setFixedSize(104, 36);
    widget->setCursor(Qt::PointingHandCursor);
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter could then
    // press one of them. Here submit, cancel and retry need a deliberate click or key press on the
    // button itself.
    widget->setAutoDefault(false);
    return widget;
}

QProgressBar *feedbackProgressBar(QWidget *parent, const char *name)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setFixedSize(300, 8);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFormat(QStringLiteral("%p%"));
    return bar;
}

// Makes one fixed-height page and appends it to the stack, so the order of the calls decides the
// page's index. The page is the return value and its empty column comes back through layout, which
// the caller fills.
QWidget *feedbackStackPage(QStackedWidget *stack, const char *name, const QMargins &margins,
                           QVBoxLayout *&layout)
{
    auto *widget = new QWidget(stack);
    widget->setObjectName(QLatin1String(name));
    widget->setFixedHeight(324);
    layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    stack->addWidget(widget);
    return widget;
}

} // namespace

// Joins the lines of the comment with nothing between them: "a\nb" becomes "ab". The copy is
// needed because QString::remove changes the string it is called on, and the parameter is const.
QString feedbackUploadText(const QString &comment)
{
    QString text = comment;
    return text.remove(QLatin1Char('\n'));
}

// Reads the percent as a share of what the bar has left, not as a position on it, so a report
// never moves the bar back from where the creep brought it. At 29 a report of 50 adds 35 (71 * 50
// / 100 = 35.5, cut off) and gives 64; another 50 adds 18 and gives 82. -1 means the report is to
// be ignored.
int feedbackProgressAfterReport(int value, double percent)
{
    // NaN needs its own test, because each comparison with it is false: it would slip past both
    // range checks and reach the cast to int, which is undefined for NaN.
    if (std::isnan(percent) || percent < 0)
        return -1;
    const int remaining = 100 - value;
    // A bar already at 100 stays there whatever is reported, and a percent above 100, infinity
    // included, counts as finished.
    if (remaining <= 0 || percent >= 100)
        return 100;
    return value + static_cast<int>(std::trunc(remaining * percent / 100));
}

// Plain pointers to widgets that belong to the dialog through their Qt parents. Deleting the Form
// frees only this struct; the widgets go when the dialog's base class destroys its children. The
// pointers have no initial values, so a build method may use only what an earlier step has
// created.
struct OvFeedbackSettingsPage::Form
{
    QFrame *truewidget;
    QWidget *titleBar;
    QLabel *lb_fb_title;
    ImageButton *btn_close;
    QStackedWidget *stackedWidget;
    // Editing.
    QWidget *feedbackPage;
    QTextEdit *textEdit;
    QPushButton *btn_uplog;
    QWidget *serviceView;
    QLabel *lb_qrcode;
    QLabel *lb_qrcode_desc;
    QWidget *widget_customer;
    QLabel *lb_customer;
    QLabel *lb_customer_number;
    QLabel *lb_customer_telephone;
    QWidget *widget_web;
    QLabel *lb_web_name;
    QLabel *lb_web_link;
    // Uploading.
    QWidget *uploading;
    QLabel *log_image;
    QProgressBar *upoadProgressBar;
    QLabel *lb_upload_tip;
    QLabel *lb_upload_progress;
    QPushButton *btn_cancel;
    // Succeeded.
    QWidget *uploadSuccess;
    QLabel *log_image_1;
    QProgressBar *successProgressBar;
    QLabel *lb_success_tip;
    QLabel *lb_logid;
    QPushButton *btn_ok;
    // Failed.
    QWidget *uploadfail;
    QLabel *log_image_2;
    QLabel *lb_error_tip;
    QPushButton *btn_cancel_2;
    QPushButton *btn_reupload;

    explicit Form(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("OvFeedbackSettingsPage"));
        dialog->resize(feedbackFormWidth, feedbackFormHeight);
        auto *outer = new QVBoxLayout(dialog);
        outer->setContentsMargins(0, 0, 0, 0);
        truewidget = new QFrame(dialog);
        truewidget->setObjectName(QStringLiteral("truewidget"));
        outer->addWidget(truewidget);
        auto *column = new QVBoxLayout(truewidget);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        buildTitleBar(truewidget);
        column->addWidget(titleBar);
        stackedWidget = new QStackedWidget(truewidget);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
        stackedWidget->setMinimumSize(feedbackFormWidth, 324);
        stackedWidget->setFrameShape(QFrame::NoFrame);
        stackedWidget->setLineWidth(0);
        // The stretch gives the stack all the height the title bar leaves, so the same layout
        // serves both the tall and the short dialog.
        column->addWidget(stackedWidget, 1);
        // These calls fix the stack's indexes: editing 0, uploading 1, succeeded 2, failed 3. The
        // page constants given to setCurrentIndex must keep the same order, so a new page belongs
        // at the end or needs both places changed.
        buildFeedbackPage();
        buildUploadingPage();
        buildSuccessPage();
        buildFailurePage();
    }

    void buildTitleBar(QWidget *parent)
    {
        titleBar = new QWidget(parent);
        titleBar->setObjectName(QStringLiteral("titleBar"));
        titleBar->setFixedHeight(32);
        titleBar->setMaximumWidth(feedbackFormWidth);
        lb_fb_title = feedbackLabel(titleBar, "lb_fb_title");
        lb_fb_title->setMinimumSize(108, 25);
        lb_fb_title->setAlignment(Qt::AlignCenter);
        btn_close = new ImageButton(titleBar);
        btn_close->setObjectName(QStringLiteral("btn_close"));
        btn_close->setFixedSize(46, 32);
        btn_close->setIconSize(QSize(46, 32));
        btn_close->setUseSvg(true);
        // Keeps the keyboard focus off the close button, so tabbing moves among the controls of
        // the page instead.
        btn_close->setFocusPolicy(Qt::NoFocus);
        auto *row = new QHBoxLayout(titleBar);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        // As wide as the close button, so that the title stands in the middle.
        row->addSpacing(46);
        row->addWidget(lb_fb_title, 1);
        row->addWidget(btn_close);
    }

    void buildFeedbackPage()
    {
        feedbackPage = new QWidget(stackedWidget);
        feedbackPage->setObjectName(QStringLiteral("feedbackPage"));
        auto *layout = new QVBoxLayout(feedbackPage);
        // Without the contact section the page needs 8 + 220 + 16 + 36 + 24 = 304, which fits the
        // stack's 324; with it the dialog needs the full form height.
        layout->setContentsMargins(31, 8, 31, 24);
        layout->setSpacing(16);
        textEdit = new QTextEdit(feedbackPage);
        textEdit->setObjectName(QStringLiteral("textEdit"));
        textEdit->setFixedHeight(220);
        // Pasted text loses its formatting on the way in, so the user sees what is sent: the
        // comment is read back with toPlainText.
        textEdit->setAcceptRichText(false);
        layout->addWidget(textEdit);
        btn_uplog = feedbackButton(feedbackPage, "btn_uplog");
        layout->addWidget(btn_uplog, 0, Qt::AlignRight);
        // Must come after feedbackPage is created, since the section takes it as its parent.
        buildServiceView();
        layout->addWidget(serviceView);
        // Collects spare height at the bottom, so that the text box and the button stay at the top
        // when the contact section is hidden.
        layout->addStretch(1);
        stackedWidget->addWidget(feedbackPage);
    }

    void buildServiceView()
    {
        serviceView = new QWidget(feedbackPage);
        serviceView->setObjectName(QStringLiteral("serviceView"));
        lb_qrcode = feedbackLabel(serviceView, "lb_qrcode");
        lb_qrcode->setFixedSize(84, 84);
        // The picture is scaled to the label's 84 by 84 whatever its own size; without this a
        // larger one would be cropped.
        lb_qrcode->setScaledContents(true);
        lb_qrcode->setPixmap(QPixmap(QLatin1String(feedbackServiceQrCode)));
        lb_qrcode_desc = feedbackLabel(serviceView, "lb_qrcode_desc");
        lb_qrcode_desc->setAlignment(Qt::AlignCenter);
        auto *qrColumn = new QVBoxLayout;
        qrColumn->setSpacing(4);
        qrColumn->addWidget(lb_qrcode, 0, Qt::AlignHCenter);
        qrColumn->addWidget(lb_qrcode_desc);

        widget_customer = new QWidget(serviceView);
        widget_customer->setObjectName(QStringLiteral("widget_customer"));
        lb_customer = feedbackLabel(widget_customer, "lb_customer");
        lb_customer_number = feedbackLabel(widget_customer, "lb_customer_number");
        lb_customer_number->setText(defaultServiceVideoNumber());
        lb_customer_telephone = feedbackLabel(widget_customer, "lb_customer_telephone");
        auto *videoRow = new QHBoxLayout;
        videoRow->setSpacing(4);
        videoRow->addWidget(lb_customer);
        videoRow->addWidget(lb_customer_number);
        videoRow->addStretch(1);
        auto *customerColumn = new QVBoxLayout(widget_customer);
        customerColumn->setContentsMargins(0, 0, 0, 0);
        customerColumn->setSpacing(8);
        customerColumn->addLayout(videoRow);
        // The telephone label lies inside widget_customer, so hiding that widget hides the
        // telephone line too, whatever the label's own setting.
        customerColumn->addWidget(lb_customer_telephone);

        widget_web = new QWidget(serviceView);
        widget_web->setObjectName(QStringLiteral("widget_web"));
        lb_web_name = feedbackLabel(widget_web, "lb_web_name");
        lb_web_link = feedbackLabel(widget_web, "lb_web_link");
        lb_web_link->setText(serviceWebsite());
        auto *webRow = new QHBoxLayout(widget_web);
        webRow->setContentsMargins(0, 0, 0, 0);
        webRow->setSpacing(4);
        webRow->addWidget(lb_web_name);
        webRow->addWidget(lb_web_link);
        webRow->addStretch(1);

        auto *contacts = new QVBoxLayout;
        contacts->setSpacing(8);
        contacts->addWidget(widget_customer);
        contacts->addWidget(widget_web);
        contacts->addStretch(1);
        auto *row = new QHBoxLayout(serviceView);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(24);
        row->addLayout(qrColumn);
        row->addLayout(contacts, 1);
    }

    void buildUploadingPage()
    {
        QVBoxLayout *layout;
        // The side margins leave exactly the width of the progress bar: 448 - 2 * 74 = 300. The
        // row with the tip and the percentage therefore lines up with the ends of the bar.
        uploading = feedbackStackPage(stackedWidget, "uploading", QMargins(74, 31, 74, 48), layout);
        log_image = feedbackLabel(uploading, "log_image");
        log_image->setFixedSize(58, 74);
        upoadProgressBar = feedbackProgressBar(uploading, "upoadProgressBar");
        lb_upload_tip = feedbackLabel(uploading, "lb_upload_tip");
        lb_upload_tip->setMinimumSize(80, 20);
        lb_upload_tip->setMaximumSize(145, 20);
        lb_upload_progress = feedbackLabel(uploading, "lb_upload_progress");
        lb_upload_progress->setMinimumWidth(30);
        lb_upload_progress->setMaximumWidth(45);
        lb_upload_progress->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lb_upload_progress->setText(QStringLiteral("0%"));
        btn_cancel = feedbackButton(uploading, "btn_cancel");
        auto *tipRow = new QHBoxLayout;
        tipRow->addWidget(lb_upload_tip);
        tipRow->addStretch(1);
        tipRow->addWidget(lb_upload_progress);
        layout->addWidget(log_image, 0, Qt::AlignHCenter);
        layout->addSpacing(24);
        layout->addWidget(upoadProgressBar, 0, Qt::AlignHCenter);
        layout->addSpacing(12);
        layout->addLayout(tipRow);
        layout->addStretch(1);
        layout->addWidget(btn_cancel, 0, Qt::AlignHCenter);
    }

    void buildSuccessPage()
    {
        QVBoxLayout *layout;
        uploadSuccess = feedbackStackPage(stackedWidget, "uploadSuccess", QMargins(74, 31, 74, 48), layout);
        log_image_1 = feedbackLabel(uploadSuccess, "log_image_1");
        log_image_1->setFixedSize(58, 74);
        successProgressBar = feedbackProgressBar(uploadSuccess, "successProgressBar");
        lb_success_tip = feedbackLabel(uploadSuccess, "lb_success_tip");
        lb_success_tip->setMinimumSize(80, 20);
        lb_success_tip->setMaximumSize(150, 20);
        lb_logid = feedbackLabel(uploadSuccess, "lb_logid");
        lb_logid->setMinimumSize(155, 20);
        lb_logid->setMaximumSize(300, 20);
        lb_logid->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Lets the user mark the id with the mouse, which matters where the copy button is hidden.
        lb_logid->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lb_logid->setText(QStringLiteral("0123456789abcdef0123456789abcdef"));
        btn_ok = feedbackButton(uploadSuccess, "btn_ok");
        auto *tipRow = new QHBoxLayout;
        tipRow->setSpacing(0);
        tipRow->addWidget(lb_success_tip);
        tipRow->addStretch(1);
        tipRow->addWidget(lb_logid);
        layout->addWidget(log_image_1, 0, Qt::AlignHCenter);
        layout->addSpacing(24);
        layout->addWidget(successProgressBar, 0, Qt::AlignHCenter);
        layout->addSpacing(12);
        layout->addLayout(tipRow);
        layout->addStretch(1);
        layout->addWidget(btn_ok, 0, Qt::AlignHCenter);
    }

    void buildFailurePage()
    {
        QVBoxLayout *layout;
        // The side margins leave room for just the two buttons and the gap between them: 448 - 2 *
        // 114 = 220 = 104 + 12 + 104. A wider button needs smaller margins.
        uploadfail = feedbackStackPage(stackedWidget, "uploadfail", QMargins(114, 76, 114, 48), layout);
        log_image_2 = feedbackLabel(uploadfail, "log_image_2");
        log_image_2->setFixedSize(65, 65);
        lb_error_tip = feedbackLabel(uploadfail, "lb_error_tip");
        lb_error_tip->setMinimumSize(80, 20);
        lb_error_tip->setMaximumSize(140, 20);
        lb_error_tip->setAlignment(Qt::AlignCenter);
        btn_cancel_2 = feedbackButton(uploadfail, "btn_cancel_2");
        btn_reupload = feedbackButton(uploadfail, "btn_reupload");
        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(12);
        buttons->addWidget(btn_cancel_2);
        buttons->addWidget(btn_reupload);
        layout->addWidget(log_image_2, 0, Qt::AlignHCenter);
        layout->addSpacing(16);
        layout->addWidget(lb_error_tip, 0, Qt::AlignHCenter);
        layout->addStretch(1);
        layout->addLayout(buttons);
    }

    // Sets each text that depends on the language, at construction and again on a language change.
    // The texts are looked up in the dialog class's translation context, since Form has none of
    // its own. The phone number is passed in because its label joins a translated prefix with a
    // value that may have come from the configuration.
    void retranslate(QDialog *dialog, const QString &phoneNumber)
    {
        lb_fb_title->setText(OvFeedbackSettingsPage::tr("快速反馈"));
        dialog->setWindowTitle(lb_fb_title->text());
        btn_close->setToolTip(OvFeedbackSettingsPage::tr("关闭"));
        btn_close->setAccessibleName(btn_close->toolTip());
        textEdit->setPlaceholderText(OvFeedbackSettingsPage::tr("请输入您的宝贵意见和建议"));
        textEdit->setAccessibleName(textEdit->placeholderText());
        btn_uplog->setText(OvFeedbackSettingsPage::tr("提交"));
        lb_qrcode_desc->setText(OvFeedbackSettingsPage::tr("青禾微信服务号"));
        lb_customer->setText(OvFeedbackSettingsPage::tr("视频客服："));
        lb_customer_telephone->setText(OvFeedbackSettingsPage::tr("电话客服：") + phoneNumber);
        lb_web_name->setText(OvFeedbackSettingsPage::tr("官网网站："));
        lb_upload_tip->setText(OvFeedbackSettingsPage::tr("正在上传日志"));
        btn_cancel->setText(OvFeedbackSettingsPage::tr("取消"));
        lb_success_tip->setText(OvFeedbackSettingsPage::tr("日志上传成功"));
        btn_ok->setText(OvFeedbackSettingsPage::tr("复制日志ID"));
        lb_error_tip->setText(OvFeedbackSettingsPage::tr("日志上传失败"));
        btn_cancel_2->setText(OvFeedbackSettingsPage::tr("取消"));
        btn_reupload->setText(OvFeedbackSettingsPage::tr("重新上传"));
    }
};

OvFeedbackSettingsPage::OvFeedbackSettingsPage(QWidget *parent, OvFeedbackEngine *engine)
    : BaseFramelessDialog(parent)
    , form(new Form(this))
    , m_engine(engine)
    , progressTimer(new QTimer(this))
    , styleSheetText(QString::fromUtf8(loadStyleSheet(QLatin1String(feedbackStyleSheetPath))))
    , textEnableTimer(new QTimer(this))
    , servicePhoneNumber(serviceHotline())
{
    // The dialog takes ownership: the engine is destroyed with it, even if it had another parent
    // before. The engine must not be null, as it is used here and in the connections below without
    // a test.
    m_engine->setParent(this);
    setStyleSheet(styleSheetText);
    setTitleBar(form->titleBar);
    // The white title bar lies inside the window's border rather than painted over it.
    setFramelessAttribute(OvFL::DisableEffectTitleBar, true);
    form->btn_close->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    // textChanged has not fired for the empty box, so the button's first state must be set by
    // hand; afterwards onFeedBackTextChanged keeps it in step with the text.
    form->btn_uplog->setEnabled(false);
    form->serviceView->hide();
    // Other customers get no QR code, website line or copy button. An explicit hide lasts when the
    // parent is shown, so these widgets stay away each time their page appears.
    if (customerCode() != QLatin1String("tamaro")) {
        form->lb_qrcode->hide();
        form->lb_qrcode_desc->hide();
        form->widget_web->hide();
        form->btn_ok->hide();
    }
    form->stackedWidget->setCurrentIndex(EditingPage);
    form->retranslate(this, servicePhoneNumber);

    progressTimer->setObjectName(QStringLiteral("progressTimer"));
    progressTimer->setInterval(progressInterval);
    connect(progressTimer, &QTimer::timeout, this, &OvFeedbackSettingsPage::onProgressTimeout);
    textEnableTimer->setObjectName(QStringLiteral("textEnableTimer"));
    textEnableTimer->setSingleShot(true);
    textEnableTimer->setInterval(textEnableDelay);
    // The text box is the connection's context object, so the connection ends when the box is
    // destroyed and the lambda cannot run on it afterwards.
    connect(textEnableTimer, &QTimer::timeout, form->textEdit, [this] { form->textEdit->setEnabled(true); });

    connect(form->textEdit, &QTextEdit::textChanged, this, &OvFeedbackSettingsPage::onFeedBackTextChanged);
    connect(form->btn_uplog, &QPushButton::clicked, this, &OvFeedbackSettingsPage::onUplogClicked);
    // Retry is a plain new submit. It reads the comment from the text box again, which keeps its
    // text while the other pages are in front.
    connect(form->btn_reupload, &QPushButton::clicked, this, &OvFeedbackSettingsPage::onUplogClicked);
    connect(m_engine, &OvFeedbackEngine::uplogResult, this, &OvFeedbackSettingsPage::onUplogCallback);
    connect(m_engine, &OvFeedbackEngine::clientConfigArrived, this,
            &OvFeedbackSettingsPage::onRefreshFeatures);
    // The cast is there for the braced list: its elements must all have one type for the loop to
    // deduce it, and btn_close is an ImageButton.
    for (QPushButton *closer :
         {static_cast<QPushButton *>(form->btn_close), form->btn_cancel, form->btn_cancel_2})
        connect(closer, &QPushButton::clicked, this, &OvFeedbackSettingsPage::onCloseBtnClicked);
    connect(form->btn_ok, &QPushButton::clicked, this, &OvFeedbackSettingsPage::onCopyLogIdClicked);
    connect(m_engine, &OvFeedbackEngine::logUploadPercent, this, &OvFeedbackSettingsPage::onLogUploadPercent);
}

OvFeedbackSettingsPage::~OvFeedbackSettingsPage()
{
    // The engine is a child and outlives this body, since children are destroyed only later by the
    // base class. A progress report after the form is deleted would go through a dangling pointer,
    // so the link is cut first, and the timer, whose slot also uses the form, is stopped.
    disconnect(m_engine, &OvFeedbackEngine::logUploadPercent, this,
               &OvFeedbackSettingsPage::onLogUploadPercent);
    progressTimer->stop();
    delete form;
}

void OvFeedbackSettingsPage::onFeedBackTextChanged()
{
    // The text is not trimmed, so a single space is enough to enable the button.
    form->btn_uplog->setEnabled(!form->textEdit->toPlainText().isEmpty());
}

// The height the editing page needs: 534 with the contact section, 356 without. isHidden reports
// whether the section itself was hidden, which holds even while the dialog is closed; isVisible
// would be false then in either case.
int OvFeedbackSettingsPage::formHeight() const
{
    return form->serviceView->isHidden() ? feedbackUploadingHeight : feedbackFormHeight;
}

void OvFeedbackSettingsPage::onUplogClicked()
{
    logMessage("UI", 3, "%s Enter", "OvFeedbackSettingsPage::onUplogClicked");
    // Set before the engine is called, because onUplogCallback drops a result that arrives while
    // this is false.
    uploading = true;
    // A cancelled upload's mark must not hide the failure of this one.
    cancelled = false;
    const QString text = feedbackUploadText(form->textEdit->toPlainText());
    form->textEdit->setEnabled(false);
    // The UTF-8 bytes are a temporary that lives only until this call returns, so an engine may
    // not keep a pointer into them.
    m_engine->logUpload(text.toUtf8());
    // Only a dialog that shrinks is placed again; one that keeps its height stays where the user saw it.
    if (height() != feedbackUploadingHeight) {
        setFixedHeight(feedbackUploadingHeight);
        moveToScreenCenter();
    }
    // Reports are reckoned from the bar's current value, so it has to start at 0 again. Left at
    // 100 by an earlier success, the bar would stay full for the whole new upload.
    setProgress(0);
    form->stackedWidget->setCurrentIndex(UploadingPage);
    startProgressTimer();
}

void OvFeedbackSettingsPage::onUplogCallback(bool isSuccess, const QString &id)
{
    // Lets one result through for each submit: the first clears the flag, and a repeated one, or
    // one that comes after a cancel, changes nothing.
    if (!uploading)
        return;
    uploading = false;
    if (isSuccess) {
        // A finished upload's bar no longer creeps.
        progressTimer->stop();
        progressStopped = true;
        setProgress(100);
        form->successProgressBar->setValue(100);
        form->stackedWidget->setCurrentIndex(SucceededPage);
        form->lb_logid->setText(id);
    } else {
        // An empty label is what onCopyLogIdClicked takes as "no id", so an id from an earlier
        // success cannot be copied after a failure.
        form->lb_logid->clear();
        if (!cancelled) {
            progressTimer->stop();
            form->stackedWidget->setCurrentIndex(FailedPage);
        }
    }
    // After success and failure alike, the text box that submit disabled is enabled again once the
    // delay has passed, while a result page is in front of it.
    textEnableTimer->start();
}

void OvFeedbackSettingsPage::onRefreshFeatures() {}

// Serves the title bar's close button and both cancel buttons. Only on the uploading page is there
// something to end first; on the other pages it just closes the dialog and tells the listeners.
void OvFeedbackSettingsPage::onCloseBtnClicked()
{
    if (form->stackedWidget->currentIndex() == UploadingPage) {
        cancelled = true;
        // A result that still comes belongs to nobody now.
        uploading = false;
        // Comes after the flag is cleared, so a failure that the engine reports from within this
        // very call is already ignored.
        m_engine->cancelLogUpload();
        // Shown again, the dialog offers the comment for another submit.
        progressTimer->stop();
        form->stackedWidget->setCurrentIndex(EditingPage);
        // Undoes the uploading height that submit fixed, so the editing page has its own height
        // when the dialog is shown again.
        setFixedHeight(formHeight());
    }
    close();
    emit sigCloseAction();
}

void OvFeedbackSettingsPage::onCopyLogIdClicked()
{
    // The label is the only store of the id here, so what is copied is exactly what the page
    // shows.
    const QString id = form->lb_logid->text();
    if (id.isEmpty())
        return;
    QApplication::clipboard()->setText(id);
    OvToast::instance()->showToast(this, tr("复制日志ID成功"));
}

// Does not check whether an upload is running: it relies on the engine to pass on only the reports
// of the log upload, as OvFeedbackAdaptor does.
void OvFeedbackSettingsPage::onLogUploadPercent(double percent)
{
    const int value = feedbackProgressAfterReport(form->upoadProgressBar->value(), percent);
    if (value < 0)
        return;
    // Reached only for a usable report, so NaN or a negative percent leaves the creep running. A
    // report of 0 does end it, though the bar stays put. After five ticks the bar is at 11; a
    // report of 10 then adds 8 (89 * 10 / 100 = 8.9, cut off) and shows 19.
    progressTimer->stop();
    progressStopped = true;
    setProgress(value);
}

// Changes only what the map names; a setting that is absent keeps its present state, and unknown
// keys are passed over.
void OvFeedbackSettingsPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        const QString &value = it.value();
        // Only the exact lower-case word switches a section on; "True", "1" or an empty value
        // switches it off.
        const bool on = value == QLatin1String("true");
        if (it.key() == QLatin1String("showServiceVideo")) {
            // Two conditions must hold: the server's switch and the cached setting, which counts
            // as on when the cache has no value for it.
            form->widget_customer->setVisible(
                on && OvCache::instance()->getBool(cacheKeyUiConfigFeedback288(), true));
        } else if (it.key() == QLatin1String("showServicePhone")) {
            form->lb_customer_telephone->setVisible(on);
        } else if (it.key() == QLatin1String("servicePhoneNumber")) {
            // Kept as well as shown, because retranslate builds the label anew on a language
            // change and would otherwise bring back the earlier number.
            servicePhoneNumber = value;
            form->lb_customer_telephone->setText(tr("电话客服：") + value);
        } else if (it.key() == QLatin1String("serviceVideoNumber")) {
            // The server's text is shown, never read as markup.
            const QString number = value.isEmpty() ? defaultServiceVideoNumber() : value;
            form->lb_web_link->setText(
                QStringLiteral("<a href=\"%1\" style=\"text-decoration: none; color: %2;\">%3</a>")
                    .arg(serviceWebsite().toHtmlEscaped(),
                         OvThemeConfig::instance()->colorName(QStringLiteral("B1")), number.toHtmlEscaped()));
        }
    }
}

void OvFeedbackSettingsPage::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    // Sets the text loaded at construction once more at each show, so the style is applied afresh
    // without reading the resource again.
    setStyleSheet(styleSheetText);
}

void OvFeedbackSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        form->retranslate(this, servicePhoneNumber);
    BaseFramelessDialog::changeEvent(event);
}

void OvFeedbackSettingsPage::setProgress(int value)
{
    form->upoadProgressBar->setValue(value);
    // The number is read back from the bar, not taken from the argument: QProgressBar ignores a
    // value outside its range, and this way the text and the bar still agree.
    form->lb_upload_progress->setText(QLatin1Char(' ') + QString::number(form->upoadProgressBar->value()) +
                                      QLatin1Char('%'));
}

// Starts the creep from its first step. Called after the bar is set to 0, so that progressValue,
// which counts only the timer's own steps, and the bar begin level.
void OvFeedbackSettingsPage::startProgressTimer()
{
    progressStopped = false;
    progressSteps = feedbackProgressSteps;
    stepIndex = 0;
    progressValue = 0;
    progressTimer->start();
}

void OvFeedbackSettingsPage::onProgressTimeout()
{
    // Each tick adds one step: the bar shows 1, 3, 4, 8, 11 and so on up to 29. The tick after the
    // last step finds the list used up and stops the timer. The flag is tested too because
    // progressValue knows nothing of the engine's reports: a tick after one would pull the bar
    // back to the creep's lower value.
    if (!progressStopped && stepIndex < progressSteps.size()) {
        progressValue += progressSteps.at(stepIndex);
        ++stepIndex;
        setProgress(progressValue);
        return;
    }
    progressTimer->stop();
    progressStopped = true;
}
