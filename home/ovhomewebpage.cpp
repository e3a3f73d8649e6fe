#include "ovhomewebpage.h"

#include "mylivewebenginepage.h"

#include <ovwebview.h>

#include <QVBoxLayout>

OvHomeWebPage::OvHomeWebPage(QWidget *parent)
    : BasePagerWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void OvHomeWebPage::onPageCommand(int) {}

void OvHomeWebPage::ensureView()
{
    if (m_view)
        return;
    m_view = new OvWebView(this);
    auto *page = new MyLiveWebEnginePage(m_view);
    m_view->setPage(page);
    connect(page, &MyLiveWebEnginePage::sigOpenMyLiveH5Window, this, &OvHomeWebPage::sigOpenMyLiveH5Window);
    connect(page, &MyLiveWebEnginePage::sigDownloadInvitationCodes, this,
            &OvHomeWebPage::sigDownloadInvitationCodes);
    layout()->addWidget(m_view);
    emit webViewCreated(m_view);
}

void OvHomeWebPage::loadUrl(const QString &url)
{
    m_address = QUrl(url);
    if (m_view)
        m_view->load(m_address);
}

void OvHomeWebPage::showEvent(QShowEvent *event)
{
    BasePagerWidget::showEvent(event);
    if (m_view)
        return;
    ensureView();
    if (m_address.isValid() && !m_address.isEmpty())
        m_view->load(m_address);
}
