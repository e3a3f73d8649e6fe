#include "shareconfidentialitytipswidget.h"

ShareConfidentialityTipsWidget::ShareConfidentialityTipsWidget(QWidget *parent)
    : QWidget(parent)
{}
