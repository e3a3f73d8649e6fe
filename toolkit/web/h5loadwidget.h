#pragma once

#include "ovwebenginepage.h"

#include <baseframelessdialog.h>

#include <QVariantMap>

class OvWebView;
class QPushButton;

// The page of the web loading window: it recognises the redirect that ends an outside authority's
// sign-in ("tamaro://thridAuth?") and reports its parameters; the link-scheme handler then takes the
// redirect on. Every navigation is accepted as it stands, without the view's link filter. GUI thread.
class SSOLoginWebPage : public OvWebEnginePage
{
    Q_OBJECT
public:
    explicit SSOLoginWebPage(OvWebView *parent);

    // The sign-in parameters of a redirect, fully decoded; empty for any other address.
    static QVariantMap thirdAuthParameters(const QUrl &url, bool *isRedirect = nullptr);

signals:
    void sigSSOLoginSuccess(QVariantMap loginInfo);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
};

// A small frameless dialog showing one web page: the single-sign-on page, or, compact, the scheduled-
// meeting page with only a close button, which goes away when its page starts or hosts a meeting. Its
// creators show it, load the page and release it after sigH5LoadViewClose. GUI thread.
class H5LoadWidget : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit H5LoadWidget(QWidget *parent = nullptr, bool compact = false);

    void load(const QUrl &url);
    OvWebView *webView() const { return view; }
    bool isCompact() const { return compact; }

signals:
    void sigH5LoadViewClose();

public slots:
    void closeClick();
    void onScheduleMeetingFinished();
    void onBTMAXClicked();

private:
    QPushButton *addTitleButton(QWidget *title, const char *name);

    bool maximised = false;
    bool compact;
    OvWebView *view = nullptr;
};
