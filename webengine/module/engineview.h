#pragma once

#include <iwebengine.h>

#include <QPointer>
#include <QWebEngineView>

class EnginePage;
class QWebChannel;

// The engine's view of a client's web view: one page at a time, the page bridge on its own channel.
class EngineView : public QWebEngineView, public IWebEngineView
{
    Q_OBJECT
public:
    EngineView(IWebEngineViewClient *client, QWidget *parent);
    ~EngineView() override;

    QWidget *widget() override { return this; }
    void setPage(IWebEnginePage *page) override;
    void setBridgeObject(QObject *object) override;
    QObject *bridgeObject() const override;
    void setBridgeAttached(bool attached) override;
    bool isBridgeAttached() const override;
    void showDevTools(const QSize &size) override;
    void hideDevTools() override;
    void closeDevTools() override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    IWebEngineViewClient *client;
    QWebChannel *channel;
    QPointer<QWebEngineView> devTools;
};
