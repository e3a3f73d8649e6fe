#include "comperewindow.h"

#include <logging.h>

#include <QLabel>
#include <QVBoxLayout>

CompereWindow::CompereWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CompereWindow"));
    resize(900, 600);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("会议控制"), this));
}

void CompereWindow::loadCompere(const QString &hostNumber, const QString &url, bool reload)
{
    m_hostNumber = hostNumber;
    m_url = url;
    logMessage("UI", 2, "%s, reload:%d", "CompereWindow::loadCompere", int(reload));
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void CompereWindow::setEmbedded(bool embedded)
{
    m_embedded = embedded;
}
