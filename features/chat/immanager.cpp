#include "immanager.h"

IMManager *IMManager::instance()
{
    static IMManager manager;
    return &manager;
}

void IMManager::answerLoadHost(bool hostOrOwnRoom)
{
    m_lastAnswer = hostOrOwnRoom;
}
