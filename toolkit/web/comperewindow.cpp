/*
 * Hosts a web page in a frameless window and turns certain links of that page into changes of the
 * window's state or into file exports. loadCompere has the service convert the address, adds the
 * language and loads it; the loading flag then holds back further loads from there until
 * loadFinished or closeAction clears it. Link words arrive in onWebRequestService, from the view's
 * callScheme signal or, for exports, from ComperePage. An export of a remote address goes to the
 * service and comes back in onDownloadResult, matched by pendingDownload, while a local file is
 * handled at once in saveFile. Both paths ask the user for a target and finish in placeFile.
 */
#include "comperewindow.h"

#include "ovcomperepresenter.h"
#include "ovwebenginepage.h"
#include "ovwebview.h"
#include "ovwebviewdatahandlerimpl.h"

#include <applanguage.h>
#include <edition.h>
#include <guithread.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {
// The first character sorts the words: those starting with "/" or "." are exports, the others
// switch the window. ComperePage reports the first match, so ".xlsx" stands before ".xls", which
// "a.xlsx" contains as well.
const char *const compereWords[] = {"switch2fullscreen",
                                    "switch2normalscreen",
                                    "/vote/answer/export",
                                    "/vote/sign/export",
                                    "/vote/v1/vote/export",
                                    "/evaluation/export",
                                    "/inspection/export",
                                    ".xlsx",
                                    ".xls"};

// Returned by reference so that setSaveFileChooser can assign a new chooser; one chooser serves
// all windows of the process.
CompereWindow::SaveFileChooser &saveFileChooser()
{
    static CompereWindow::SaveFileChooser chooser = [](QWidget *parent, const QString &caption,
                                                       const QString &proposed) {
        // getSaveFileName gives an empty string when the user cancels, and the callers take an
        // empty path as a cancel. A replacement chooser has to do the same.
        return QFileDialog::getSaveFileName(parent, caption, proposed, QString(), nullptr,
                                            QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
    };
    return chooser;
}

// The address as it may be logged: its query can carry session items.
QByteArray loggableAddress(const QString &address)
{
    return QUrl(address).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString().toUtf8();
}

// Both paths are made canonical first, so ".." and symbolic links are resolved before they are
// compared. canonicalFilePath is empty for something that does not exist, so a missing file or
// folder counts as outside.
bool isInside(const QString &path, const QString &folder)
{
    // writableLocation returns an empty string when the system has no such folder; nothing is
    // inside that.
    if (folder.isEmpty())
        return false;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    // The added "/" keeps "/a/bc/x" from passing as part of "/a/b".
    return !canonicalFolder.isEmpty() && !canonicalPath.isEmpty() &&
           canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

// Reads the first character unchecked by length, so a word in the table must not be null.
bool isExportWord(const char *word)
{
    return word[0] == '/' || word[0] == '.';
}

// The host-control page: an export link is a web or file address whose path holds one of the export
// words. Only the path counts, so a word in a query string (any page's crafted link) triggers nothing.
class ComperePage : public OvWebEnginePage
{
public:
    ComperePage(OvWebView *view, std::function<void(const QUrl &, const QString &)> onExport)
        : OvWebEnginePage(view)
        , onExport(std::move(onExport))
    {}

protected:
    // Returning false for an export drops the navigation, so the page on screen stays while the
    // file is saved. Other addresses get the base class's decision.
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        const QString scheme = url.scheme();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
            scheme == QLatin1String("file")) {
            const QString path = url.path();
            // The word may stand anywhere in the path and its case counts: "/files/list.xlsx" is
            // an export, "/files/LIST.XLSX" is not.
            for (const char *word : compereWords) {
                if (isExportWord(word) && path.contains(QLatin1String(word))) {
                    onExport(url, QLatin1String(word));
                    return false;
                }
            }
        }
        return OvWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }

private:
    std::function<void(const QUrl &, const QString &)> onExport;
};

} // namespace

