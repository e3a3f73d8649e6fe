#include "meetingcontrolmanager.h"

#include <logging.h>

#include <QWidget>

MeetingControlManager::MeetingControlManager(QWidget *parent, int kind)
    : QObject(parent)
    , m_kind(kind)
{}

void MeetingControlManager::closeAllWindows()
{
    ++m_closedCount;
}

void MeetingControlManager::openQuestionnaireWindow()
{
    ++m_questionnaireRequests;
    logMessage("UI", 2, "%s no questionnaire page yet", "MeetingControlManager::openQuestionnaireWindow");
}
