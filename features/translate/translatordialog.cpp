#include "translatordialog.h"

TranslatorDialog::TranslatorDialog(QWidget *parent)
    : QWidget(parent)
{}
