#pragma once

#include <basepagerwidget.h>
#include <ovcloudconfiginterface.h>
#include <ovwebviewinterfaces.h>

class OvWebView;

// The older home window's my-meetings page: the server's meeting scheduler in a web view. Intercepted call
// and host links become the page's two signals; the home window joins or opens host control. GUI thread
// only.
class MyMeetingsPage : public BasePagerWidget, public OvWebViewDynUpsModule, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    explicit MyMeetingsPage(QWidget *parent = nullptr);
    ~MyMeetingsPage() override;

    void onPageCommand(int) override {}

    void reload();
    QString buildUrl() const;
    static QString abilitiesParam();
    QString pageUrl() const { return _pageUrl; }
    OvWebView *webView() const { return _webView; }

    RookSDK::OvDynUpsModuleType moduleType() override;
    QString entry(const QMap<QString, QVariant> &entries) override;
    QString extraQuery() override;
    void onCloudConfigChanged(QMap<QString, QString> config) override;

signals:
    void sigMeetingStart(const QString &callNumber, const QString &scheduledMeetingId,
                         const QString &meetingStartTime);
    void sigCompereStart(const QString &scheduledMeetingId, const QString &meetingNum, const QString &name);

public slots:
    void onPageLink(const QString &url);

protected:
    void changeEvent(QEvent *event) override;

private:
    void onWebLoadFinished(bool ok);
    void load();

    QString _pageUrl;
    OvWebView *_webView = nullptr;
    bool _linkHandled = false;
};
