#pragma once

#include <QObject>

class OvToolBarControllerDelegate;

// The model behind the meeting window's bottom toolbar: the window sets meeting facts on it and the toolbar
// shows them. For now it keeps the facts and builds no buttons. GUI thread only.
class OvToolBarController : public QObject
{
    Q_OBJECT
public:
    explicit OvToolBarController(QObject *parent = nullptr);

    void setDelegate(OvToolBarControllerDelegate *delegate) { m_delegate = delegate; }
    void setAudioState(int state) { m_audioState = state; }
    int audioState() const { return m_audioState; }
    void setStateFlag(int bit, bool on);
    int stateMask() const { return m_stateMask; }
    void setLayoutButtonActive(bool active) { m_layoutButtonActive = active; }
    bool isLayoutButtonActive() const { return m_layoutButtonActive; }
    void setModeOneLayout(bool on) { m_modeOneLayout = on; }
    bool modeOneLayout() const { return m_modeOneLayout; }
    void setModeOneState(bool on) { m_modeOneState = on; }
    bool modeOneState() const { return m_modeOneState; }
    void setButtonSetFlags(bool first, bool second);
    bool buttonSetFirst() const { return m_buttonSetFirst; }
    bool buttonSetSecond() const { return m_buttonSetSecond; }

private:
    OvToolBarControllerDelegate *m_delegate = nullptr;
    int m_audioState = 0;
    int m_stateMask = 0;
    bool m_layoutButtonActive = true;
    bool m_modeOneLayout = false;
    bool m_modeOneState = false;
    bool m_buttonSetFirst = false;
    bool m_buttonSetSecond = false;
};