// The order matters: buildForm creates the buttons and the named widgets that the later steps use
// or look up, and the view must exist before setupWebView puts it into the layout.
CompereWindow::CompereWindow(QWidget *parent, OvCompereService *service)
    : BaseFramelessWidget(parent)
    , service(service ? service : OvComperePresenter::instance())
{
    buildForm();
    view = new OvWebView(this, this);
    view->setWhiteBackground(true);
    view->setViewDataHandler(new OvWebViewDataHandlerImpl(this));
    // The address and the word are copied into the queued call, because the references end with
    // the callback. With the window as context object, a call still waiting when the window is
    // destroyed is dropped.
    view->setPage(new ComperePage(view, [this](const QUrl &url, const QString &word) {
        // Queued: the save dialog must not run inside the engine's navigation callback.
        QMetaObject::invokeMethod(
            this, [this, url, word] { onWebRequestService(url, word); }, Qt::QueuedConnection);
    }));
    setStyleSheet(readTextFile(QStringLiteral(":/stylesheet/style_compere.qss")));
    auto *title = findChild<QWidget *>(QStringLiteral("w_title"));
    setTitleBar(title, false);
    for (QWidget *button : {static_cast<QWidget *>(bt_minimize), static_cast<QWidget *>(bt_maximize),
                            static_cast<QWidget *>(bt_close)})
        addExcludeItem(button);
    setResizeEnable(true);
    setDblClickToMax(true);
    setupWebView();
    setContentContainer(findChild<QWidget *>(QStringLiteral("w_conttent")));
    setTitleBarColor(QColor(32, 33, 35));
    bt_close->setProperty("composite", testFramelessAttribute(OvFL::Effect));
    applyRestore(false);

    connect(bt_minimize, &QPushButton::clicked, this, [this] { showMinimized(); });
    connect(bt_maximize, &QPushButton::clicked, this, &CompereWindow::onMaxButtonClicked);
    connect(bt_close, &QPushButton::clicked, this, &CompereWindow::closeAction);
    connect(view, &OvWebView::sigLoadFinished, this, &CompereWindow::loadFinished);
    connect(view, &OvWebView::sigLoadFailedRefresh, this, &CompereWindow::reloadByError);
    connect(view, &OvWebView::sigSetMeetingWebviewMinSize, this, &CompereWindow::setMinSize);
    // The parameter hides the member and may be null, so the member, which has fallen back to the
    // presenter by now, is named through this.
    connect(this->service, &OvCompereService::downloadResult, this, &CompereWindow::onDownloadResult);
    // Runs once the event loop has turned for 100 ms; the timer is bound to the window and does
    // nothing if that is gone by then.
    QTimer::singleShot(100, this, [this] { moveToScreenCenter(nullptr); });
}

// The view is a child and is deleted only later, by the QWidget destructor. Cutting this
// connection first keeps a late size signal from reaching setMinSize on a partly destroyed window.
// The service is still used here, so it has to outlive the window.
CompereWindow::~CompereWindow()
{
    disconnect(view, &OvWebView::sigSetMeetingWebviewMinSize, this, &CompereWindow::setMinSize);
    service->log(QStringLiteral("CompereWindow::~CompereWindow"));
}

