#include "ovaivideosetting.h"

OvAIVideoSetting::OvAIVideoSetting(QWidget *parent)
    : QWidget(parent)
{}
