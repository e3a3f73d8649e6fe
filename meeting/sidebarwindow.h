#pragma once

#include <ovwebviewinterfaces.h>

#include <QWidget>

class OvWebView;

// The panel beside the video that shows the live-stream management page while the meeting is streamed.
// A page that fails to load is only logged. GUI thread only.
class SideBarWindow : public QWidget, public OvWebViewDynUpsModule
{
    Q_OBJECT
public:
    explicit SideBarWindow(QWidget *parent = nullptr);

    void loadUrl(const QString &url);
    OvWebView *webView() const { return m_view; }

    RookSDK::OvDynUpsModuleType moduleType() override;
    QString entry(const QMap<QString, QVariant> &entries) override;
    QString extraQuery() override;

private:
    OvWebView *m_view;
};
