#pragma once

#include <QWidget>

// The frame around the shared region or window. GUI thread only.
class ShareItemFocusWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShareItemFocusWidget(QWidget *parent = nullptr);

    void setShareState(bool paused) { m_paused = paused; }
    bool isSharePaused() const { return m_paused; }

private:
    bool m_paused = false;
};
