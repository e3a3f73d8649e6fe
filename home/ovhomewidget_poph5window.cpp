/*
 * A frameless pop-up window that shows one web page under a title bar built in code. The owner
 * picks the kind of page with setPopType, gives the address to loadUrl and places the window with
 * showOver. The type has to come before the address, because the live type replaces the page
 * inside the web view. In a live window, a download asked for by the page is handed to the
 * service, and onDownloadResult picks out the matching answer and offers the file to the user.
 * Post messages and close redirects from the view leave as the window's own signals.
 */
#include "ovhomewidget_poph5window.h"

#include "homeresources.h"
#include "mylivewebenginepage.h"
#include "ovdownloadoffer.h"
#include "ovhomewebpageaddress.h"
#include "ovhomewebpagepresenter.h"

#include <appnametitle.h>
#include <comperewindow.h>
#include <edition.h>
#include <filechooser.h>
#include <guithread.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovthemeconfig.h>
#include <ovwebview.h>
#include <ovwebviewdatahandlerimpl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

// The widgets are children of the window, so Qt deletes them with it; the Form itself is a plain
// struct that the window's destructor deletes. The title widget must exist before makeButton runs,
// since it becomes the parent of both buttons.
struct OvHomeWidget_PopH5Window::Form
{
    QWidget *trueWidget;
    QWidget *title;
    ImageButton *bt_minimize;
    ImageButton *bt_close;
    QWidget *H5_window;
    QHBoxLayout *webLayout;

    explicit Form(QWidget *window)
    {
        auto *verticalLayout = new QVBoxLayout(window);
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        trueWidget = new QWidget(window);
        trueWidget->setObjectName(QStringLiteral("trueWidget"));
        QFont font = trueWidget->font();
        font.setPixelSize(11);
        trueWidget->setFont(font);
        verticalLayout->addWidget(trueWidget);
        auto *verticalLayout_2 = new QVBoxLayout(trueWidget);
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(0, 0, 0, 1);
        title = new QWidget(trueWidget);
        title->setObjectName(QStringLiteral("title"));
        title->setMinimumSize(0, 32);
        // Equal minimum and maximum heights pin the bar to 32 pixels, while 16777215, Qt's largest
        // widget size, leaves the width free.
        title->setMaximumSize(16777215, 32);
        auto *titleLayout = new QHBoxLayout(title);
        titleLayout->setSpacing(0);
        titleLayout->setContentsMargins(0, 0, 0, 0);
        titleLayout->addSpacerItem(new QSpacerItem(458, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        bt_minimize = makeButton(QStringLiteral("bt_minimize"));
        bt_close = makeButton(QStringLiteral("bt_close"));
        titleLayout->addWidget(bt_minimize);
        titleLayout->addWidget(bt_close);
        verticalLayout_2->addWidget(title);
        H5_window = new QWidget(trueWidget);
        H5_window->setObjectName(QStringLiteral("H5_window"));
        // One pixel on each side, together with the one-pixel bottom margin of verticalLayout_2,
        // keeps the web view from covering the window's edges.
        H5_window->setContentsMargins(1, 0, 1, 0);
        webLayout = new QHBoxLayout(H5_window);
        webLayout->setContentsMargins(0, 0, 0, 0);
        verticalLayout_2->addWidget(H5_window);
        window->resize(481, 441);
    }

    ImageButton *makeButton(const QString &name)
    {
        auto *button = new ImageButton(title);
        button->setObjectName(name);
        button->setFixedSize(46, 32);
        button->setIconSize(QSize(46, 32));
        return button;
    }
};

OvHomeWidget_PopH5Window::OvHomeWidget_PopH5Window(QWidget *parent, OvHomeWebService *service)
    : BaseFramelessDialog(parent)
    , form(new Form(this))
    , service(service ? service : OvHomeWebPagePresenter::instance())
{
    setObjectName(QStringLiteral("OvHomeWidget_PopH5Window"));
    setCenterOnShow(false);
    AppNameTitle::follow(this);
    setTitleBar(form->title);
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(HomeResources::homeStyleSheet))));
    form->bt_minimize->setAccessibleName(tr("最小化"));
    form->bt_close->setAccessibleName(tr("关闭"));
    form->bt_close->setProperty("compose", testFramelessAttribute(OvFL::Effect));

    view = new OvWebView(this, this);
    view->setWhiteBackground(true);
    view->setViewDataHandler(new OvWebViewDataHandlerImpl(this));
    connect(view, &OvWebView::sigPostMessage, this, &OvHomeWidget_PopH5Window::sigPostMessage);
    connect(view, &OvWebView::sigCloseRedirect, this, &OvHomeWidget_PopH5Window::sigCloseRedirect);
    // Inside this constructor the plain name service means the parameter, which may be null;
    // this->service is the member that already holds the fallback instance.
    connect(view, &OvWebView::sigNoticeMeetingSuccess, this->service, &OvHomeWebService::requestAllMeetings);
    connect(form->bt_minimize, &QPushButton::clicked, this, [this] { showMinimized(); });
    connect(form->bt_close, &QPushButton::clicked, this, [this] {
        // The signal goes out before close(), so directly connected receivers run while the window
        // is still open.
        emit closePopH5Window();
        close();
    });
    form->webLayout->addWidget(view);
}

