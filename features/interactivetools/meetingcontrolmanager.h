#pragma once

#include <QObject>

class QWidget;

// The interactive tools of a meeting (sign-in, vote, quiz) and their windows. GUI thread only.
class MeetingControlManager : public QObject
{
    Q_OBJECT
public:
    explicit MeetingControlManager(QWidget *parent, int kind = 0);

    // Closes the tools' windows and stops their count-downs.
    void closeAllWindows();
    int closedCount() const { return m_closedCount; }

private:
    int m_kind;
    int m_closedCount = 0;
};
