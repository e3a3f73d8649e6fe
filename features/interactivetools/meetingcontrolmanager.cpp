#include "meetingcontrolmanager.h"

#include <QWidget>

MeetingControlManager::MeetingControlManager(QWidget *parent, int kind)
    : QObject(parent)
    , m_kind(kind)
{}

void MeetingControlManager::closeAllWindows()
{
    ++m_closedCount;
}
