#pragma once

#include <QWidget>

// The settings window, opened on one of its pages. GUI thread only.
class OvSettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit OvSettingsPage(int page, QWidget *parent = nullptr);

    int page() const { return m_page; }
    void setAiVideoOption(bool meetingDisablesVirtualBackground)
    {
        m_aiVideoOption = meetingDisablesVirtualBackground;
    }

private:
    int m_page;
    bool m_aiVideoOption = false;
};
