#include "simplepassworddialog.h"

SimPlePasswordDialog::SimPlePasswordDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("SimPlePasswordDialog"));
}
