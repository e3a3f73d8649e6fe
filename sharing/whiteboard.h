#pragma once

#include <QWidget>

class QLabel;

// The whiteboard window: a white page with its title. Closing it, by the user or by onCloseWhiteboard,
// reports closewhiteboard once. GUI thread only.
class whiteboard : public QWidget
{
    Q_OBJECT
public:
    explicit whiteboard(QWidget *parent = nullptr);

    void setSavePicturePath(const QString &path) { m_savePath = path; }
    QString savePicturePath() const { return m_savePath; }
    // Whether its close asks first (the meeting allows whiteboards).
    void setConfirmOnClose(bool on) { m_confirmOnClose = on; }
    bool confirmOnClose() const { return m_confirmOnClose; }
    void showBoard(bool repaintLater);
    void setTitleText(const QString &text);
    QString titleText() const;

public slots:
    void onCloseWhiteboard();

signals:
    void closewhiteboard();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_savePath;
    bool m_confirmOnClose = false;
    bool m_reported = false;
    QLabel *m_title;
};
