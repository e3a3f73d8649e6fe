#include "contenttoolmenu.h"

ContentToolMenu::ContentToolMenu(QWidget *parent)
    : QWidget(parent)
{}
