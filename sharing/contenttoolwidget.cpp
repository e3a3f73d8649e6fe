#include "contenttoolwidget.h"

ContentToolWidget::ContentToolWidget(QWidget *parent)
    : QWidget(parent)
{}
