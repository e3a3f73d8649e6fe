/*
 * Constructs the page as a plain child widget and overrides its show event with nothing.
 */
#include "ovbasepagerwidget.h"

OvBasePagerWidget::OvBasePagerWidget(QWidget *parent)
    : QWidget(parent)
{}

void OvBasePagerWidget::showEvent(QShowEvent *) {}
