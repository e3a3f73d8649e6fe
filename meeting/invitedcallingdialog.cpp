#include "invitedcallingdialog.h"

InvitedCallingDialog::InvitedCallingDialog(QWidget *parent)
    : QWidget(parent)
{}
