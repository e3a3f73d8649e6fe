/*
 * Shows the live transcription page in a frameless window and carries messages both ways. Towards
 * the page, the send methods run small scripts that call functions on its window object, so the
 * page must have loaded and defined them. From the page, links with a custom scheme arrive in
 * onCallScheme, and exports arrive as downloads in onDownloadRequested. Closing is a request:
 * closeEvent emits closeWindow and keeps the window open unless forceClose has raised its flag
 * first.
 */
#include "historysubtitlewidget.h"

#include <filechooser.h>
#include <imagebutton.h>
#include <iwebengine.h>
#include <logging.h>
#include <ovtoast.h>
#include <ovwebenginepage.h>
#include <ovweblog.h>
#include <ovwebview.h>
#include <ovwebviewdatahandlerimpl.h>

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kHistorySubtitleModule = 15;

// Created on first use and shared by all windows of this class. While it is empty, links go to the
// system's handler.
HistorySubtitleWidget::UrlOpener &urlOpener()
{
    static HistorySubtitleWidget::UrlOpener opener;
    return opener;
}

// Qt does not look at a style sheet's property selectors again when a dynamic property changes.
// Taking the style off and applying it anew makes the new value visible.
void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

HistorySubtitleWidget::HistorySubtitleWidget(QWidget *parent)
    : BaseFramelessWidget(parent)
{
    // First, since the lookups by name and the button pointers below rely on the finished form.
    buildForm();
    setResizeEnable(true);
    setDblClickToMax(true);
    setBackgroundColor(Qt::white);
    setTitleBarColor(QColor(32, 33, 35, 255));
    auto *container = findChild<QWidget *>(QStringLiteral("widget_container"));
    setContentContainer(container);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_compere.qss"));
    setTitleBar(findChild<QWidget *>(QStringLiteral("w_title")), true);
    setWindowTitle(tr("实时转写"));
    m_title->setText(tr("实时转写"));
    m_close->setProperty("composite", testFramelessAttribute(OvFL::Effect));
    m_maximize->setProperty("restore", false);

    m_view = new OvWebView(this, this);
    m_view->setViewDataHandler(new OvWebViewDataHandlerImpl(this));
    auto *page = new OvWebEnginePage(m_view);
    m_view->setPage(page);
    container->layout()->addWidget(m_view);
    m_view->setRegisterTamaro(true);
    // These two names must match the ones onCallScheme looks for; a further link type needs a
    // change in both places.
    m_view->registerScheme(QStringLiteral("openbrowser"));
    m_view->registerScheme(QStringLiteral("caption-subscribe"));
    connect(m_view, &OvWebView::callScheme, this, &HistorySubtitleWidget::onCallScheme);
    // Direct: the download lives only while it is reported.
    connect(page, &OvWebEnginePage::downloadRequested, this, &HistorySubtitleWidget::onDownloadRequested,
            Qt::DirectConnection);
    connect(m_view, &OvWebView::sigOnRequestRejectedByScheme, m_view, &OvWebView::hideLoadingView);
    // Reads m_url when the refresh is asked for, so it reloads the address given last.
    connect(m_view, &OvWebView::sigLoadFailedRefresh, this, [this] { m_view->load(QUrl(m_url)); });

    connect(m_minimize, &QPushButton::clicked, this, [this] {
        showMinimized();
        setRestore(true);
    });
    connect(m_maximize, &QPushButton::clicked, this, [this] {
        // Full screen counts as enlarged here, so the same button leads back from it to the normal
        // size.
        if (isMaximized() || isFullScreen()) {
            showNormal();
            setRestore(false);
        } else {
            showMaximized();
            setRestore(true);
        }
    });
    // Signal to signal: the button closes nothing itself but passes the wish on to whoever owns
    // the window.
    connect(m_close, &QPushButton::clicked, this, &HistorySubtitleWidget::closeWindow);
}

