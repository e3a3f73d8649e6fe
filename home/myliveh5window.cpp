/*
 * Shows the live pages in a frameless window and turns what happens there into signals for its
 * owner. The constructor builds the view and its page, then wires three sources: the page's
 * navigations, the link events of the shared H5Manager and the title-bar buttons. The slots for
 * the first two re-emit what they get, so an owner can connect to the window alone. The
 * constructor sets no address; loadUrl supplies it.
 */
#include "myliveh5window.h"

#include <h5manager.h>
#include <imagebutton.h>
#include <liveplayerwideget.h>
#include <ovwebview.h>
#include <ovwebviewdatahandlerimpl.h>

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QUrl>

MyLiveH5WebEnginePage::MyLiveH5WebEnginePage(OvWebView *parent)
    : OvWebEnginePage(parent)
{}

bool MyLiveH5WebEnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    const QString text = url.toString();
    // The match runs over the whole address text and does not look at isMainFrame, so a chat page
    // opened inside a frame is reported as well.
    if (text.contains(QLatin1String("/nop/live/chat")) || text.contains(QLatin1String("/build/chat")))
        emit sigSetLiveManagerUrl(text);
    return OvWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

MyLiveH5Window::MyLiveH5Window(QWidget *parent)
    : BaseFramelessWidget(parent)
    , form(new LiveWindowForm(this, QStringLiteral("MyLiveH5Window")))
{
    setStyleSheet(LiveWindowForm::styleSheet());
    setWindowTitle(tr("Form"));
    form->lb_title->setText(tr("直播"));
    form->bt_min->setAccessibleName(tr("最小化"));
    form->bt_max->setAccessibleName(tr("最大化"));
    form->bt_close->setAccessibleName(tr("关闭"));
    resize(1260, 562);
    setTitleBar(form->titlebar, false);
    // The casts give the braced list a single element type, whatever each button's own class is.
    for (QWidget *button : {static_cast<QWidget *>(form->bt_min), static_cast<QWidget *>(form->bt_max),
                            static_cast<QWidget *>(form->bt_close)})
        addExcludeItem(button);
    setFramelessAttribute(OvFL::Moveable, true);
    moveToScreenCenter();
    m_view = new OvWebView(this, this);
    m_view->setViewDataHandler(new OvWebViewDataHandlerImpl(this));
    auto *page = new MyLiveH5WebEnginePage(m_view);
    // H5Manager is one shared instance, so its signals reach each window of this class that
    // exists. With this window as the receiver, Qt drops the connections when the window is
    // destroyed.
    connect(H5Manager::instance(), &H5Manager::sigLiveStart, this, &MyLiveH5Window::onEnterMyLiveMeeting);
    connect(H5Manager::instance(), &H5Manager::sigLiveCompereStart, this,
            &MyLiveH5Window::onMyLiveOpenMeetingControl);
    m_view->setPage(page);
    form->gridLayout->addWidget(m_view);
    connect(page, &MyLiveH5WebEnginePage::sigSetLiveManagerUrl, this, &MyLiveH5Window::onSetLiveManagerUrl);
    connect(form->bt_min, &QPushButton::clicked, this, [this] { showMinimized(); });
    connect(form->bt_close, &QPushButton::clicked, this, [this] {
        // Emitted before close(), so directly connected slots run while the window is still open.
        emit sigSetLiveEnd();
        close();
    });
    connect(form->bt_max, &QPushButton::clicked, this, &MyLiveH5Window::onMaxOrNormal);
}

MyLiveH5Window::~MyLiveH5Window()
{
    delete form;
}

RookSDK::OvDynUpsModuleType MyLiveH5Window::moduleType()
{
    return RookSDK::OvDynUpsModuleType(6);
}

QString MyLiveH5Window::entry(const QMap<QString, QVariant> &entries)
{
    // A missing "chat" entry gives an empty string, because QMap::value then returns an invalid
    // QVariant.
    return entries.value(QStringLiteral("chat")).toString();
}

QString MyLiveH5Window::extraQuery()
{
    return QString();
}

void MyLiveH5Window::setTitle(const QString &title)
{
    setWindowTitle(title);
    form->lb_title->setText(title);
}

void MyLiveH5Window::loadUrl(const QString &url)
{
    m_view->load(QUrl(url));
    m_view->page()->setAttribute(IWebEnginePage::PluginsEnabled, true);
}

void MyLiveH5Window::onEnterMyLiveMeeting(const QString &requestUrl)
{
    emit sigEnterMyLiveMeeting(requestUrl);
}

void MyLiveH5Window::onSetLiveManagerUrl(const QString &requestUrl)
{
    emit sigSetLiveManagerUrl(requestUrl);
}

void MyLiveH5Window::onMyLiveOpenMeetingControl(const QString &requestUrl)
{
    emit sigMyLiveOpenMeetingControl(requestUrl);
}

void MyLiveH5Window::onMaxOrNormal()
{
    ImageButton *button = form->bt_max;
    // The state is read before it changes. The icons show what the next click will do: after
    // showNormal the button offers maximizing (max_*), after showMaximized it offers restoring
    // (restore_*).
    if (isMaximized()) {
        showNormal();
        button->setIcon(QStringLiteral(":/res/meeting/max_normal.png"), false);
        button->setHoverIcon(QStringLiteral(":/res/meeting/max_over.png"), false);
        button->setClickIcon(QStringLiteral(":/res/meeting/max_click.png"));
    } else {
        showMaximized();
        button->setIcon(QStringLiteral(":/res/meeting/restore_normal.png"), false);
        button->setHoverIcon(QStringLiteral(":/res/meeting/restore_over.png"), false);
        button->setClickIcon(QStringLiteral(":/res/meeting/restore_click.png"));
    }
}

void MyLiveH5Window::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
    BaseFramelessWidget::changeEvent(event);
}
