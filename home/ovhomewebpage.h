#pragma once

#include <QObject>

#include <functional>

class OvWebView;
class QLayout;
class QWidget;

// The web view of a home page, made only at the page's first show or load, so that an idle home window
// starts no web engine. The page's factory builds the view; it is added to the page's layout. GUI thread.
class OvHomeWebPage : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<OvWebView *()>;

    OvHomeWebPage(QWidget *host, QLayout *layout, Factory factory);

    OvWebView *view() const { return m_view; }
    OvWebView *ensureView();

signals:
    // The view exists now; the page connects its signals here.
    void viewCreated(OvWebView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLayout *m_layout;
    Factory m_factory;
    OvWebView *m_view = nullptr;
};
