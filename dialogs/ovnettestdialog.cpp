/*
 * Runs the network test's dialog as three stacked pages: index 0 while a test runs, 1 for the
 * result, 2 for a failure. The caller moves it along: startTest() shows page 0 and starts both
 * timers, then showResult() or showError() stops them and switches the page. The dialog measures
 * nothing itself, since its percentage comes from counted ticks and the quality levels are passed
 * in. Its buttons end it with a result code from which the caller decides whether to test again or
 * show the details. Grading and percentage rules come from OvNetTestRules, while the translated
 * texts stay here.
 */
#include "ovnettestdialog.h"

#include "namedwidget.h"
#include "ovnettestrules.h"

#include <imagebutton.h>
#include <ovthemeconfig.h>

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
constexpr char netTestStyleSheet[] = ":/stylesheet/newSettings/style_new_nettest.qss";
constexpr char spinnerPath[] = ":/res/RouteLInes/networktest_testing@2x@3x.png";
// One tick a second makes tickCount roughly the number of seconds since startTest().
constexpr int progressPeriodMs = 1000;
// 15 ms gives about 67 redraws a second, so rotateSpinner() must stay cheap.
constexpr int spinnerPeriodMs = 15;
} // namespace

int OvNetTestDialog::progressPercent(int tick)
{
    return OvNetTestRules::progressPercent(tick);
}

// The texts are looked up with tr() at each call, so they follow the language in force when the
// result is shown. A label already filled keeps its old text, which is why changeEvent() clears
// the value labels.
QString OvNetTestDialog::levelText(int level)
{
    switch (OvNetTestRules::gradeIndex(level)) {
    case 0:
        return tr("非常好");
    case 1:
        return tr("较好");
    case 2:
        return tr("一般");
    case 3:
        return tr("较弱");
    default:
        return tr("很弱");
    }
}

QString OvNetTestDialog::levelPicture(int level, bool receive)
{
    return OvNetTestRules::gradePicture(level, receive);
}

OvNetTestDialog::OvNetTestDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , spinner(QLatin1String(spinnerPath))
    , progressTimer(new QTimer(this))
    , spinnerTimer(new QTimer(this))
{
    // The form comes first: the calls below use its labels and buttons, and findChild() looks for
    // the "title" widget it creates.
    buildForm();
    progressTimer->setObjectName(QStringLiteral("progressTimer"));
    spinnerTimer->setObjectName(QStringLiteral("spinnerTimer"));
    connect(spinnerTimer, &QTimer::timeout, this, &OvNetTestDialog::rotateSpinner);

    setWindowFlags(windowFlags() | Qt::SubWindow);
    setWindowTitle(tr("网络测试"));
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QLatin1String(netTestStyleSheet))));
    setAttribute(Qt::WA_TranslucentBackground);
    setFramelessAttribute(OvFL::DisableEffectTitleBar);
    setTitleBar(findChild<QWidget *>(QStringLiteral("title")));
    setDimParent(false);
    closeButton->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    lb_net_test->setScaledContents(true);

    const OvThemeConfig *theme = OvThemeConfig::instance();
    // The ids in this sheet are the buttons' object names, so renaming a button in buildForm()
    // silently loses its style. %1 is the theme colour for hover and %2 the one for pressed.
    const QString buttons =
        QStringLiteral(
            "#btn_ReTest,#generalNetTestButton1,#generalNetTestButton0    {    background: #FFFFFF;        "
            "border-radius: 4px 4px 4px 4px;    border: 1px solid #33141E31;        font-weight: 400;        "
            "font-size: 14px;    color: #141E31;    }#btn_ReTest:hover,#generalNetTestButton1:hover,"
            "#generalNetTestButton0:hover    {    border: 1px solid %1;    color: %1;    "
            "}#btn_ReTest:pressed,"
            "#generalNetTestButton1:pressed,#generalNetTestButton0:pressed    {    border: 1px solid %2;    "
            "color: %2;    }")
            .arg(theme->colorName(QStringLiteral("B1")), theme->colorName(QStringLiteral("B2")));
    for (QPushButton *button : {btn_ReTest, generalNetTestButton1, generalNetTestButton0})
        button->setStyleSheet(buttons);

    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // The button numbers and the result codes run crosswise: generalNetTestButton1 and the failure
    // page's btn_ReTest both end with TestAgain (1), while generalNetTestButton0 ends with
    // ShowDetails (2).
    connect(generalNetTestButton1, &QPushButton::clicked, this, &OvNetTestDialog::onCloseReturn1);
    connect(btn_ReTest, &QPushButton::clicked, this, &OvNetTestDialog::onCloseReturn1);
    connect(generalNetTestButton0, &QPushButton::clicked, this, &OvNetTestDialog::onCloseReturn2);
    connect(progressTimer, &QTimer::timeout, this, &OvNetTestDialog::onTimeout);
}

