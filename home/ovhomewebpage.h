#pragma once

#include "basepagerwidget.h"

#include <QUrl>

class OvWebView;
class MyLiveWebEnginePage;

// A home page around one web view that exists only from the page's first show or load on: an idle home
// window starts no web engine. Its page filters live and call links. GUI thread only.
class OvHomeWebPage : public BasePagerWidget
{
    Q_OBJECT
public:
    explicit OvHomeWebPage(QWidget *parent = nullptr);

    // Loads now when the view exists, else at the first show.
    void loadUrl(const QString &url);
    QString currentAddress() const { return m_address.toString(); }
    bool hasWebView() const { return m_view != nullptr; }
    OvWebView *webView() const { return m_view; }
    void onPageCommand(int command) override;

signals:
    void sigOpenMyLiveH5Window(const QString &url);
    void sigDownloadInvitationCodes(const QString &url);
    // The view exists now; pages connect its signals here.
    void webViewCreated(OvWebView *view);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ensureView();

    OvWebView *m_view = nullptr;
    QUrl m_address;
};
