#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class SvgLabel;

// The strip in a video cell's bottom-left corner: the microphone level (or the muted mark) and the
// participant's name, elided to the room the strip has. The full name stays stored. The strip paints a
// picture of its parts, made again only when one of them changes: the grid moves every strip on each
// relayout, and style-sheet labels and an SVG cost far more to paint than a picture. GUI thread only.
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
    bool isAudioMuted() const { return m_muted; }
    QString shownName() const;
    QString audioIcon() const;
    // The width the name may take: that of the strip's parent, or the width given here (the cell's, when
    // the strip's parent is cut to the strip).
    int nameRoom() const;
    void setAvailableWidth(int width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();
    void showAudioIcon(const QString &path);
    void pictureChanged();
    void setPartBackgroundsShown(bool shown);

    QWidget *m_container;
    QHBoxLayout *m_row;
    SvgLabel *m_audio;
    QLabel *m_nameLabel;
    QString m_name;
    qreal m_nameWidth = 0;
    int m_elidedRoom = -1; // the room the shown name was made for
    int m_availableWidth = -1;
    bool m_muted = false;
    QPixmap m_picture;
    bool m_pictureValid = false;
};
