/*
 * Shows the course of a network test on three stacked pages: progress, result and error. The test
 * itself runs elsewhere: startTest opens the progress page and starts the timers for the
 * percentage, the spinner and the longest wait, and the caller then reports through showResult or
 * showError. If neither comes in time, the answer timer brings up the error page. Both outcomes
 * stop the timers before they switch the page. The buttons end the dialog with a result code, from
 * which the caller learns whether to test again or show details.
 */
#include "nettestdialog.h"

#include <imagebutton.h>
#include <namedwidget.h>
#include <ovnettestdialog.h>
#include <ovnettestrules.h>
#include <ovthemeconfig.h>
#include <uidelay.h>

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char netTestStyleSheet[] = ":/stylesheet/style_nettest.qss";
constexpr char testingImagePath[] = ":/res/RouteLInes/networktest_testing@2x@3x.png";
constexpr char netTestCloseIcon[] = ":/res/Bar/ic_btn_close_white.svg";
constexpr int progressPeriodMs = 1000;
// At 15 ms a step the spinner is redrawn up to about 66 times a second; advanceSpinnerAngle
// decides how far each step turns it.
constexpr int rotationPeriodMs = 15;
// These are indexes into the stacked widget, so they must follow the order in which the Form
// constructor builds the pages.
enum Page { ProgressPage = 0, ResultPage = 1, ErrorPage = 2 };

QLabel *rowLabel(QWidget *parent, const char *name)
{
    auto *label = namedWidget<QLabel>(parent, name);
    label->setFixedHeight(20);
    return label;
}
} // namespace

// Holds plain pointers to widgets that live in the dialog's widget tree, so deleting the form
// destroys none of them.
struct NetTestDialog::Form
{
    QWidget *trueWidget;
    QWidget *title;
    QLabel *titleLabel;
    ImageButton *closeButton;
    QStackedWidget *stackedWidget;
    QLabel *labelHint;
    QLabel *labelProgress;
    QLabel *label;
    QLabel *lb_line;
    QLabel *lb_net_test;
    QLabel *labelImageDown;
    QLabel *labelTextDown;
    QLabel *labelDownResult;
    QLabel *labelImageUp;
    QLabel *labelTextUp;
    QLabel *labelUpResult;
    QPushButton *generalNetTestButton0;
    QPushButton *generalNetTestButton1;
    QLabel *lb_error;
    QPushButton *btn_ReTest;

    explicit Form(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("NetTestDialog"));
        dialog->setFixedSize(460, 323);
        auto *outer = new QHBoxLayout(dialog);
        outer->setObjectName(QStringLiteral("horizontalLayout_10"));
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        trueWidget = namedWidget<QWidget>(dialog, "trueWidget");
        // The dialog window is translucent, so a backdrop has to be painted by this inner widget;
        // the attribute lets the style sheet do that.
        trueWidget->setAttribute(Qt::WA_StyledBackground);
        outer->addWidget(trueWidget);
        auto *column = new QVBoxLayout(trueWidget);
        column->setObjectName(QStringLiteral("verticalLayout"));
        column->setSpacing(0);
        column->setContentsMargins(0, 0, 0, 0);

        title = namedWidget<QWidget>(trueWidget, "title");
        title->setAttribute(Qt::WA_StyledBackground);
        title->setFixedHeight(30);
        auto *titleRow = new QHBoxLayout(title);
        titleRow->setSpacing(0);
        titleRow->setContentsMargins(7, 0, 0, 0);
        titleLabel = namedWidget<QLabel>(title, "titleLabel");
        closeButton = namedWidget<ImageButton>(title, "closeButton");
        closeButton->setFixedSize(25, 25);
        closeButton->setFocusPolicy(Qt::NoFocus);
        closeButton->setUseSvg(true);
        closeButton->setIconSize(QSize(12, 12));
        closeButton->setIcon(QLatin1String(netTestCloseIcon), false);
        titleRow->addWidget(titleLabel);
        titleRow->addStretch();
        titleRow->addWidget(closeButton);
        column->addWidget(title);

