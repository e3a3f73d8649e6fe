/*
 * Runs a page's setup steps in a fixed order and pairs its cloud-configuration registration with
 * its destruction.
 */
#include "ovloginnavigatorwidget.h"

#include <ovcloudconfigpresenter.h>

OvLoginNavigatorWidget::OvLoginNavigatorWidget(QWidget *parent)
    : QWidget(parent)
{}

OvLoginNavigatorWidget::~OvLoginNavigatorWidget()
{
    if (m_registered)
        OvCloudConfigPresenter::instance()->unregisterInterface(this);
}

void OvLoginNavigatorWidget::onActiveChanged(bool) {}

void OvLoginNavigatorWidget::cloudConfigKeys(QStringList &) {}

void OvLoginNavigatorWidget::onCloudConfigChanged(QMap<QString, QString>) {}

// Must be called from the concrete page's constructor body: during the base constructor the
// virtual calls would not reach the page's overrides.
void OvLoginNavigatorWidget::initialize()
{
    initUI();
    initConnections();
    QStringList keys;
    cloudConfigKeys(keys);
    if (keys.isEmpty())
        return;
    m_registered = true;
    OvCloudConfigPresenter::instance()->registerInterface(this, keys);
}
