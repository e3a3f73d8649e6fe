#pragma once

#include <QWidget>

// The view of another video source being shared; closing it ends the share. GUI thread only.
class ShareOtherSourceVideo : public QWidget
{
    Q_OBJECT
public:
    ShareOtherSourceVideo(bool networkDevice, QWidget *parent, const QString &text);

    void stopPreview() { m_previewing = false; }
    bool isPreviewing() const { return m_previewing; }
    bool isNetworkDevice() const { return m_networkDevice; }

signals:
    void closeSiginal();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_networkDevice;
    bool m_previewing = true;
};
