#include "myliveh5window.h"

#include <ovwebview.h>

#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

MyLiveH5Window::MyLiveH5Window(QWidget *parent)
    : BaseFramelessWidget(parent)
    , m_title(new QLabel(this))
    , m_view(new OvWebView(this))
{
    setObjectName(QStringLiteral("MyLiveH5Window"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_title->setObjectName(QStringLiteral("label_title"));
    layout->addWidget(m_title);
    layout->addWidget(m_view);
    resize(1260, 562);
}

void MyLiveH5Window::setTitle(const QString &title)
{
    setWindowTitle(title);
    m_title->setText(title);
}

void MyLiveH5Window::loadUrl(const QString &url)
{
    m_view->load(QUrl(url));
}
