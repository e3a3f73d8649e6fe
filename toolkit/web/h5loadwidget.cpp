/*
 * Shows one web page in a frameless dialog and reports the redirect that ends a sign-in. The
 * constructor lays out a title bar and a content area and puts in a view whose page is an
 * SSOLoginWebPage; load then passes addresses to that view. For each navigation the page asks
 * thirdAuthParameters whether it is the redirect, and if so approves the link with MySchemeHandler
 * and emits the parameters. The compact form swaps the title bar for a single close button and
 * also closes when H5Manager announces a meeting. Its close buttons and this automatic closing
 * emit sigH5LoadViewClose.
 */
#include "h5loadwidget.h"

#include "h5manager.h"
#include "ovwebview.h"
#include "ovwebviewdatahandlerimpl.h"
#include "webresources.h"

#include <imagebutton.h>
#include <ovthemeconfig.h>

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Has to stay spelled as the host of the redirect link is.
const char *const thirdAuthWord = "thridauth";
}

SSOLoginWebPage::SSOLoginWebPage(OvWebView *parent)
    : OvWebEnginePage(parent)
{}

QVariantMap SSOLoginWebPage::thirdAuthParameters(const QUrl &url, bool *isRedirect)
{
    const bool redirect = url.scheme() == QLatin1String("tamaro") &&
                          url.host().compare(QLatin1String(thirdAuthWord), Qt::CaseInsensitive) == 0;
    // Written for both outcomes, because an empty map alone cannot tell a redirect without items
    // from some other address.
    if (isRedirect)
        *isRedirect = redirect;
    QVariantMap parameters;
    if (!redirect)
        return parameters;
    // An item splits at its first "=" only, so Base64 padding stays; items without "=" are left out.
    const QStringList items = url.query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        const int equals = item.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // Decoded only after splitting, so an encoded separator stays inside its value: "a=1%262"
        // gives "1&2". When a name is repeated, the last value remains.
        parameters.insert(QUrl::fromPercentEncoding(item.left(equals).toUtf8()),
                          QUrl::fromPercentEncoding(item.mid(equals + 1).toUtf8()));
    }
    return parameters;
}

// Returns true for the redirect so that the engine goes on to request it; the approval must be
// recorded before that, since MySchemeHandler looks for it when the request arrives.
bool SSOLoginWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    bool redirect = false;
    const QVariantMap parameters = thirdAuthParameters(url, &redirect);
    // The redirect still goes on to the link-scheme handler, through which the sign-in windows learn the
    // result: URLs fold the host's case, so no spelling of the word can be kept from them.
    if (!redirect)
        return mayNavigate(url, type, isMainFrame);
    // The sign-in answer is a redirect from the sign-in provider's site by design.
    MySchemeHandler::approveLink(url, true);
    // Emitted inside the navigation callback, so directly connected slots run before the link
    // handler sees the redirect.
    emit sigSSOLoginSuccess(parameters);
    return true;
}

