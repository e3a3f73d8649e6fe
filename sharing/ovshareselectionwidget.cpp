#include "ovshareselectionwidget.h"

#include "ovshareselectionwidgetdatasource.h"

OvShareSelectionWidget::OvShareSelectionWidget(QWidget *parent, OvShareSelectionWidgetDataSource *dataSource)
    : QWidget(parent)
    , m_dataSource(dataSource)
{}

void OvShareSelectionWidget::reloadWindows()
{
    m_dataSource->shareWindows();
}
