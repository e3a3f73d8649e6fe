#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

// The AI captions of a meeting window: where the caption strip goes and whether a meeting note concerns
// the local user. No captions are shown yet. GUI thread only.
class OvAICaptionHandler : public QObject
{
    Q_OBJECT
public:
    explicit OvAICaptionHandler(QWidget *window);

    void setCaptionGeometry(int x, int y, int width, int height);
    QRect captionGeometry() const { return m_geometry; }
    void updateCaptionView(bool hide);
    bool isMeetingNoteForLocalUser(bool localUserIsHost) const;
    QString meetingNoteNoticeText() const;

signals:
    void captionLanguageChanged();
    void sigAITransMeetingNoteChanged();

private:
    QRect m_geometry;
};