        stackedWidget = namedWidget<QStackedWidget>(trueWidget, "stackedWidget");
        column->addWidget(stackedWidget, 1);
        buildProgressPage();
        buildResultPage();
        buildErrorPage();
    }

    void buildProgressPage()
    {
        auto *page = namedWidget<QWidget>(stackedWidget, "page");
        auto *layout = new QVBoxLayout(page);
        layout->setObjectName(QStringLiteral("verticalLayout_2"));
        auto *row = new QHBoxLayout;
        row->setObjectName(QStringLiteral("horizontalLayout_2"));
        row->setSpacing(0);
        labelHint = rowLabel(page, "labelHint");
        labelProgress = rowLabel(page, "labelProgress");
        label = rowLabel(page, "label");
        lb_line = rowLabel(page, "lb_line");
        row->addStretch();
        for (QLabel *part : {labelHint, labelProgress})
            row->addWidget(part);
        row->addSpacing(24);
        for (QLabel *part : {label, lb_line})
            row->addWidget(part);
        row->addStretch();
        // Stretch 1 here against 5 for the spinner's holder gives the text row about a sixth of
        // the height the two share.
        layout->addLayout(row, 1);
        auto *holder = namedWidget<QWidget>(page, "widget");
        auto *centre = new QHBoxLayout(holder);
        centre->setObjectName(QStringLiteral("horizontalLayout_6"));
        lb_net_test = namedWidget<QLabel>(holder, "lb_net_test");
        lb_net_test->setFixedSize(127, 127);
        lb_net_test->setScaledContents(true);
        centre->addStretch();
        centre->addWidget(lb_net_test);
        centre->addStretch();
        layout->addWidget(holder, 5);
        stackedWidget->addWidget(page);
    }

    void buildResultPage()
    {
        auto *page = namedWidget<QWidget>(stackedWidget, "page_2");
        auto *layout = new QVBoxLayout(page);
        layout->setObjectName(QStringLiteral("verticalLayout_5"));
        layout->setSpacing(50);
        layout->setContentsMargins(0, 30, 0, 24);
        auto *grades = new QHBoxLayout;
        grades->setObjectName(QStringLiteral("horizontalLayout_7"));
        grades->setSpacing(83);
        grades->setContentsMargins(70, 0, 70, 0);
        // The label pointers are taken by reference so that each call fills in the form's own
        // fields. Receive is added first and so stands left of send in a left-to-right layout.
        // Margins of 70 px on both sides, a gap of 83 px and two 98 px pictures need at least 140
        // + 83 + 196 = 419 of the dialog's 460 px.
        auto addColumn = [page, grades](QLabel *&image, QLabel *&text, QLabel *&value, const char *imageName,
                                        const char *textName, const char *valueName) {
            auto *direction = new QVBoxLayout;
            direction->setSpacing(8);
            image = namedWidget<QLabel>(page, imageName);
            image->setFixedSize(98, 98);
            image->setScaledContents(true);
            image->setAlignment(Qt::AlignCenter);
            direction->addWidget(image, 0, Qt::AlignHCenter);
            auto *line = new QHBoxLayout;
            text = rowLabel(page, textName);
            value = rowLabel(page, valueName);
            line->addStretch();
            line->addWidget(text);
            line->addWidget(value);
            line->addStretch();
            direction->addLayout(line);
            grades->addLayout(direction);
        };
        addColumn(labelImageDown, labelTextDown, labelDownResult, "labelImageDown", "labelTextDown",
                  "labelDownResult");
        addColumn(labelImageUp, labelTextUp, labelUpResult, "labelImageUp", "labelTextUp", "labelUpResult");
        layout->addLayout(grades);
        auto *buttons = new QHBoxLayout;
        buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
        buttons->setSpacing(12);
        buttons->setContentsMargins(0, 0, 15, 0);
        buttons->addStretch();
        generalNetTestButton0 = namedWidget<QPushButton>(page, "generalNetTestButton0");
        generalNetTestButton1 = namedWidget<QPushButton>(page, "generalNetTestButton1");
        for (QPushButton *button : {generalNetTestButton0, generalNetTestButton1}) {
            button->setFixedSize(95, 35);
            button->setFocusPolicy(Qt::NoFocus);
            buttons->addWidget(button);
        }
        layout->addLayout(buttons);
        stackedWidget->addWidget(page);
    }

    void buildErrorPage()
    {
        auto *page = namedWidget<QWidget>(stackedWidget, "page_3");
        auto *layout = new QVBoxLayout(page);
        layout->setObjectName(QStringLiteral("verticalLayout_9"));
        layout->setSpacing(50);
        layout->setContentsMargins(0, 30, 0, 24);
        lb_error = namedWidget<QLabel>(page, "lb_error");
        lb_error->setAlignment(Qt::AlignCenter);
        lb_error->setWordWrap(true);
        layout->addStretch();
        layout->addWidget(lb_error);
        auto *row = new QHBoxLayout;
        row->setObjectName(QStringLiteral("horizontalLayout_9"));
        row->setContentsMargins(0, 0, 15, 0);
        row->addStretch();
        btn_ReTest = namedWidget<QPushButton>(page, "btn_ReTest");
        btn_ReTest->setFixedSize(90, 35);
        row->addWidget(btn_ReTest);
        layout->addLayout(row);
        stackedWidget->addWidget(page);
    }

    // Besides the fixed texts this puts the labels that depend on a run back to their starting
    // state: progress 0, the default route and no grades. startTest and showResult therefore have
    // to write their values after it.
    void retranslateUi() const
    {
        titleLabel->setText(NetTestDialog::tr("网络测试"));
        labelHint->setText(NetTestDialog::tr("正在测试你的网络  "));
        labelProgress->setText(QStringLiteral("0"));
        label->setText(NetTestDialog::tr("当前线路"));
        lb_line->setText(NetTestDialog::tr("系统默认"));
        labelTextDown->setText(NetTestDialog::tr("网络接收:"));
        labelTextUp->setText(NetTestDialog::tr("网络发送:"));
        generalNetTestButton0->setText(NetTestDialog::tr("查看详情"));
        generalNetTestButton1->setText(NetTestDialog::tr("重新测试"));
        lb_error->setText(NetTestDialog::tr("无法链接到服务器，请联系您的IT管理员"));
        btn_ReTest->setText(NetTestDialog::tr("重新测试"));
        for (QLabel *cleared : {labelImageDown, labelImageUp, labelDownResult, labelUpResult})
            cleared->clear();
    }
};

