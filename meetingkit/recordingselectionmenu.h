#pragma once

#include <QMetaType>
#include <QWidget>

#include <functional>

class RecordingSelectionMenuItem;

// The local/cloud choice under or above the record button. Its state holds one bit of the cloud group and
// one of the local group; a click changes it at once and reports the choice, the presenter's next refresh
// publishes the confirmed states. GUI thread only.
class RecordingSelectionMenu : public QWidget
{
    Q_OBJECT
public:
    enum RecordingType { Local = 0, Cloud = 1 };
    enum RecordingState {
        CloudStartedByMe = 1,
        CloudByOthers = 2,
        CloudIdle = 4,
        CloudUnavailable = 8,
        LocalRunning = 16,
        LocalIdle = 32,
    };
    using ChoiceCallback = std::function<void(RecordingType type, bool start)>;

    // kind 1 keeps the menu above other windows (the share toolbar's menu).
    RecordingSelectionMenu(QWidget *parent, int kind);

    void setState(int bits);
    int state() const { return m_state; }
    void setChoiceCallback(ChoiceCallback callback) { m_callback = std::move(callback); }
    void raiseOnShow(bool on);
    RecordingSelectionMenuItem *localItem() const { return m_local; }
    RecordingSelectionMenuItem *cloudItem() const { return m_cloud; }

public slots:
    void onMenuItemDidClicked(QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void choose(RecordingType type, bool start);

    RecordingSelectionMenuItem *m_local;
    RecordingSelectionMenuItem *m_cloud;
    int m_state = CloudIdle | LocalIdle;
    bool m_raiseOnShow = false;
    ChoiceCallback m_callback;
};
Q_DECLARE_METATYPE(RecordingSelectionMenu::RecordingState)
Q_DECLARE_METATYPE(RecordingSelectionMenu::RecordingType)
