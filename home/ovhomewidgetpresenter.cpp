#include "ovhomewidgetpresenter.h"

#include <ovoutlookservice.h>
#include <rooksdkadaptor.h>

#include <QApplication>
#include <QWidget>

OvHomeWidgetPresenter::OvHomeWidgetPresenter(QObject *parent)
    : QObject(parent)
{
    OvOutLookService *outlook = OvOutLookService::instance();
    outlook->loadSchedulePage();
    connect(outlook, &OvOutLookService::startMeeting, this, &OvHomeWidgetPresenter::onOutlookStartMeeting);
}

// Starting a meeting from the calendar arrives with the home window.
void OvHomeWidgetPresenter::onOutlookStartMeeting() {}

OvHomeWidgetPresenter::~OvHomeWidgetPresenter()
{
    if (m_window)
        m_window->deleteLater();
}

void OvHomeWidgetPresenter::showHomeWindow()
{
    if (!m_window) {
        m_window = new QWidget;
        m_window->setObjectName(QStringLiteral("OvHomeWidget"));
        m_window->resize(960, 640);
    }
    m_window->setWindowTitle(QStringLiteral("%1 - %2").arg(QApplication::applicationName(),
                                                           RookSdkAdaptor::getInstance()->displayName.get()));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
