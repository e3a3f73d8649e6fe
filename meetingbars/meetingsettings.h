#pragma once

#include <QWidget>

class MeetingSettingsHandler;

// The meeting's "more" menu, a pop-up over the bottom toolbar. It offers no entries yet. GUI thread only.
class MeetingSettings : public QWidget
{
    Q_OBJECT
public:
    MeetingSettings(QWidget *parent, MeetingSettingsHandler *handler);

    // Enables or disables an entry by its index.
    void setItemEnabled(int index, bool enabled);
    bool isItemEnabled(int index) const;

private:
    MeetingSettingsHandler *m_handler;
    QList<int> m_disabled;
};
