#include "imwindow.h"

#include "imwebview.h"

#include <imagebutton.h>
#include <ovtoast.h>

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

ImageButton *titleButton(QWidget *parent, const char *name)
{
    auto *button = new ImageButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(46, 32);
    button->setIconSize(QSize(46, 32));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

IMWindow::IMWindow(QWidget *parent, IMWebEnginePage::LogSink engineLog)
    : BaseFramelessWidget(parent)
{
    setupUi();
    resize(360, 580);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_imwindow.qss"));
    setBackgroundColor(Qt::white);
    auto *topbar = findChild<QWidget *>(QStringLiteral("widget_topbar"));
    setTitleBar(topbar, true);
    setTitleBarColor(QColor(32, 33, 35));
    view = new IMWebView(this, std::move(engineLog));
    view->ignoreFailDisplay(true);
    connect(view, &OvWebView::loadFinished, this, [this] { sendFlags(); });
    connect(view, &IMWebView::sigMessageFromH5, this, &IMWindow::onMessageFromH5);
    connect(view, &IMWebView::sigWithdrawMsg, this, &IMWindow::onWithdrawMsg);
    connect(view, &IMWebView::sigIMFileSaveAs, this, &IMWindow::onIMFileSaveAs);
    connect(view, &IMWebView::sigIMFileOpen, this, &IMWindow::onIMFileOpen);
    connect(view, &IMWebView::sigIMFileCancelDownload, this, &IMWindow::onIMFileCancelDownload);
    connect(view, &IMWebView::sigExportRequested, this, &IMWindow::sigExportRequested);
    connect(view, &IMWebView::sigExportSaveFailed, this,
            [this] { OvToast::instance()->showToast(this, tr("保存失败")); });
    findChild<QWidget *>(QStringLiteral("widget_webview"))->layout()->addWidget(view);
    bt_close->setProperty("composite", testFramelessAttribute(OvFL::Effect));
    applyRestore(false);
    connect(bt_min, &QPushButton::clicked, this, [this] { showMinimized(); });
    connect(bt_close, &QPushButton::clicked, this, [this] {
        closedByButton = 2;
        hide();
    });
    connect(bt_max, &QPushButton::clicked, this, &IMWindow::onMaxOrNormal);
}

void IMWindow::setupUi()
{
    setObjectName(QStringLiteral("IMWindow"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("widget_container"));
    grid->addWidget(container, 0, 0);
    auto *column = new QVBoxLayout(container);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *topbar = new QWidget(container);
    topbar->setObjectName(QStringLiteral("widget_topbar"));
    topbar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    topbar->setMinimumSize(0, 0);
    auto *bar = new QHBoxLayout(topbar);
    bar->setObjectName(QStringLiteral("horizontalLayout_2"));
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    lb_title = new QLabel(topbar);
    lb_title->setObjectName(QStringLiteral("lb_title"));
    lb_title->setLineWidth(0);
    lb_title->setAlignment(Qt::AlignCenter);
    bar->addWidget(lb_title, 0, Qt::AlignCenter);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bt_min = titleButton(topbar, "bt_min");
    bt_max = titleButton(topbar, "bt_max");
    bt_close = titleButton(topbar, "bt_close");
    for (ImageButton *button : {bt_min, bt_max, bt_close})
        buttons->addWidget(button);
    bar->addLayout(buttons);
    column->addWidget(topbar, 1);

    auto *page = new QWidget(container);
    page->setObjectName(QStringLiteral("widget_webview"));
    auto *pageLayout = new QGridLayout(page);
    pageLayout->setObjectName(QStringLiteral("gridLayout_2"));
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(page, 20);
    retranslateUi();
}

void IMWindow::retranslateUi()
{
    setWindowTitle(tr("聊天"));
    lb_title->setText(tr("聊天"));
    // The buttons show only icons; their names are what screen readers say.
    const QPair<ImageButton *, QString> names[] = {
        {bt_min, tr("最小化")}, {bt_max, tr("最大化")}, {bt_close, tr("关闭")}};
    for (const auto &name : names) {
        name.first->setToolTip(name.second);
        name.first->setAccessibleName(name.second);
    }
}

void IMWindow::loadUrl(const QString &url)
{
    view->loadUrl(url);
}

void IMWindow::setHost(bool host)
{
    if (int(host) == hostState)
        return;
    hostState = int(host);
    view->isHost(host);
}

void IMWindow::setHold(bool hold)
{
    if (int(hold) == holdState)
        return;
    holdState = int(hold);
    view->onHold(hold);
}

void IMWindow::sendFlags()
{
    // A flag that was never set is not guessed: the page hears it once it is known.
    if (holdState >= 0)
        view->onHold(holdState != 0);
    if (hostState >= 0)
        view->isHost(hostState != 0);
}

void IMWindow::updateDownloadProgress(const QString &msgId, double progress)
{
    view->imFileDownloadProgress(msgId, progress);
}

void IMWindow::updateDownloadStatus(const QString &msgId, int status)
{
    view->imFileDownloadStatus(msgId, status);
}

void IMWindow::onExportDownloadResult(int status, const QString &filePath, const QString &fileName,
                                      const QString &url)
{
    view->onDownloadResult(status, filePath, fileName, url);
}

void IMWindow::onMessageFromH5(QString msg)
{
    emit sigMessageFromH5(msg);
}

void IMWindow::onWithdrawMsg(QString msg)
{
    emit sigWithdrawMsg(msg);
}

void IMWindow::onIMFileSaveAs(QString msg)
{
    emit sigIMFileSaveAs(msg);
}

void IMWindow::onIMFileOpen(QString msg)
{
    emit sigIMFileOpen(msg);
}

void IMWindow::onIMFileCancelDownload(QString msg)
{
    emit sigIMFileCancelDownload(msg);
}

void IMWindow::showEvent(QShowEvent *event)
{
    closedByButton = 1;
    BaseFramelessWidget::showEvent(event);
    lb_title->setText(tr("聊天"));
    QFont font = lb_title->font();
    font.setHintingPreference(QFont::PreferDefaultHinting);
    lb_title->setFont(font);
}

void IMWindow::hideEvent(QHideEvent *event)
{
    BaseFramelessWidget::hideEvent(event);
    emit sigIMWindowDidHide();
}

void IMWindow::closeEvent(QCloseEvent *event)
{
    // The window manager's close is the user's close button: the chat keeps its page for the next show.
    if (event->spontaneous()) {
        event->ignore();
        closedByButton = 2;
        hide();
        return;
    }
    view->close();
    BaseFramelessWidget::closeEvent(event);
    emit sigIMWindowDidClosed();
}

void IMWindow::changeEvent(QEvent *event)
{
    BaseFramelessWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void IMWindow::onWindowStateChanged(Qt::WindowStates state)
{
    if (!(state & Qt::WindowMinimized) && closedByButton == 1)
        emit sigIMWindowDidDeminiaturize();
    applyRestore(bool(state & Qt::WindowMaximized));
}

void IMWindow::onMaxOrNormal()
{
    if (isMaximized() || isFullScreen()) {
        showNormal();
        applyRestore(false);
    } else {
        showMaximized();
        applyRestore(true);
    }
}

void IMWindow::applyRestore(bool maximized)
{
    bt_max->setProperty("restore", maximized);
    repolish(bt_max);
}
