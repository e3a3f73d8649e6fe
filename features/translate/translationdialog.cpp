#include "translationdialog.h"

TranslationDialog::TranslationDialog(QWidget *parent)
    : QWidget(parent)
{}