NetTestDialog::NetTestDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , form(new Form(this))
    , progressTimer(new QTimer(this))
    , rotationTimer(new QTimer(this))
    , answerTimer(new QTimer(this))
    , testingImage(QLatin1String(testingImagePath))
{
    form->retranslateUi();
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setWindowTitle(tr("网络测试"));
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QLatin1String(netTestStyleSheet))));
    setAttribute(Qt::WA_TranslucentBackground);
    setTitleBar(form->title);
    setDimParent(true);
    progressTimer->setObjectName(QStringLiteral("progressTimer"));
    rotationTimer->setObjectName(QStringLiteral("rotationTimer"));
    answerTimer->setObjectName(QStringLiteral("answerTimer"));
    answerTimer->setSingleShot(true);
    connect(rotationTimer, &QTimer::timeout, this, &NetTestDialog::rotateSpinner);
    connect(progressTimer, &QTimer::timeout, this, &NetTestDialog::onTimeout);
    connect(answerTimer, &QTimer::timeout, this, [this] {
        // A timeout that is delivered once a result or an error is on display must not replace
        // that page.
        if (form->stackedWidget->currentIndex() == ProgressPage)
            showError();
    });
    connect(form->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(form->generalNetTestButton1, &QPushButton::clicked, this, &NetTestDialog::onCloseReturn1);
    connect(form->btn_ReTest, &QPushButton::clicked, this, &NetTestDialog::onCloseReturn1);
    connect(form->generalNetTestButton0, &QPushButton::clicked, this, &NetTestDialog::onCloseReturn2);
    // The error page is what the dialog shows until startTest is called; no timer runs before
    // then.
    form->stackedWidget->setCurrentIndex(ErrorPage);
}

NetTestDialog::~NetTestDialog()
{
    delete form;
}

