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
    // The banner's questionnaire notice asks for the questionnaire page; no tool page exists yet.
    void openQuestionnaireWindow();
    int questionnaireRequests() const { return m_questionnaireRequests; }

private:
    int m_kind;
    int m_closedCount = 0;
    int m_questionnaireRequests = 0;
};
