/*
 * Hosts a web page under a title row and swaps it for an AnswerFinishedWidget once an answer
 * counts as finished. loadUrl starts a page and clears the finished state; the page object turns
 * close links into signals, which the on... slots act on and pass outward. onQuizDidSubmitted sets
 * _answerFinished, and showAnswerView brings the widgets in line with it, either at once or at the
 * next showEvent.
 */
#include "interactivetoolh5window.h"

#include "answerfinishedwidget.h"
#include "interactivetoolh5webenginepage.h"

#include <imagebutton.h>
#include <logging.h>
#include <ovwebview.h>
#include <ovwebviewdatahandlerimpl.h>

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

InteractiveToolH5Window::InteractiveToolH5Window(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setupUi();
    resize(700, 460);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_interactivetoolh5window.qss")));
    // Uses the size set by resize above. On a 1920 x 1080 screen at the origin the centres are
    // (959, 539) and (349, 229), so the window goes to (610, 310).
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::SubWindow);

    _webView = new OvWebView(this);
    _webView->setViewDataHandler(new OvWebViewDataHandlerImpl(this));
    // A failed load hides the view. This is also the only place that shows it again after
    // showAnswerView has hidden it.
    connect(_webView, &OvWebView::sigLoadFinished, this, [this](bool flag) { _webView->setVisible(flag); });
    // Loads directly, because loadUrl would return at once for the unchanged address. _url is read
    // at the time of the signal, so the retry takes the newest address.
    connect(_webView, &OvWebView::sigLoadFailedRefresh, this, [this] { _webView->load(QUrl(_url)); });
    // Its signals are connected before setPage, so none from the first load can be missed.
    auto *page = new InteractiveToolH5WebEnginePage(_webView);
    connect(page, &InteractiveToolH5WebEnginePage::sigHideQuizWindow, this,
            &InteractiveToolH5Window::onHideQuizWindow);
    connect(page, &InteractiveToolH5WebEnginePage::sigEvaluationDidSubmitted, this,
            &InteractiveToolH5Window::onEvaluationDidSubmitted);
    connect(page, &InteractiveToolH5WebEnginePage::sigQuizDidSubmitted, this,
            &InteractiveToolH5Window::onQuizDidSubmitted);
    _webView->setPage(page);
    widget_container->layout()->addWidget(_webView);

    connect(bt_closed, &QPushButton::clicked, this, [this] {
        emit sigHideQuizWindow();
        hide();
    });
    _answerFinishedWidget = new AnswerFinishedWidget(this);
    // Hidden explicitly, or Qt would show this child together with the window. It joins the
    // container's layout only in showAnswerView.
    _answerFinishedWidget->hide();
}

void InteractiveToolH5Window::setupUi()
{
    setObjectName(QStringLiteral("InteractiveToolH5Window"));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(1, 1, 1, 1);
    auto *trueWidget = new QWidget(this);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    trueWidget->setAttribute(Qt::WA_StyledBackground);
    grid->addWidget(trueWidget, 0, 0);

    auto *column = new QVBoxLayout(trueWidget);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 4, 8, 0);
    // This stretch and the one in closeRow take the spare width on both sides of the title, which
    // leaves the title near the middle and the button at the right.
    titleRow->addStretch();
    lb_title = new QLabel(trueWidget);
    lb_title->setObjectName(QStringLiteral("lb_title"));
    titleRow->addWidget(lb_title);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    bt_closed = new ImageButton(trueWidget);
    bt_closed->setObjectName(QStringLiteral("bt_closed"));
    bt_closed->setFixedSize(20, 20);
    bt_closed->setIconSize(QSize(12, 12));
    bt_closed->setText(QString());
    bt_closed->setFocusPolicy(Qt::NoFocus);
    closeRow->addWidget(bt_closed);
    titleRow->addLayout(closeRow);
    // The stretches 1 and 25 divide the height, but the row cannot go below its 20 pixel button
    // plus the 4 pixel top margin: of 458 pixels its share would be about 17, so it gets at least
    // 24.
    column->addLayout(titleRow, 1);

    widget_container = new QWidget(trueWidget);
    widget_container->setObjectName(QStringLiteral("widget_container"));
    auto *containerGrid = new QGridLayout(widget_container);
    containerGrid->setSpacing(0);
    containerGrid->setContentsMargins(0, 0, 0, 0);
    column->addWidget(widget_container, 25);
    retranslateUi();
}

// Needs the label and the button, so setupUi calls it last; changeEvent calls it again.
void InteractiveToolH5Window::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    lb_title->setText(tr("投票"));
    bt_closed->setToolTip(tr("关闭"));
    bt_closed->setAccessibleName(tr("关闭"));
}

void InteractiveToolH5Window::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    BaseFramelessDialog::changeEvent(event);
}

void InteractiveToolH5Window::loadUrl(const QString &url)
{
    // An address equal to the last keeps the page and any answer view as they are. _url starts
    // empty, so an empty first address loads nothing.
    if (url == _url)
        return;
    _url = url;
    _webView->load(QUrl(url));
    _answerFinished = false;
    // A new page is never covered by the previous page's answer.
    _answerFinishedWidget->hide();
}

void InteractiveToolH5Window::setTitle(const QString &title)
{
    setWindowTitle(title);
    lb_title->setText(title);
}

void InteractiveToolH5Window::setEndTime(const QString &endTime)
{
    // The text goes into the script unquoted, so it has to be a number: "1700000000000" runs
    // timeIsEnd(1700000000000). The result comes back later, and the callback captures nothing, so
    // it does not depend on this window still existing.
    if (!_webView->page())
        return;
    _webView->page()->runJavaScript(QStringLiteral("timeIsEnd(%1)").arg(endTime), [](const QVariant &result) {
        logMessage("UI", 2, "%s, js result: %s", "InteractiveToolH5Window::setEndTime",
                   qUtf8Printable(result.toString()));
    });
}

void InteractiveToolH5Window::onHideQuizWindow()
{
    // The page's close link closes as the close button does.
    emit sigHideQuizWindow();
    hide();
}

// Only passes the signal on; the window stays open.
void InteractiveToolH5Window::onEvaluationDidSubmitted()
{
    emit sigEvaluationDidSubmitted();
}

void InteractiveToolH5Window::onQuizDidSubmitted(int status)
{
    // Only status 1 leads to the answer view; 0 and 2 clear an earlier finished state. For a
    // hidden window, showEvent applies the flag later.
    _answerFinished = status == 1;
    // The page itself shows nothing after its submit link: the answer is confirmed at once.
    if (isVisible())
        showAnswerView();
    emit sigQuizDidSubmitted(status);
}

void InteractiveToolH5Window::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    showAnswerView();
}

void InteractiveToolH5Window::showAnswerView()
{
    if (_answerFinished) {
        // A hidden widget takes no room in the layout, so the answer view gets the whole
        // container.
        _webView->hide();
        widget_container->layout()->addWidget(_answerFinishedWidget);
    }
    // Comes after addWidget, because moving a widget to a new parent hides it. When the flag is
    // false, this hides the answer view and leaves the web view alone.
    _answerFinishedWidget->setVisible(_answerFinished);
}