// Builds the title row over a content area. The constructor and setupWebView find "w_title" and
// "w_conttent" again by object name, so a name changed here must change there too, or findChild
// returns null.
void CompereWindow::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CompereWindow"));
    resize(1000, 680);
    setMinimumSize(960, 680);
    setLocale(QLocale(QLocale::Chinese, QLocale::China));
    setWindowTitle(tr("参会者"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto *trueWidget = new QWidget(this);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    grid->addWidget(trueWidget, 0, 0);
    auto *column = new QVBoxLayout(trueWidget);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QWidget(trueWidget);
    title->setObjectName(QStringLiteral("w_title"));
    title->setMinimumHeight(30);
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout"));
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addSpacerItem(new QSpacerItem(138, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    lb_title = new QLabel(QStringLiteral("xxxxxx"), title);
    lb_title->setObjectName(QStringLiteral("lb_title"));
    lb_title->setAlignment(Qt::AlignCenter);
    // The stretch of 1 gives the title the width that the spacer and the buttons leave over.
    titleLayout->addWidget(lb_title, 1);
    bt_minimize = ImageButton::titleButton(title, "bt_minimize", tr("最小化"));
    bt_maximize = ImageButton::titleButton(title, "bt_maximize", tr("最大化"));
    bt_close = ImageButton::titleButton(title, "bt_close", tr("关闭"));
    for (ImageButton *button : {bt_minimize, bt_maximize, bt_close})
        titleLayout->addWidget(button);
    column->addWidget(title);
    auto *content = new QWidget(trueWidget);
    content->setObjectName(QStringLiteral("w_conttent"));
    auto *containerLayout = new QHBoxLayout(content);
    containerLayout->setObjectName(QStringLiteral("containerLayout"));
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(content, 1);
}

// Needs the form and the view to exist. addWidget also makes the content area the view's parent,
// in place of the window.
void CompereWindow::setupWebView()
{
    auto *content = findChild<QWidget *>(QStringLiteral("w_conttent"));
    content->setContentsMargins(0, 0, 0, 0);
    content->layout()->addWidget(view);
    connect(view, &OvWebView::callScheme, this, &CompereWindow::onWebRequestService);
    // Window words and export words are registered alike; onWebRequestService tells them apart.
    for (const char *word : compereWords)
        view->registerScheme(QLatin1String(word));
}

RookSDK::OvDynUpsModuleType CompereWindow::moduleType()
{
    return RookSDK::OvDynUpsModuleType(4);
}

// "redirectPageName" holds the name of another key, not an address: with redirectPageName = "vote"
// and vote = "v.html" the result is "v.html". A key that is absent gives an empty string.
QString CompereWindow::entry(const QMap<QString, QVariant> &entries)
{
    const QString redirect = entries.value(QStringLiteral("redirectPageName")).toString();
    if (!redirect.isEmpty())
        return entries.value(redirect).toString();
    // Looks at the whole converted address of the last loadCompere; before the first one it is
    // empty, which selects "desktop".
    const bool members = compereUrl.contains(QLatin1String("members"));
    return entries.value(members ? QStringLiteral("members") : QStringLiteral("desktop")).toString();
}

// Starts with "&", so it has to follow a query that already has an item.
QString CompereWindow::extraQuery()
{
    return QStringLiteral("&host=%1").arg(service->serverHost());
}

// With "zh-CN", "?locale=en-US&a=1" becomes "?a=1&locale=zh-CN": the old item is removed and the
// new one goes to the end. An invalid address comes back unchanged.
QUrl CompereWindow::_fixUrlLocale(const QUrl &url, const QString &language)
{
    if (!url.isValid())
        return url;
    QUrlQuery query(url);
    if (query.queryItemValue(QStringLiteral("locale")) == language)
        return url;
    // Removes repeated items too, so that one remains after the new one is added.
    query.removeAllQueryItems(QStringLiteral("locale"));
    query.addQueryItem(QStringLiteral("locale"), language);
    QUrl fixed(url);
    fixed.setQuery(query);
    return fixed;
}

QString CompereWindow::exportFileName(const QString &reportedName, const QString &address)
{
    QString name = reportedName;
    // The two quotes are tested separately, so a name with a quote at one end only is cleaned as
    // well.
    if (name.startsWith(QLatin1Char('"')))
        name.remove(0, 1);
    if (name.endsWith(QLatin1Char('"')))
        name.chop(1);
    // A proposed "../x" or absolute name must not leave the chosen folder; "..", "." or nothing names a
    // folder, not the file.
    const auto plainName = [](QString proposed) {
        // Backslashes become slashes first, because outside Windows QFileInfo does not take them
        // as separators: "..\..\x.xls" gives "x.xls". A path ending in a slash gives an empty
        // name.
        const QString file = QFileInfo(proposed.replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
        return file == QLatin1String(".") || file == QLatin1String("..") ? QString() : file;
    };
    QString file = plainName(name);
    if (file.isEmpty())
        file = plainName(address.split(QLatin1Char('/')).last());
    return file.isEmpty() ? QStringLiteral("export") : file;
}

// Takes effect for every window from the next save on. The chooser must be callable, since calling
// an empty std::function throws.
void CompereWindow::setSaveFileChooser(SaveFileChooser chooser)
{
    saveFileChooser() = std::move(chooser);
}

// Loads the page and, unless loadOnly is set, brings the window to the front. The title is updated
// even when no new load starts.
void CompereWindow::loadCompere(const QString &title, const QString &url, bool loadOnly)
{
    mustBeOnGuiThread("CompereWindow::loadCompere");
    compereUrl = service->convertUrl(url);
    service->log(QStringLiteral("CompereWindow::loadCompere - %1")
                     .arg(QString::fromUtf8(loggableAddress(compereUrl))));
    // Turns a form like "zh_CN" into "zh-CN", the form web requests use. The view and its page get
    // the language before the load, so that the first request can already use it.
    const QString language = currentAppLanguage().replace(QLatin1Char('_'), QLatin1Char('-'));
    view->setLocale(QLocale(language));
    view->page()->setHttpAcceptLanguage(language);
    const QUrl address = _fixUrlLocale(QUrl(compereUrl), language);
    // An address without a host, such as an empty one, is not loaded; setting the flag for it
    // would leave it set with no load to clear it.
    if (!loading && !address.host().isEmpty()) {
        loading = true;
        view->load(address);
    }
    // The title is cut to 200 pixels with an ellipsis at its end.
    lb_title->setText(lb_title->fontMetrics().elidedText(title, Qt::ElideRight, 200));
    if (loadOnly)
        return;
    // show alone leaves a minimised window minimised, so it is restored first.
    if (isMinimized())
        showNormal();
    show();
    activateWindow();
}

// Empties the view only; compereUrl stays, so getHostNumber still answers for the last page.
void CompereWindow::reset()
{
    if (view)
        view->load(QUrl());
}

// An address with "conferenceNo=123" in its query gives "123"; without that item the result is
// empty.
QString CompereWindow::getHostNumber() const
{
    if (compereUrl.isEmpty())
        return QString();
    return QUrlQuery(QUrl(compereUrl)).queryItemValue(QStringLiteral("conferenceNo"));
}

// Hides the window without closing it, so closeEvent does not run and the window can be shown
// again. A maximised window is restored first, so that it next appears at normal size. Clearing
// loading lets the next loadCompere load even if this page never finished.
void CompereWindow::closeAction()
{
    logMessage("UI", 2, "line: %d, func: %s", __LINE__, "CompereWindow::closeAction");
    if (isMaximized())
        onMaxButtonClicked();
    loading = false;
    hide();
}

// Qt does not re-evaluate style sheet selectors when a dynamic property changes; unpolish and
// polish make the button take the style for its new "restore" value.
void CompereWindow::applyRestore(bool maximized)
{
    bt_maximize->setProperty("restore", maximized);
    bt_maximize->style()->unpolish(bt_maximize);
    bt_maximize->style()->polish(bt_maximize);
}

// A toggle: callers that want a definite state must test isMaximized first, as closeAction and
// onWebRequestService do.
void CompereWindow::onMaxButtonClicked()
{
    if (!isMaximized()) {
        showMaximized();
        applyRestore(true);
    } else {
        showNormal();
        applyRestore(false);
    }
}

// Clears the flag whatever the result, then decides whether the view is shown.
void CompereWindow::loadFinished(bool result)
{
    loading = false;
    if (!result)
        logMessage("UI", 1, "%s result=%d, url=%s", "CompereWindow::loadFinished", 0,
                   loggableAddress(view->url().toString()).constData());
    // In these cases the view is shown even after a failed result: no address was set, the page is
    // blank, or the view reports that a scheme rejected the request.
    if (compereUrl.isEmpty() || view->url().toString() == QLatin1String("about:blank") ||
        view->isRequestRejectedByScheme()) {
        view->show();
        return;
    }
    if (result) {
        view->show();
        // The focus follows a second later; with the view as context, the call is dropped if the
        // view is gone by then.
        QTimer::singleShot(1000, view, [this] { view->setFocus(Qt::OtherFocusReason); });
    } else {
        // The view stays hidden until a later load ends well or meets one of the cases above.
        view->hide();
    }
}

// Starts again from the window's own address, not from wherever the view had got to, and does so
// even while loading is set.
void CompereWindow::reloadByError()
{
    loading = true;
    view->load(QUrl(compereUrl));
}

// Replaces the 960 x 680 minimum from buildForm. Fractions are cut off, so 700.9 becomes 700, and
// Qt enlarges a window that is smaller than its new minimum.
void CompereWindow::setMinSize(float width, float height)
{
    setMinimumSize(int(width), int(height));
}

// The state is tested before each toggle, so a repeated link changes nothing. Any other word that
// is not empty is taken as an export; a new word with another meaning needs its own branch before
// the last one.
void CompereWindow::onWebRequestService(const QUrl &url, const QString &scheme)
{
    if (scheme.isEmpty())
        return;
    if (scheme == QLatin1String("switch2fullscreen")) {
        if (!isMaximized())
            onMaxButtonClicked();
    } else if (scheme == QLatin1String("switch2normalscreen")) {
        if (isMaximized())
            onMaxButtonClicked();
    } else {
        saveFile(url.toString());
    }
}

QString CompereWindow::askSavePath(const QString &fileName)
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return saveFileChooser()(this, tr("保存文件"), QStringLiteral("%1/%2").arg(downloads, fileName));
}

// Returns true once the source's content is at the target. Callers rule out source and target
// being the same file beforehand, because moving the target aside would take the source with it.
bool CompereWindow::placeFile(const QString &source, const QString &target, bool move)
{
    // An existing file at the target is kept aside until the new one is in place.
    const QString kept = target + QStringLiteral(".tamaro-old");
    const bool replacing = QFileInfo::exists(target);
    // QFile::rename does not overwrite, so a file left under this name from an earlier run would
    // block the next step.
    QFile::remove(kept);
    // If the old file cannot be moved aside, nothing has changed yet and the export is given up.
    if (replacing && !QFile::rename(target, kept))
        return false;
    bool placed = move ? QFile::rename(source, target) : false;
    if (!placed) {
        // Used for a plain copy and when the rename failed. A source that cannot be removed
        // afterwards does not count as a failure, since the target is complete.
        placed = QFile::copy(source, target);
        if (placed && move)
            QFile::remove(source);
    }
    if (!placed) {
        // Gives the old file its name back after a failed export.
        if (replacing)
            QFile::rename(kept, target);
        return false;
    }
    if (replacing)
        QFile::remove(kept);
    return true;
}

// Remote addresses return later through onDownloadResult; local files are copied here.
void CompereWindow::saveFile(const QString &address)
{
    // Set before the download starts, so that even a result reported from within downloadFile
    // matches. A new export replaces it, and results for the earlier address are then ignored.
    pendingDownload = address;
    const QUrl url(address);
    if (!url.isLocalFile()) {
        service->downloadFile(address, appDataRoot());
        return;
    }
    const QString localPath = url.toLocalFile();
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // A page may export only what the client itself wrote.
    if (!isInside(localPath, downloads) && !isInside(localPath, appDataRoot())) {
        logMessage("UI", 1, "%s refused a file outside the client's folders: %s", "CompereWindow::saveFile",
                   loggableAddress(address).constData());
        return;
    }
    const QString chosen = askSavePath(exportFileName(QString(), address));
    // An empty path means the user cancelled. Choosing the file itself needs no copy.
    if (chosen.isEmpty() || QFileInfo(chosen).absoluteFilePath() == QFileInfo(localPath).absoluteFilePath())
        return;
    // Copied, not moved: the page's own file stays where it is.
    if (!placeFile(localPath, chosen, false)) {
        logMessage("UI", 1, "%s copy failed, oldName=%s, newName=%s", "CompereWindow::saveFile",
                   qUtf8Printable(localPath), qUtf8Printable(chosen));
        OvToast::instance()->showToast(this, tr("文件保存失败"));
        emit sigSaveFailed(chosen);
    }
}

// Ends a download begun by saveFile: the file lies in the client's data folder and is moved to
// where the user wants it.
void CompereWindow::onDownloadResult(int status, const QString &localPath, const QString &fileName,
                                     const QString &url)
{
    // Compared as text, so the service has to report the address exactly as downloadFile received
    // it.
    if (url != pendingDownload)
        return;
    if (status != 2) {
        logMessage("UI", 1, "%s download failed, status=%d, url=%s", "CompereWindow::onDownloadResult",
                   status, loggableAddress(url).constData());
        return;
    }
    const QString chosen = askSavePath(exportFileName(fileName, url));
    if (chosen.isEmpty()) {
        // After a cancel the downloaded file is of no more use. The isFile test skips an empty
        // path or a folder.
        if (QFileInfo(localPath).isFile())
            QFile::remove(localPath);
        return;
    }
    // The user chose the place where the download already lies, so it stays there.
    if (QFileInfo(chosen).absoluteFilePath() == QFileInfo(localPath).absoluteFilePath())
        return;
    if (!placeFile(localPath, chosen, true)) {
        logMessage("UI", 1, "%s move failed, oldName=%s, newName=%s", "CompereWindow::onDownloadResult",
                   qUtf8Printable(localPath), qUtf8Printable(chosen));
        OvToast::instance()->showToast(this, tr("文件保存失败"));
        emit sigSaveFailed(chosen);
    }
}

// The event arrives after the state has changed, so isMaximized gives the new one. This also
// covers changes that did not go through the button, such as those made by the window system.
void CompereWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        applyRestore(isMaximized());
    BaseFramelessWidget::changeEvent(event);
}

// Centres at each showing, so a window hidden by closeAction does not return at the place where it
// was left.
void CompereWindow::showEvent(QShowEvent *event)
{
    service->log(QStringLiteral("CompereWindow::showEvent"));
    moveToScreenCenter(nullptr);
    BaseFramelessWidget::showEvent(event);
}

// Reached by a real close, not by closeAction, which only hides. The view is closed along with the
// window.
void CompereWindow::closeEvent(QCloseEvent *event)
{
    service->log(QStringLiteral("CompereWindow::closeEvent"));
    view->close();
    BaseFramelessWidget::closeEvent(event);
}
