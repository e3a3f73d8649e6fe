#pragma once

#include <QFont>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The picture shown while an audio file is shared: a record under its tone arm. While the audio plays the
// arm swings onto the record one degree per frame and the record turns; paused or stopped, the arm lifts
// off and the record stands still. It asks for a frame every 15 ms until the lifted arm rests over a stopped
// record, and the angles move only when a frame is painted, that is while it is shown. GUI thread only.
class OvPlayerAudioBackground : public QWidget
{
    Q_OBJECT
public:
    explicit OvPlayerAudioBackground(QWidget *parent = nullptr);

    void setPlaying(bool playing);
    bool isPlaying() const { return m_playing; }
    // Degrees: the arm from -30 (lifted) to 0 (on the record), the record from 0 to 359.
    int armAngle() const { return m_armAngle; }
    int recordAngle() const { return m_recordAngle; }

    // Where the record and the arm are drawn, at half the images' sizes, in a picture of that width.
    static QRect recordRect(int width, const QSize &recordImage);
    static QRect armRect(const QRect &record, const QSize &armImage);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer m_repaintTimer;
    int m_armAngle = 0;
    int m_recordAngle = 0;
    QPixmap m_armImage;
    QPixmap m_recordImage;
    QPixmap m_background;
    QFont m_captionFont{QStringLiteral("Microsoft YaHei")};
    bool m_playing = true;
};
