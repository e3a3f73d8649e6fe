#include "whiteboard.h"

whiteboard::whiteboard(QWidget *parent)
    : QWidget(parent)
{}
