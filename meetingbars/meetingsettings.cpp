#include "meetingsettings.h"

MeetingSettings::MeetingSettings(QWidget *parent, MeetingSettingsHandler *handler)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_handler(handler)
{
    setObjectName(QStringLiteral("MeetingSettings"));
}

void MeetingSettings::setItemEnabled(int index, bool enabled)
{
    m_disabled.removeAll(index);
    if (!enabled)
        m_disabled.append(index);
}

bool MeetingSettings::isItemEnabled(int index) const
{
    return !m_disabled.contains(index);
}
