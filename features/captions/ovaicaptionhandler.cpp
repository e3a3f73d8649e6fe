#include "ovaicaptionhandler.h"

#include <QWidget>

OvAICaptionHandler::OvAICaptionHandler(QWidget *window)
    : QObject(window)
{}

void OvAICaptionHandler::setCaptionGeometry(int x, int y, int width, int height)
{
    m_geometry = QRect(x, y, width, height);
}

void OvAICaptionHandler::updateCaptionView(bool) {}

bool OvAICaptionHandler::isMeetingNoteForLocalUser(bool) const
{
    return false;
}

QString OvAICaptionHandler::meetingNoteNoticeText() const
{
    return QString();
}
