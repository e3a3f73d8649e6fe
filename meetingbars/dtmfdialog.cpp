#include "dtmfdialog.h"

DtmfDialog::DtmfDialog(QWidget *parent)
    : QWidget(parent)
{}