OvHomeWidget_PopH5Window::~OvHomeWidget_PopH5Window()
{
    delete form;
}

RookSDK::OvDynUpsModuleType OvHomeWidget_PopH5Window::moduleType()
{
    return RookSDK::OvDynUpsModuleType(popType_ == PopType_Summary ? 15 : 14);
}

QString OvHomeWidget_PopH5Window::entry(const QMap<QString, QVariant> &entries)
{
    switch (popType_) {
    case PopType_Schedule:
    // Live pages use the same entry as scheduling. A missing key yields an invalid QVariant, so
    // the result is then an empty string.
    case PopType_Live:
        return entries.value(QStringLiteral("meetingSchedule")).toString();
    case PopType_Summary:
        return entries.value(QStringLiteral("summary")).toString();
    }
    return QString();
}

QString OvHomeWidget_PopH5Window::extraQuery()
{
    return QString();
}

void OvHomeWidget_PopH5Window::setPopType(int type)
{
    // Checked before the cast, so popType_ holds only listed values. A call with 3, for example,
    // is logged and leaves the earlier type in place.
    if (type < PopType_Schedule || type > PopType_Live) {
        logMessage("UI", 1, "%s unknown type %d", "OvHomeWidget_PopH5Window::setPopType", type);
        return;
    }
    popType_ = PopH5Type(type);
    if (popType_ != PopType_Live)
        return;
    auto *page = new MyLiveWebEnginePage(view);
    view->setPage(page);
    connect(page, &MyLiveWebEnginePage::sigDownloadInvitationCodes, this,
            &OvHomeWidget_PopH5Window::onDownloadInvitationCodes);
    // The lambda reads pageUrl when the signal arrives, so a retry loads the address of the latest
    // loadUrl call.
    connect(view, &OvWebView::sigLoadFailedRefresh, this, [this] { view->load(QUrl(pageUrl)); });
    connect(service, &OvHomeWebService::downloadResult, this, &OvHomeWidget_PopH5Window::onDownloadResult);
}

void OvHomeWidget_PopH5Window::loadUrl(const QString &url)
{
    pageUrl = url;
    view->load(QUrl(url));
}

void OvHomeWidget_PopH5Window::showOver(QWidget *anchor)
{
    mustBeOnGuiThread("OvHomeWidget_PopH5Window::showOver");
    if (anchor) {
        // A top-level window is moved in global coordinates, so the anchor's corner is converted
        // first. If the anchor has no screen, an empty rectangle is passed on. With no anchor at
        // all, the window shows wherever it already is.
        const QRect anchorRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        QScreen *screen = anchor->screen();
        move(popOverPosition(anchorRect, screen ? screen->availableGeometry() : QRect(), size()));
    }
    show();
    raise();
}

QString OvHomeWidget_PopH5Window::downloadFolder()
{
    const QString folder = QDir(appDataRoot()).filePath(QStringLiteral("downloads"));
    // mkpath also makes missing parent folders and accepts a folder that already exists, so the
    // method can be called repeatedly.
    QDir().mkpath(folder);
    return folder;
}

void OvHomeWidget_PopH5Window::onDownloadInvitationCodes(const QString &url)
{
    // Stored before the request goes out, so an answer can be matched even if it comes during the
    // call. A newer request takes the place of an older one with a different address, whose result
    // is then ignored.
    downloadUrl = url;
    service->downloadFile(url, downloadFolder());
}

void OvHomeWidget_PopH5Window::onDownloadResult(int status, const QString &localPath, const QString &fileName,
                                                const QString &url)
{
    // The service can be the shared instance, so results of downloads this window did not ask for
    // may arrive here; the address tells them apart.
    if (url != downloadUrl)
        return;
    if (status != 2) {
        // Only status 2 goes on to the save offer. The address is passed through
        // addressWithoutValue for securityKey before logging; keep that step when changing the
        // message.
        logMessage("UI", 1, "%s download failed, status=%d, url=%s",
                   "OvHomeWidget_PopH5Window::onDownloadResult", status,
                   addressWithoutValue(url, QStringLiteral("securityKey")).toUtf8().constData());
        return;
    }
    offerDownloadedFile(this,
                        {localPath, fileName, downloadFolder(), tr("保存文件"), tr("Text file(*.txt);")},
                        "OvHomeWidget_PopH5Window::onDownloadResult");
}
