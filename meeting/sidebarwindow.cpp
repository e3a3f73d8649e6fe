/*
 * Fills the panel edge to edge with one web view and hands itself to that view as the source of
 * its module kind, entry address and extra query. loadUrl can be called again whenever the page
 * has to change.
 */
#include "sidebarwindow.h"

#include <logging.h>
#include <ovwebenginepage.h>
#include <ovwebview.h>
#include <ovwebviewdatahandlerimpl.h>

#include <QGridLayout>
#include <QUrl>

namespace {
constexpr int kLiveManageModule = 6;
} // namespace

SideBarWindow::SideBarWindow(QWidget *parent)
    : QWidget(parent)
    , m_view(new OvWebView(this, this))
{
    setObjectName(QStringLiteral("SideBarWindow"));
    m_view->setViewDataHandler(new OvWebViewDataHandlerImpl(m_view));
    m_view->hideLoadingView();
    connect(m_view, &OvWebView::sigLoadFinished, this, [](bool ok) {
        if (!ok)
            logMessage("UI", 1, "SideBarWindow loadUrl failed %d", ok);
    });
    m_view->setPage(new OvWebEnginePage(m_view));
    auto *layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setStyleSheet(QStringLiteral("background-color: rgb(36, 41, 54);"));
}

void SideBarWindow::loadUrl(const QString &url)
{
    // Tolerant mode lets QUrl repair small mistakes in an address, such as a bare space, instead
    // of rejecting it.
    m_view->load(QUrl(url, QUrl::TolerantMode));
}

// The web view's module interface names the engine's module kinds.
RookSDK::OvDynUpsModuleType SideBarWindow::moduleType()
{
    return RookSDK::OvDynUpsModuleType(kLiveManageModule);
}

// A map without the key gives an invalid QVariant, whose text is an empty string.
QString SideBarWindow::entry(const QMap<QString, QVariant> &entries)
{
    return entries.value(QStringLiteral("liveManage")).toString();
}

QString SideBarWindow::extraQuery()
{
    return QString();
}
