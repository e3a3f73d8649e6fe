#include "ovmodifynamedialog.h"

OvModifyNameDialog::OvModifyNameDialog(QWidget *parent)
    : QWidget(parent)
{}
