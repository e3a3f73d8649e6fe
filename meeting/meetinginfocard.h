#pragma once

#include <QCoreApplication>
#include <QEvent>

class InfoShow;
class OvMeetingDataProvider;
class QLabel;
class QObject;
class QPoint;
class QToolButton;
class QWidget;

// What the meeting-information card needs of the meeting window.
class MeetingInfoCardHost
{
public:
    virtual ~MeetingInfoCardHost() = default;

    // The window: the card's parent where no overlay covers native video, and the filter of its hover.
    virtual QWidget *infoWindow() = 0;
    virtual OvMeetingDataProvider *infoData() const = 0;
    // Only the host may invite: the call road's mark or the conference's property.
    virtual bool infoHostMark() const = 0;
};

// The title bar's widgets the card hangs from, owned by the window's form.
struct MeetingInfoCardWidgets
{
    QToolButton *button = nullptr;
    QLabel *number = nullptr;
};

// The title bar's meeting-information card: opened while its button is hovered, kept while the card
// itself is, closed when the pointer leaves both or the window moves. GUI thread only.
class MeetingInfoCard
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    MeetingInfoCard(MeetingInfoCardHost *host, const MeetingInfoCardWidgets &widgets);
    ~MeetingInfoCard();

    void setShown(bool show);
    // The window's filter hands over the button's and the card's hover.
    bool watches(const QObject *watched) const;
    void onHover(const QObject *watched, QEvent::Type type);
    // The button's icon follows the pointer over the window.
    void onPointerMoved(const QPoint &globalPos);
    QWidget *card() const;

private:
    MeetingInfoCardHost *m_host;
    MeetingInfoCardWidgets m_widgets;
    InfoShow *m_infoShow = nullptr;
    bool m_infoHover = false;
    bool m_infoButtonHover = false;
};
