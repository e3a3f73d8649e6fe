#include "passworddialog.h"

PassWordDialog::PassWordDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("PassWordDialog"));
}
