#pragma once

#include <QObject>
#include <QPointer>

class IMeetingController;
class OvLayoutChooserWidget;
class OvLayoutController;
class QWidget;

// Owns the layout chooser of the meeting window and connects it to the layout controller: offers the modes
// the meeting allows, selects the one in force and turns a choice into a layout request. GUI thread only.
class OvMeetingViewController : public QObject
{
    Q_OBJECT
public:
    explicit OvMeetingViewController(QObject *parent = nullptr);
    ~OvMeetingViewController() override;

    void setController(IMeetingController *controller);
    void setLayoutController(OvLayoutController *layoutController);
    // The layout button toggles the pop-up; parent is the overlay window (or the meeting window).
    void showLayoutChooser(QWidget *parent, QWidget *anchor);
    void closeLayoutChooser();
    void closeChooserIfOnHold();
    OvLayoutChooserWidget *chooser() const { return m_chooser; }

public slots:
    void onChooseLayout(int layoutMode);
    void onChooseLayoutViewVisibleChanged(bool visible);
    void onLayoutModeChanged();

private:
    void refreshChooser();

    IMeetingController *m_controller = nullptr;
    OvLayoutController *m_layoutController = nullptr;
    QPointer<OvLayoutChooserWidget> m_chooser;
};
