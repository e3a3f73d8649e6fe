/*
 * Builds the frame the live windows share and, on top of it, the window that plays one address.
 * LiveWindowForm creates the title bar, the buttons and an empty container; the player's
 * constructor then puts the web view into that container and wires the buttons, the page's
 * full-screen requests and the view's link signal. Afterwards loadUrl starts a page, and a link
 * the view reports goes through onCallScheme, which decodes its address before the system browser
 * may see it. Closing the window deletes it, so the destructor is where holders are told and the
 * view and form are released.
 */
#include "liveplayerwideget.h"

#include "ovwebenginepage.h"
#include "ovwebview.h"
#include "ovwebviewdatahandlerimpl.h"
#include "webresources.h"

#include <appnametitle.h>
#include <imagebutton.h>
#include <logging.h>
#include <windowutils.h>

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {
// Three of these at 32 pixels each make the 96 pixels that the title bar keeps free on its left.
ImageButton *liveWindowButton(QWidget *parent, const char *name)
{
    auto *button = new ImageButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(32, 32);
    button->setIconSize(QSize(12, 12));
    return button;
}
} // namespace

// Every widget is created under the window, which owns them; the struct just keeps pointers, so
// deleting it destroys no widget. Any object name other than "MyLiveH5Window" gets the player's
// measures.
LiveWindowForm::LiveWindowForm(QWidget *window, const QString &objectName)
{
    const bool manager = objectName == QLatin1String("MyLiveH5Window");
    window->setObjectName(objectName);
    window->resize(manager ? QSize(851, 534) : QSize(700, 470));
    auto *verticalLayout = new QVBoxLayout(window);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    titlebar = new QWidget(window);
    titlebar->setObjectName(QStringLiteral("titlebar"));
    titlebar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    titlebar->setAttribute(Qt::WA_StyledBackground);
    // Without this fixed height the bar takes its height from its size hint, that is from the
    // 32-pixel buttons and the label.
    if (manager)
        titlebar->setFixedHeight(32);
    auto *horizontalLayout_3 = new QHBoxLayout(titlebar);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    // The left margin equals the width of the three buttons on the right (3 x 32 = 96), so the
    // expanding spacers centre the title on the whole window and not on the space left over.
    horizontalLayout_3->setContentsMargins(96, 0, 0, 0);
    horizontalLayout_3->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    lb_title = new QLabel(titlebar);
    lb_title->setObjectName(QStringLiteral("lb_title"));
    horizontalLayout_3->addWidget(lb_title);
    horizontalLayout_3->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bt_min = liveWindowButton(titlebar, "bt_min");
    bt_max = liveWindowButton(titlebar, "bt_max");
    bt_close = liveWindowButton(titlebar, "bt_close");
    horizontalLayout_3->addWidget(bt_min);
    horizontalLayout_3->addWidget(bt_max);
    horizontalLayout_3->addWidget(bt_close);
    verticalLayout->addWidget(titlebar);
    widget_container = new QWidget(window);
    widget_container->setObjectName(QStringLiteral("widget_container"));
    gridLayout = new QGridLayout(widget_container);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(widget_container, 1);
}

QString LiveWindowForm::styleSheet()
{
    // Comes before the read because the style sheet's path points into the Qt resource system.
    initWebResources();
    return readStyleSheetFile(QStringLiteral(":/stylesheet/style_myliveh5window.qss"));
}