// Builds the full dialog first and then, if compact, alters it; the view comes last, into the
// finished content area.
H5LoadWidget::H5LoadWidget(QWidget *parent, bool compact)
    : BaseFramelessDialog(parent)
    , compact(compact)
{
    initWebResources();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("H5LoadWidget"));
    resize(800, 500);
    setWindowTitle(tr("Form"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(1, 1, 1, 1);
    auto *trueWidget = new QWidget(this);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    grid->addWidget(trueWidget, 0, 0);
    auto *column = new QVBoxLayout(trueWidget);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QWidget(trueWidget);
    title->setObjectName(QStringLiteral("title"));
    title->setFixedHeight(32);
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout"));
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QPushButton *minimise = addTitleButton(title, "bt_minimize");
    QPushButton *maximise = addTitleButton(title, "bt_maximize");
    QPushButton *closeButton = addTitleButton(title, "bt_close");
    for (QPushButton *button : {minimise, maximise, closeButton})
        titleLayout->addWidget(button);
    column->addWidget(title);
    auto *content = new QWidget(trueWidget);
    content->setObjectName(QStringLiteral("widget_2"));
    auto *contentLayout = new QGridLayout(content);
    contentLayout->setObjectName(QStringLiteral("gridLayout_2"));
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(content, 1);

    setFramelessStyleSheet(QString::fromLatin1(WebResources::h5LoadStyle));
    setAttribute(Qt::WA_TranslucentBackground);
    // On a 1920 x 1080 screen at the origin the centres are (959, 539) and (399, 249), so the
    // dialog moves to (560, 290). primaryScreen is null when there is no screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    setFramelessAttribute(OvFL::Moveable, false);
    setTitleBar(title);
    setTitleBarColor(QColor(32, 33, 35));
    setContentContainer(trueWidget);
    const bool compose = testFramelessAttribute(OvFL::Effect);
    closeButton->setProperty("compose", compose);

    if (compact) {
        resize(520, 310);
        title->hide();
        setTitleBarColor(Qt::white);
        // A child of the dialog made after trueWidget, so it is stacked above it and the page does
        // not cover it.
        auto *scheduleClose = new ImageButton(this);
        scheduleClose->setObjectName(QStringLiteral("bt_schedule_close"));
        scheduleClose->setStyleSheet(readStyleSheet(QString::fromLatin1(WebResources::h5LoadStyle)) +
                                     QStringLiteral("QPushButton{border:none;}"));
        scheduleClose->setProperty("compose", compose);
        scheduleClose->setIconSize(QSize(46, 32));
        scheduleClose->setFixedSize(46, 32);
        scheduleClose->setToolTip(tr("关闭"));
        scheduleClose->setAccessibleName(tr("关闭"));
        // No layout holds this button, so it is placed by hand: 520 - 46 - 4 puts it at x = 470,
        // four pixels from the right and top edges. It does not follow a later change of size.
        scheduleClose->move(width() - scheduleClose->width() - 4, 4);
        connect(scheduleClose, &QPushButton::clicked, this, &H5LoadWidget::closeClick);
        trueWidget->setStyleSheet(QStringLiteral("#trueWidget{border:none;border-radius: 3px;}"));
        const auto closeOnMeeting = [this] {
            close();
            emit sigH5LoadViewClose();
        };
        // These signals are shared by the whole process, so a meeting started from another page
        // closes this dialog too. They come only after H5Manager::init has connected the link
        // handler. The dialog as context ends the connections with it.
        connect(H5Manager::instance(), &H5Manager::sigMeetingStart, this, closeOnMeeting);
        connect(H5Manager::instance(), &H5Manager::sigCompereStart, this, closeOnMeeting);
    }
    maximise->hide();
    connect(closeButton, &QPushButton::clicked, this, &H5LoadWidget::closeClick);
    connect(maximise, &QPushButton::clicked, this, &H5LoadWidget::onBTMAXClicked);
    connect(minimise, &QPushButton::clicked, this, [this] { showMinimized(); });

    view = new OvWebView(content);
    view->setViewDataHandler(new OvWebViewDataHandlerImpl(this));
    connect(view, &OvWebView::sigScheduleMeetingFinished, this, &H5LoadWidget::onScheduleMeetingFinished);
    // Set before anything is loaded, so that the redirect cannot pass through a page that does not
    // know it.
    view->setPage(new SSOLoginWebPage(view));
    contentLayout->addWidget(view, 0, 0);
}

// NoFocus keeps the keyboard with the web page when a title button is clicked.
QPushButton *H5LoadWidget::addTitleButton(QWidget *title, const char *name)
{
    auto *button = new QPushButton(title);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(46, 32);
    button->setIconSize(QSize(46, 32));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void H5LoadWidget::load(const QUrl &url)
{
    view->load(url);
}

// Closes first and emits last: receivers may release the dialog on this signal, so no member may
// be used after it.
void H5LoadWidget::closeClick()
{
    close();
    emit sigH5LoadViewClose();
}

// Only the compact dialog ends with the scheduling; the full one stays open.
void H5LoadWidget::onScheduleMeetingFinished()
{
    if (compact)
        closeClick();
}

// Follows its own flag, which changes nowhere else, rather than asking the window for its state.
void H5LoadWidget::onBTMAXClicked()
{
    if (maximised)
        showNormal();
    else
        showMaximized();
    maximised = !maximised;
}
