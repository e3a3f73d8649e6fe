#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class SvgLabel;

// The strip in a video cell's bottom-left corner: the microphone level (or the muted mark) and the
// participant's name, elided to the room the strip has. The full name stays stored. GUI thread only.
class AudioNameView : public QWidget
{
    Q_OBJECT
public:
    explicit AudioNameView(QWidget *parent);

    void setAudioMuted(bool muted);
    // 0..100; ignored while muted.
    void setAudioLevel(int level);
    void setName(const QString &name);
    void setAudioIconVisible(bool visible);

    QString name() const { return m_name; }
    QString shownName() const;
    QString audioIcon() const;
    // The width the name may take in a strip of that parent width.
    int nameRoom() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QWidget *m_container;
    QHBoxLayout *m_row;
    SvgLabel *m_audio;
    QLabel *m_nameLabel;
    QString m_name;
    qreal m_nameWidth = 0;
    int m_elidedRoom = -1; // the room the shown name was made for
    bool m_muted = false;
};
