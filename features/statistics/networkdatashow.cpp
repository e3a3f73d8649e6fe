#include "networkdatashow.h"

NetWorkDataShow::NetWorkDataShow(QWidget *parent)
    : QWidget(parent)
{}
