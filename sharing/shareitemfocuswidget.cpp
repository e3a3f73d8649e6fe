#include "shareitemfocuswidget.h"

ShareItemFocusWidget::ShareItemFocusWidget(QWidget *parent)
    : QWidget(parent)
{}