OvNetTestDialog::~OvNetTestDialog() = default;

void OvNetTestDialog::buildForm()
{
    setObjectName(QStringLiteral("OvNetTestDialog"));
    setFixedSize(460, 323);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The window itself is translucent, so this styled widget has to paint the visible background.
    auto *body = namedWidget<QWidget>(this, "widget");
    body->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(body);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *title = namedWidget<QWidget>(body, "title");
    title->setAttribute(Qt::WA_StyledBackground);
    title->setFixedHeight(32);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(16, 0, 0, 0);
    titleLabel = namedWidget<QLabel>(title, "titleLabel");
    closeButton = ImageButton::titleButton(title, "closeButton", tr("关闭"));
    titleRow->addWidget(titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(closeButton);
    column->addWidget(title);

    // Pages are addressed by index, in the order of the addWidget() calls below. startTest(),
    // showResult() and showError() rely on 0, 1 and 2, so a page inserted in between shifts their
    // targets.
    stackedWidget = namedWidget<QStackedWidget>(body, "stackedWidget");
    column->addWidget(stackedWidget, 1);

    auto *testing = namedWidget<QWidget>(stackedWidget, "page");
    auto *testingColumn = new QVBoxLayout(testing);
    testingColumn->setContentsMargins(24, 24, 24, 24);
    testingColumn->setSpacing(12);
    lb_net_test = namedWidget<QLabel>(testing, "lb_net_test");
    lb_net_test->setFixedSize(127, 127);
    testingColumn->addWidget(lb_net_test, 0, Qt::AlignHCenter);
    auto *hintRow = new QHBoxLayout;
    hintRow->addStretch();
    labelHint = namedWidget<QLabel>(testing, "labelHint");
    labelProgress = namedWidget<QLabel>(testing, "labelProgress");
    hintRow->addWidget(labelHint);
    hintRow->addWidget(labelProgress);
    hintRow->addStretch();
    testingColumn->addLayout(hintRow);
    auto *routeRow = new QHBoxLayout;
    routeRow->addStretch();
    label = namedWidget<QLabel>(testing, "label");
    lb_line = namedWidget<QLabel>(testing, "lb_line");
    routeRow->addWidget(label);
    routeRow->addWidget(lb_line);
    routeRow->addStretch();
    testingColumn->addLayout(routeRow);
    testingColumn->addStretch();
    stackedWidget->addWidget(testing);

    auto *result = namedWidget<QWidget>(stackedWidget, "page_2");
    auto *resultColumn = new QVBoxLayout(result);
    resultColumn->setContentsMargins(24, 28, 24, 24);
    resultColumn->setSpacing(20);
    auto *levels = new QHBoxLayout;
    levels->setSpacing(40);
    levels->addStretch();
    // Builds one picture with its caption and value beneath. The label pointers are taken by
    // reference because the lambda fills the dialog's members; it runs once for receiving and once
    // for sending, which keeps both blocks the same size.
    auto addLevel = [result, levels](QLabel *&image, QLabel *&text, QLabel *&value, const char *imageName,
                                     const char *textName, const char *valueName) {
        auto *block = new QVBoxLayout;
        block->setSpacing(10);
        image = namedWidget<QLabel>(result, imageName);
        image->setFixedSize(98, 98);
        image->setAlignment(Qt::AlignCenter);
        image->setScaledContents(true);
        block->addWidget(image, 0, Qt::AlignHCenter);
        auto *line = new QHBoxLayout;
        line->setSpacing(4);
        text = namedWidget<QLabel>(result, textName);
        value = namedWidget<QLabel>(result, valueName);
        line->addStretch();
        line->addWidget(text);
        line->addWidget(value);
        line->addStretch();
        block->addLayout(line);
        levels->addLayout(block);
    };
    addLevel(labelImageDown, labelTextDown, labelDownResult, "labelImageDown", "labelTextDown",
             "labelDownResult");
    addLevel(labelImageUp, labelTextUp, labelUpResult, "labelImageUp", "labelTextUp", "labelUpResult");
    levels->addStretch();
    resultColumn->addLayout(levels);
    resultColumn->addStretch();
    auto *resultButtons = new QHBoxLayout;
    resultButtons->setSpacing(16);
    generalNetTestButton0 = namedWidget<QPushButton>(result, "generalNetTestButton0");
    generalNetTestButton1 = namedWidget<QPushButton>(result, "generalNetTestButton1");
    resultButtons->addStretch();
    for (QPushButton *button : {generalNetTestButton0, generalNetTestButton1}) {
        button->setFixedSize(95, 35);
        button->setCursor(Qt::PointingHandCursor);
        resultButtons->addWidget(button);
    }
    resultButtons->addStretch();
    resultColumn->addLayout(resultButtons);
    stackedWidget->addWidget(result);

    auto *failure = namedWidget<QWidget>(stackedWidget, "page_3");
    auto *failureColumn = new QVBoxLayout(failure);
    failureColumn->setContentsMargins(24, 24, 24, 32);
    failureColumn->addStretch();
    lb_error = namedWidget<QLabel>(failure, "lb_error");
    lb_error->setAlignment(Qt::AlignCenter);
    lb_error->setWordWrap(true);
    failureColumn->addWidget(lb_error);
    failureColumn->addStretch();
    btn_ReTest = namedWidget<QPushButton>(failure, "btn_ReTest");
    btn_ReTest->setFixedSize(90, 35);
    btn_ReTest->setCursor(Qt::PointingHandCursor);
    failureColumn->addWidget(btn_ReTest, 0, Qt::AlignHCenter);
    stackedWidget->addWidget(failure);

    // The dialog starts on the result page, with pictures and values still empty, until
    // startTest() switches to the testing page.
    stackedWidget->setCurrentIndex(1);
    // Has to follow the creation of every label and button, since it sets their texts through the
    // member pointers.
    retranslateUi();
}

void OvNetTestDialog::retranslateUi()
{
    titleLabel->setText(tr("网络测试"));
    closeButton->setToolTip(tr("关闭"));
    closeButton->setAccessibleName(tr("关闭"));
    labelHint->setText(tr("正在测试你的网络  "));
    labelProgress->setText(QStringLiteral("0"));
    label->setText(tr("当前线路"));
    lb_line->setText(tr("系统默认"));
    labelTextDown->setText(tr("网络接收:"));
    labelTextUp->setText(tr("网络发送:"));
    generalNetTestButton0->setText(tr("查看详情"));
    generalNetTestButton1->setText(tr("重新测试"));
    lb_error->setText(tr("无法链接到服务器，请联系您的IT管理员"));
    btn_ReTest->setText(tr("重新测试"));
}

// Can be called again for a repeated test: the count goes back to 0 and QTimer::start() restarts a
// timer that is already running. The route follows the caption in the neighbouring label, so the
// colon is added here.
void OvNetTestDialog::startTest(const QString &route)
{
    lb_line->setText(QStringLiteral(": ") + route);
    stackedWidget->setCurrentIndex(0);
    tickCount = 0;
    labelProgress->setText(QStringLiteral("0"));
    progressTimer->start(progressPeriodMs);
    spinnerTimer->start(spinnerPeriodMs);
}

// The timers stop before the page changes, so no further tick updates the hidden testing page.
void OvNetTestDialog::showResult(int receiveLevel, int sendLevel)
{
    stopTimers();
    stackedWidget->setCurrentIndex(1);
    setQualityLevels(receiveLevel, sendLevel);
}

// The message is the fixed text set in retranslateUi(); no reason for the failure is passed in.
void OvNetTestDialog::showError()
{
    stopTimers();
    stackedWidget->setCurrentIndex(2);
}

void OvNetTestDialog::setQualityLevels(int receiveLevel, int sendLevel)
{
    labelImageDown->setPixmap(QPixmap(levelPicture(receiveLevel, true)));
    labelImageUp->setPixmap(QPixmap(levelPicture(sendLevel, false)));
    labelDownResult->setText(levelText(receiveLevel));
    labelUpResult->setText(levelText(sendLevel));
}

// The count goes up before it is shown, so the first tick, one second after the start, shows the
// percentage for 1. Until then the label holds the plain "0" from startTest(). Ticks alone never
// finish the test; only showResult() or showError() does.
void OvNetTestDialog::onTimeout()
{
    ++tickCount;
    labelProgress->setText(QString::number(progressPercent(tickCount)) + QLatin1Char('%'));
}

void OvNetTestDialog::rotateSpinner()
{
    // The angle is not kept in this dialog, so startTest() does not reset it and the picture turns
    // on from where it last stood.
    const int angle = OvNetTestRules::advanceSpinnerAngle();
    // The picture is null if its resource could not be loaded; the label is then left as it is.
    if (spinner.isNull())
        return;
    // Each frame is drawn from the untouched original. Turning the previous frame again would add
    // the blur of every smoothing step.
    QPixmap turned(spinner.size());
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    const QPointF centre(spinner.width() / 2.0, spinner.height() / 2.0);
    // QPainter applies these to a point in reverse order: centre to origin, turn, then back. With
    // a 100 by 100 picture, the point (50, 50) moves to (0, 0), is unchanged by the turn and
    // returns to (50, 50), so the picture spins in place instead of around its top left corner.
    painter.translate(centre);
    painter.rotate(angle);
    painter.translate(-centre);
    painter.drawPixmap(QRect(0, 0, spinner.width(), spinner.width()), spinner);
    // Painting must end before the pixmap is handed to the label.
    painter.end();
    lb_net_test->setPixmap(turned);
}

// QDialog::done() sends no close event, so closeEvent() cannot be relied on to stop the timers
// here.
void OvNetTestDialog::onCloseReturn1()
{
    stopTimers();
    done(TestAgain);
}

void OvNetTestDialog::onCloseReturn2()
{
    stopTimers();
    done(ShowDetails);
}

void OvNetTestDialog::stopTimers()
{
    progressTimer->stop();
    spinnerTimer->stop();
}

// Covers closing in the middle of a test, when both timers are still running. The event is
// accepted after the base handler, so the close goes ahead whatever the base class decided.
void OvNetTestDialog::closeEvent(QCloseEvent *event)
{
    stopTimers();
    BaseFramelessDialog::closeEvent(event);
    event->accept();
}

void OvNetTestDialog::changeEvent(QEvent *event)
{
    // tickCount is left alone, so during a test the percentage label returns to "0" only until the
    // next tick, which continues the count. The spinner label is refilled by the next spinner
    // timeout; the quality pictures and values stay empty until setQualityLevels() runs again.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        for (QLabel *picture : {labelImageDown, labelImageUp, lb_net_test})
            picture->clear();
        labelDownResult->clear();
        labelUpResult->clear();
    }
    BaseFramelessDialog::changeEvent(event);
}
