#include "aboutdialog.h"

AboutDialog::AboutDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setFixedSize(501, 299);
}
