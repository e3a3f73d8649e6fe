#include "liveplayerwideget.h"

#include "ovwebview.h"

#include <basetitlebar.h>

#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

livePlayerWideget::livePlayerWideget(QWidget *parent)
    : BaseFramelessWidget(parent)
{
    setObjectName(QStringLiteral("livePlayerWideget"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(960, 600);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new BaseTitleBar(this);
    bar->setFixedHeight(32);
    layout->addWidget(bar);
    setTitleBar(bar, false);
    view = new OvWebView(this);
    layout->addWidget(view, 1);
}

livePlayerWideget::~livePlayerWideget()
{
    emit closeWindow();
}

void livePlayerWideget::loadUrl(const QUrl &url)
{
    view->load(url);
}

void livePlayerWideget::setBoundedWidth(int width)
{
    const QScreen *screen = this->screen();
    resize(screen ? qMin(width, screen->availableGeometry().width()) : width, height());
}

void livePlayerWideget::setBoundedHeight(int height)
{
    const QScreen *screen = this->screen();
    resize(width(), screen ? qMin(height, screen->availableGeometry().height()) : height);
}