// Builds the title bar and an empty container for the web view. The constructor finds "w_title"
// and "widget_container" by name, so these two names must stay the same in both places.
void HistorySubtitleWidget::buildForm()
{
    setObjectName(QStringLiteral("HistorySubtitleWidget"));
    resize(348, 606);
    // The starting size is also the smallest, so the user can only enlarge the window.
    setMinimumSize(348, 606);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QWidget(this);
    title->setObjectName(QStringLiteral("w_title"));
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(138, 0, 0, 0);
    // This spacer and the one after the label share the free width, which keeps the title between
    // the left margin and the buttons.
    titleLayout->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_title = new QLabel(title);
    m_title->setObjectName(QStringLiteral("lb_title"));
    titleLayout->addWidget(m_title);
    titleLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_minimize = ImageButton::titleButton(title, "bt_minimize", tr("最小化"));
    m_maximize = ImageButton::titleButton(title, "bt_maximize", tr("最大化"));
    m_close = ImageButton::titleButton(title, "bt_close", tr("关闭"));
    for (ImageButton *button : {m_minimize, m_maximize, m_close})
        titleLayout->addWidget(button);
    column->addWidget(title);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("widget_container"));
    auto *grid = new QGridLayout(container);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the container all the height that the fixed title bar leaves.
    column->addWidget(container, 1);
}

RookSDK::OvDynUpsModuleType HistorySubtitleWidget::moduleType()
{
    return RookSDK::OvDynUpsModuleType(kHistorySubtitleModule);
}

// A missing key yields an empty string, because an invalid QVariant converts to one.
QString HistorySubtitleWidget::entry(const QMap<QString, QVariant> &entries)
{
    return entries.value(QStringLiteral("historySubtitle")).toString();
}

QString HistorySubtitleWidget::extraQuery()
{
    return QString();
}

