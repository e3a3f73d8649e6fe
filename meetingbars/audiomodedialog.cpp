#include "audiomodedialog.h"

AudioModeDialog::AudioModeDialog(QWidget *parent)
    : QWidget(parent)
{}
