#include "translatepassview.h"

TranslatePassView::TranslatePassView(QWidget *parent)
    : QWidget(parent)
{}
