#include "invitelink.h"

InviteLink::InviteLink(QWidget *parent)
    : QWidget(parent)
{}
