#include "shareothersourceselect.h"

#include <QComboBox>

ShareOtherSourceSelect::ShareOtherSourceSelect(QWidget *parent)
    : QWidget(parent)
    , m_sources(new QComboBox(this))
{}
