#include "ovhomepages.h"

#include <ovwebview.h>

#include <QRegularExpression>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEnginePage>

AddressBookPage::AddressBookPage(const QString &address, QWidget *parent)
    : OvHomeWebPage(parent)
    , m_address(address)
{
    setObjectName(QStringLiteral("AddressBookPage"));
    loadUrl(address);
}

void AddressBookPage::reload()
{
    loadUrl(m_address);
}

FolderPage::FolderPage(const QString &address, QWidget *parent, int)
    : OvHomeWebPage(parent)
    , m_address(address)
{
    setObjectName(QStringLiteral("FolderPage"));
    loadUrl(address);
    connect(this, &OvHomeWebPage::webViewCreated, this, [this](OvWebView *view) {
        connect(view, &OvWebView::sigOpenSummary, this, &FolderPage::sigOpenSummary);
    });
}

void FolderPage::reload(bool)
{
    loadUrl(m_address);
}

OvMyMeetingsPage::OvMyMeetingsPage(const QString &address, QWidget *parent)
    : OvHomeWebPage(parent)
    , m_address(address)
{
    setObjectName(QStringLiteral("OvMyMeetingsPage"));
    connect(this, &OvHomeWebPage::webViewCreated, this, [this](OvWebView *view) {
        connect(view, &OvWebView::sigRedirect, this, &OvMyMeetingsPage::sigRedirect);
        connect(view, &OvWebView::sigCloseRedirect, this, &OvMyMeetingsPage::sigCloseRedirect);
        connect(view, &OvWebView::sigOpenSummary, this, &OvMyMeetingsPage::sigOpenSummary);
    });
}

QString OvMyMeetingsPage::moduleUrl(const QString &module) const
{
    QUrl url(m_address);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("module"), module);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void OvMyMeetingsPage::loadScheduled(const QString &scheduledId)
{
    QUrl url(m_address);
    if (!scheduledId.isEmpty()) {
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("scheduledId"), scheduledId);
        url.setQuery(query);
    }
    loadUrl(url.toString(QUrl::FullyEncoded));
}

QString OvMyMeetingsPage::messageScript(const QString &function, const QString &message)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_$][\\w$]*$"));
    if (!identifier.match(function).hasMatch())
        return QString();
    QString quoted;
    quoted.reserve(message.size() + 8);
    for (const QChar c : message) {
        switch (c.unicode()) {
        case '\\':
            quoted += QLatin1String("\\\\");
            break;
        case '\'':
            quoted += QLatin1String("\\'");
            break;
        case '\n':
            quoted += QLatin1String("\\n");
            break;
        case '\r':
            quoted += QLatin1String("\\r");
            break;
        case 0x2028:
            quoted += QLatin1String("\\u2028");
            break;
        case 0x2029:
            quoted += QLatin1String("\\u2029");
            break;
        case '<':
            quoted += QLatin1String("\\x3c");
            break;
        default:
            quoted += c;
            break;
        }
    }
    return QStringLiteral("window.%1('%2');").arg(function, quoted);
}

bool OvMyMeetingsPage::postMessage(const QString &function, const QString &message)
{
    const QString script = messageScript(function, message);
    if (script.isEmpty() || !webView())
        return false;
    webView()->page()->runJavaScript(script);
    return true;
}

// The live window of this page arrives with the full page.
void OvMyMeetingsPage::closeOwnedPopup() {}

OvHomeWidget_PopH5Window::OvHomeWidget_PopH5Window(QWidget *parent)
    : BaseFramelessWidget(parent)
    , m_page(new OvHomeWebPage(this))
{
    setObjectName(QStringLiteral("OvHomeWidget_PopH5Window"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    connect(m_page, &OvHomeWebPage::webViewCreated, this, [this](OvWebView *view) {
        connect(view, &OvWebView::sigPostMessage, this, &OvHomeWidget_PopH5Window::sigPostMessage);
        connect(view, &OvWebView::sigCloseRedirect, this, &OvHomeWidget_PopH5Window::sigCloseRedirect);
        connect(view, &OvWebView::sigCloseWindow, this, &OvHomeWidget_PopH5Window::closePopH5Window);
    });
}

void OvHomeWidget_PopH5Window::setPopType(int kind)
{
    m_kind = kind;
}

void OvHomeWidget_PopH5Window::loadUrl(const QString &url)
{
    m_page->loadUrl(url);
}

QString OvHomeWidget_PopH5Window::currentAddress() const
{
    return m_page->currentAddress();
}
