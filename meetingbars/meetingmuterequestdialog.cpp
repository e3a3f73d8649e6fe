#include "meetingmuterequestdialog.h"

MeetingMuteRequestDialog::MeetingMuteRequestDialog(QWidget *parent)
    : QWidget(parent)
{}
