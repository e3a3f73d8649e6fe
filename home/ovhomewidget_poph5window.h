#pragma once

#include <baseframelessdialog.h>
#include <ovwebviewinterfaces.h>

class ImageButton;
class OvHomeWebService;
class OvWebView;

// The pop-up web window over the home window: scheduling, templates, summaries and live management.
// For live management it also saves the invitation-code files the page downloads, where the user
// chooses, never losing an existing file on a failed move. A null service means the engine's. GUI thread.
class OvHomeWidget_PopH5Window : public BaseFramelessDialog, public OvWebViewDynUpsModule
{
    Q_OBJECT
public:
    enum PopH5Type { PopType_Schedule = 0, PopType_Summary = 1, PopType_Live = 2 };

    explicit OvHomeWidget_PopH5Window(QWidget *parent = nullptr, OvHomeWebService *service = nullptr);
    ~OvHomeWidget_PopH5Window() override;

    void setPopType(int type);
    int popType() const { return popType_; }
    void loadUrl(const QString &url);
    QString currentAddress() const { return pageUrl; }
    void showOver(QWidget *anchor);
    OvWebView *webView() const { return view; }

    // Where the engine puts the live page's downloads.
    static QString downloadFolder();

    RookSDK::OvDynUpsModuleType moduleType() override;
    QString entry(const QMap<QString, QVariant> &entries) override;
    QString extraQuery() override;

public slots:
    void onDownloadResult(int status, const QString &localPath, const QString &fileName, const QString &url);

signals:
    void sigPostMessage(const QString &jsonstr, const QString &type, const QString &callback);
    void sigCloseRedirect(const QString &type, const QString &title, const QString &width,
                          const QString &height, const QString &url, const QString &closeMsg);
    void closePopH5Window();

private:
    void onDownloadInvitationCodes(const QString &url);

    struct Form;
    Form *form;
    OvHomeWebService *service;
    OvWebView *view;
    PopH5Type popType_ = PopType_Schedule;
    QString downloadUrl;
    QString pageUrl;
};
