#pragma once

#include <baseframelesswidget.h>

class OvVideoCell;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ShareOtherSourcePresenter;

// The window showing another video source while it is shared: the engine draws the shared stream into the
// render pool's spare local tile, which the window borrows after it is first shown and hands back in
// stopPreview or when it is destroyed. Its close button and a close by the system only ask the meeting
// window to end the share (closeSiginal); the meeting window then closes and releases it. GUI thread only.
class ShareOtherSourceVideo : public BaseFramelessWidget
{
    Q_OBJECT
public:
    // presenter: the engine and render pool road (owned); none takes the process's.
    explicit ShareOtherSourceVideo(QWidget *parent = nullptr, ShareOtherSourcePresenter *presenter = nullptr);
    ~ShareOtherSourceVideo() override;

    void stopPreview();
    OvVideoCell *tile() const { return m_tile; }

signals:
    void closeSiginal();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void takeTile();
    void toggleMaximized();

    ShareOtherSourcePresenter *m_presenter;
    QPushButton *m_max;
    QVBoxLayout *m_content;
    // The pool's cell, which lives as long as the process.
    OvVideoCell *m_tile = nullptr;
};
