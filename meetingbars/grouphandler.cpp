#include "grouphandler.h"

GroupHandler::GroupHandler(QObject *parent)
    : QObject(parent)
{}