// Can be called again on the same dialog: the count returns to 0, and start() sets a running timer
// back to its full interval. The route is written after a separate caption label, so a route named
// A appears there as ": A".
void NetTestDialog::startTest(const QString &route)
{
    form->lb_line->setText(QStringLiteral(": ") + route);
    form->stackedWidget->setCurrentIndex(ProgressPage);
    seconds = 0;
    form->labelProgress->setText(QStringLiteral("0"));
    progressTimer->start(progressPeriodMs);
    rotationTimer->start(rotationPeriodMs);
    answerTimer->start(uiDelayMs(answerTimeoutMs));
}

// Stopping the timers first keeps a late answer timeout from replacing the grades. The flag passed
// to gradePicture selects the receive picture with true and the send picture with false.
void NetTestDialog::showResult(int receiveGrade, int sendGrade)
{
    stopTimers();
    form->stackedWidget->setCurrentIndex(ResultPage);
    form->labelImageDown->setPixmap(QPixmap(OvNetTestRules::gradePicture(receiveGrade, true)));
    form->labelDownResult->setText(OvNetTestDialog::levelText(receiveGrade));
    form->labelImageUp->setPixmap(QPixmap(OvNetTestRules::gradePicture(sendGrade, false)));
    form->labelUpResult->setText(OvNetTestDialog::levelText(sendGrade));
}

void NetTestDialog::showError()
{
    // A failed test is over: nothing may keep ticking behind the error page.
    stopTimers();
    form->stackedWidget->setCurrentIndex(ErrorPage);
}

// The count is raised before it is used, so the first tick, one second after the start, shows the
// percentage for 1. Until then the label keeps the 0 written by startTest.
void NetTestDialog::onTimeout()
{
    ++seconds;
    form->labelProgress->setText(QString::number(OvNetTestRules::progressPercent(seconds)) +
                                 QLatin1Char('%'));
}

void NetTestDialog::rotateSpinner()
{
    // The angle moves on even if the picture could not be loaded; in that case nothing is drawn.
    const int angle = OvNetTestRules::advanceSpinnerAngle();
    if (testingImage.isNull())
        return;
    // Each frame is drawn from the unturned original, so the losses of smoothing do not add up. A
    // new pixmap has undefined content, hence the transparent fill.
    QPixmap turned(testingImage.size());
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    const QPoint centre(testingImage.width() / 2, testingImage.height() / 2);
    // Turns the picture about its centre instead of its top left corner; the calls apply to a
    // point in reverse order. In a 100 by 100 picture turned by 90 degrees, the point (100, 50)
    // becomes (50, 0) relative to the centre, rotates to (0, 50) and lands at (50, 100), so the
    // right edge moves to the bottom.
    painter.translate(centre);
    painter.rotate(angle);
    painter.translate(-centre);
    painter.drawPixmap(QRect(0, 0, testingImage.width(), testingImage.width()), testingImage);
    // Painting has to end before the pixmap is handed to the label, which shares its data.
    painter.end();
    form->lb_net_test->setPixmap(turned);
}

// Code 1 asks the caller for another test and comes from the retest buttons of both the result and
// the error page. Those pages are shown with the timers stopped, so nothing needs stopping here.
void NetTestDialog::onCloseReturn1()
{
    done(1);
}

// Code 2 asks for the details and must stay distinct from the 1 of a retest.
void NetTestDialog::onCloseReturn2()
{
    done(2);
}

// Stopping an idle timer has no effect, so this may be called in any state, also before the first
// test.
void NetTestDialog::stopTimers()
{
    progressTimer->stop();
    rotationTimer->stop();
    answerTimer->stop();
}

// The event is accepted after the base class has handled it, so the close goes through whatever
// the base decided. The timers stop first, which keeps a closed dialog from switching to the error
// page later.
void NetTestDialog::closeEvent(QCloseEvent *event)
{
    stopTimers();
    BaseFramelessDialog::closeEvent(event);
    event->accept();
}

void NetTestDialog::changeEvent(QEvent *event)
{
    // The window title is set apart from the form's texts because the title bar inside the dialog
    // has a label of its own.
    if (event->type() == QEvent::LanguageChange) {
        form->retranslateUi();
        setWindowTitle(tr("网络测试"));
    }
    BaseFramelessDialog::changeEvent(event);
}
