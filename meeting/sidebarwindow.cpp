#include "sidebarwindow.h"

SideBarWindow::SideBarWindow(QWidget *parent)
    : QWidget(parent)
{}
