/*
 * Sets only the dialog's object name and its translated title, once, at construction.
 */
#include "nettestdtdialog.h"

NetTestDTDialog::NetTestDTDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("NetTestDTDialog"));
    setWindowTitle(tr("查看详情"));
}

void NetTestDTDialog::setValues(double, double, double, double, double, double, double, double) {}
