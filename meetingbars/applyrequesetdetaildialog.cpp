#include "applyrequesetdetaildialog.h"

ApplyRequesetDetailDialog::ApplyRequesetDetailDialog(QWidget *parent)
    : QWidget(parent)
{}