void HistorySubtitleWidget::loadUrl(const QString &url)
{
    // The address carries the user's credentials in its query: the log keeps it out.
    logMessage("UI", 2, " %s loadUrl : %s", "HistorySubtitleWidget::loadUrl",
               qUtf8Printable(QUrl(url).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
    // Kept complete, query included, because the refresh after a failed load needs the same
    // address again.
    m_url = url;
    m_view->load(QUrl(url));
}

void HistorySubtitleWidget::sendHistorySubtitleJoinTime(qint64 timeStamp)
{
    qDebug() << "sendHistorySubtitleJoinTime: "
             << "===============" << timeStamp;
    logMessage("UI", 2, "%s timeStamp = %lld", "HistorySubtitleWidget::sendHistorySubtitleJoinTime",
               static_cast<long long>(timeStamp));
    // The number is sent as a quoted string: 1500 becomes window.onRecCurrentTimeStamp('1500');
    // Digits and a minus sign need no escaping, unlike the text in sendMessage.
    m_view->page()->runJavaScript(QStringLiteral("window.onRecCurrentTimeStamp('%1');").arg(timeStamp));
}

void HistorySubtitleWidget::sendHistorySubtitleLangType(int type)
{
    qDebug() << "sendHistorySubtitleLangType: "
             << "===============" << type;
    logMessage("UI", 2, "%s result=%d", "HistorySubtitleWidget::sendHistorySubtitleLangType", type);
    m_view->page()->runJavaScript(QStringLiteral("window.onRecCurrentLang('%1');").arg(type));
}

QString HistorySubtitleWidget::scriptString(const QString &message)
{
    QString escaped = message;
    // Backslashes must be doubled before the other steps add their own. For it's the quote step
    // gives it\'s; doubling afterwards would make it it\\'s, where the quote ends the string and
    // the rest would run as script.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\''), QLatin1String("\\'"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    escaped.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    // A script string ends at these as at a line break.
    escaped.replace(QChar(0x2028), QLatin1String("\\u2028"));
    escaped.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return escaped;
}

void HistorySubtitleWidget::sendMessage(const QString &message)
{
    qDebug() << "sendMessage: " << message;
    // The text is escaped before it is placed between the quotes, so a caption can contain quotes
    // or line breaks without breaking the call. A "%1" inside the message stays as it is, since
    // arg is applied only once.
    m_view->page()->runJavaScript(
        QStringLiteral("window.receiveCaptionMsg('%1');").arg(scriptString(message)));
}

void HistorySubtitleWidget::forceClose()
{
    // Raised before close(), which delivers the close event at once; set later, closeEvent would
    // still refuse.
    m_closedByProgram = true;
    close();
}

// Applies to all windows of this class, not to a single one.
void HistorySubtitleWidget::setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

// Sorts links by a text search over the whole address. The subscription is tested first, so a link
// containing both words counts as one; a link with neither is ignored.
void HistorySubtitleWidget::onCallScheme(const QUrl &url, const QString &)
{
    const QString link = url.toString();
    if (link.contains(QLatin1String("caption-subscribe")))
        emit sigSubscribeHistorySubtitle();
    else if (link.contains(QLatin1String("openbrowser?")))
        openBrowser(link);
}

// Only web addresses go to the browser: a page must not start local programs or files.
void HistorySubtitleWidget::openBrowser(const QString &link)
{
    // In "openbrowser?url=X" the marker is found at 12, so the payload starts at 16. Everything up
    // to the end of the link is taken, so a further "&" parameter would spoil the decoding and the
    // link would be refused.
    const int at = link.indexOf(QLatin1String("url="));
    const QByteArray encoded = at < 0 ? QByteArray() : link.mid(at + 4).toLatin1();
    // Without the abort option Qt would skip invalid characters and decode whatever is left.
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    const QUrl target(decoded ? QString::fromUtf8(decoded.decoded) : QString(), QUrl::StrictMode);
    const QString scheme = target.scheme();
    // An empty payload decodes without error, hence the separate test. The host test turns away
    // addresses such as "https:page". QUrl keeps schemes in lower case, so "HTTPS" passes as well.
    if (!decoded || decoded.decoded.isEmpty() || !target.isValid() || target.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        logMessage("UI", 1, "%s refused: %s", "HistorySubtitleWidget::onCallScheme",
                   loggableUrl(link).constData());
        return;
    }
    if (urlOpener())
        urlOpener()(target);
    else
        QDesktopServices::openUrl(target);
}

// Only the last part of the suggested path is used: "a/b/notes.txt" is offered as notes.txt in the
// documents folder, so a suggestion cannot choose the directory. The user can still pick another
// place in the dialog.
void HistorySubtitleWidget::onDownloadRequested(IWebEngineDownload *download)
{
    // The page's suggestion names the file; it is offered in the user's documents, not wherever the
    // process happened to start.
    const QString proposed = QDir(userFolder(QStandardPaths::DocumentsLocation))
                                 .filePath(QFileInfo(download->suggestedPath()).fileName());
    const QString path = IFileChooser::instance()->chooseSaveFile(this, tr("保存位置"), proposed, QString());
    logMessage("UI", 2, "CompereWindow download path: %s", qUtf8Printable(path));
    // An empty path means no file was chosen; the download is then left unaccepted.
    if (path.isEmpty())
        return;
    download->accept(path);
    OvToast::instance()->showToast(this, tr("已导出，请在指定目录中查看文件"));
}

void HistorySubtitleWidget::setRestore(bool restore)
{
    m_maximize->setProperty("restore", restore);
    repolish(m_maximize);
}

// Brings the button in line with state changes that did not come from it, such as those made by
// the window system. Only the maximized state counts here.
void HistorySubtitleWidget::onWindowStateChanged(Qt::WindowStates state)
{
    BaseFramelessWidget::onWindowStateChanged(state);
    setRestore(isMaximized());
}

void HistorySubtitleWidget::closeEvent(QCloseEvent *event)
{
    if (m_closedByProgram) {
        BaseFramelessWidget::closeEvent(event);
        return;
    }
    // Ignoring the event keeps the window open. The owner decides on closeWindow and calls
    // forceClose when the window should really go.
    event->ignore();
    emit closeWindow();
}