livePlayerWideget::livePlayerWideget(QWidget *parent)
    : BaseFramelessWidget(parent)
    , form(new LiveWindowForm(this, QStringLiteral("livePlayerWideget")))
    , view(new OvWebView(nullptr))
{
    setTitleBar(form->titlebar, false);
    setContentContainer(form->widget_container);
    setStyleSheet(QStringLiteral("#livePlayerWideget{background-color:white;}") +
                  LiveWindowForm::styleSheet());
    // close() destroys the object, so it must live on the heap and no pointer to it may be used
    // after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    AppNameTitle::follow(this);
    form->bt_min->setAccessibleName(tr("最小化"));
    form->bt_max->setAccessibleName(tr("最大化"));
    form->bt_close->setAccessibleName(tr("关闭"));
    view->setViewDataHandler(new OvWebViewDataHandlerImpl(this));
    auto *page = new OvWebEnginePage(view);
    view->setPage(page);
    form->gridLayout->addWidget(view);
    page->setAttribute(IWebEnginePage::PluginsEnabled, true);
    page->setAttribute(IWebEnginePage::FullScreenSupportEnabled, true);
    // A player's full-screen button takes the whole screen, and its exit brings the window back.
    connect(page, &OvWebEnginePage::fullScreenRequested, this, [this](bool on) {
        if (on)
            showFullScreen();
        else
            showNormal();
    });
    view->setRegisterTamaro(true);
    view->registerScheme(QStringLiteral("openbrowser"));
    connect(view, &OvWebView::callScheme, this, &livePlayerWideget::onCallScheme);
    // The window is white while the page loads and turns black half a second after a load
    // finishes. setStyleSheet replaces the whole sheet, so the shared part is joined on again.
    // With this as the timer's context, nothing runs if the window is closed within that half
    // second.
    connect(view, &OvWebView::sigLoadFinished, this, [this] {
        QTimer::singleShot(500, this, [this] {
            setStyleSheet(QStringLiteral("#livePlayerWideget{background-color:black;}") +
                          LiveWindowForm::styleSheet());
        });
    });
    connect(form->bt_min, &QPushButton::clicked, this, [this] { showMinimized(); });
    connect(form->bt_close, &QPushButton::clicked, this, &QWidget::close);
    // The state is asked from the window at the click and not kept in a flag, so the button also
    // acts rightly after the system has maximized or restored the window.
    connect(form->bt_max, &QPushButton::clicked, this, [this] {
        if (isMaximized()) {
            showNormal();
            form->bt_max->setIcon(QStringLiteral(":/res/meeting/meeting_max.png"), false);
        } else {
            showMaximized();
            form->bt_max->setIcon(QStringLiteral(":/res/meeting/ic_meeting_over.png"), false);
        }
    });
    // Runs after the constructor has returned, so a size the caller sets at once is already
    // counted when the window is centred.
    QTimer::singleShot(100, this, [this] { moveToScreenCenter(); });
}

livePlayerWideget::~livePlayerWideget()
{
    // Emitted first, while the view and the form still exist for the receivers. The layout had
    // made the view a descendant of this window; deleting it here takes it out of its parent, so
    // QWidget's own clean-up does not delete it again. The form is no QObject and needs its own
    // delete.
    emit closeWindow();
    delete view;
    delete form;
}

void livePlayerWideget::loadUrl(const QUrl &url)
{
    logMessage("UI", 2, " %s loadUrl : %s", "livePlayerWideget::loadUrl",
               url.toString().toUtf8().constData());
    view->load(url);
}

void livePlayerWideget::onCallScheme(const QUrl &url, const QString &)
{
    const QString text = url.toString();
    // Links of another kind, and one without a query, are dropped here without a log line.
    if (!text.contains(QLatin1String("openbrowser?")))
        return;
    // The item named "url" exactly: "aurl=" or "url=" inside another item's value is no address.
    const QByteArray encoded =
        QUrlQuery(url).queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded).toLatin1();
    // Strict decoding returns nothing at the first bad character, which gives an empty address
    // with no scheme, so the test below refuses it together with file and script addresses. QUrl
    // lower-cases the scheme, so "HTTPS" passes too.
    const QUrl target(
        QString::fromUtf8(QByteArray::fromBase64(encoded, QByteArray::AbortOnBase64DecodingErrors)));
    if (target.scheme() != QLatin1String("http") && target.scheme() != QLatin1String("https")) {
        logMessage("UI", 1, "%s refused %s", "livePlayerWideget::onCallScheme",
                   text.left(200).toUtf8().constData());
        return;
    }
    QDesktopServices::openUrl(target);
}

void livePlayerWideget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (isMinimized())
        showNormal();
    // Accepting ends the event here: it goes neither to the base class nor to a parent.
    event->accept();
}

void livePlayerWideget::setBoundedWidth(int width)
{
    // Caps the width and keeps the height: with 1920 pixels available, 2500 becomes 1920 and 800
    // stays 800. With no screen the width is taken as given.
    const QScreen *screen = this->screen();
    resize(screen ? qMin(width, screen->availableGeometry().width()) : width, height());
}

void livePlayerWideget::setBoundedHeight(int height)
{
    const QScreen *screen = this->screen();
    resize(width(), screen ? qMin(height, screen->availableGeometry().height()) : height);
}
