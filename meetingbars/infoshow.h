#pragma once

#include <QVariantMap>
#include <QWidget>

class QLabel;

// The meeting information pop-up under the title bar's information button: the meeting's facts as
// "name: value" lines. GUI thread only.
class InfoShow : public QWidget
{
    Q_OBJECT
public:
    explicit InfoShow(QWidget *parent = nullptr);

    // The data provider's display map: "text1" (topic), "number", "inviteLink" with "showInviteLink";
    // empty values are left out.
    void setMeetingInfo(const QVariantMap &info);
    // The conference text of a meeting; mayInvite shows the invitation hint.
    void setConferenceInfo(const QString &text, bool mayInvite);
    void setArrowOffset(int offset) { m_arrowOffset = offset; }
    int arrowOffset() const { return m_arrowOffset; }
    QString text() const;

private:
    QLabel *m_facts;
    QLabel *m_conference;
    int m_arrowOffset = 0;
};
