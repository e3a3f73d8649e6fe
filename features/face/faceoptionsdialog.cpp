#include "faceoptionsdialog.h"

FaceOptionsDialog::FaceOptionsDialog(QWidget *parent)
    : QWidget(parent)
{}
