#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QTimer;

// The host's subtitle over the video: a 50-pixel band at the top, middle or bottom of its area, the text
// centred and elided, or scrolling from right to left by 3 pixels every 50 ms. A scroll goes on from its
// offset when a new subtitle arrives, and starts at the right edge again after the bar was hidden. The
// bar lets the mouse through. GUI thread only.
class SubtitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit SubtitleBar(QWidget *parent = nullptr);

    void showSubtitle(int position, bool scroll, int fontSize, int width, int height,
                      const QColor &textColour, const QColor &backgroundColour, const QString &text,
                      int x = 0, int y = 0);
    int position() const { return m_position; }
    int scrollOffset() const { return m_offset; }
    bool isScrolling() const;
    QLabel *label() const { return m_label; }

public slots:
    void onTimeout();

signals:
    void visibleChanged(bool visible);
    void positionChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void moveToPosition(int position, int x, int y, int height);

    QWidget *m_band;
    QLabel *m_label;
    QTimer *m_timer;
    int m_offset = 0;
    bool m_restartScroll = true;
    int m_position = 0;
};

// The host's colours as the subtitle bar paints them. Transparency is a percentage, clamped to 0..100;
// a colour text that is not "#RRGGBB" falls back to the default (white text on black).
struct SubtitleColours
{
    QColor text;
    QColor background;
};
SubtitleColours subtitleColoursFrom(const QString &transparency, const QString &background,
                                    const QString &font);
// "top" 0, "middle" 1, anything else 2; the same numbers for the sizes "small", "middle" and the rest.
int subtitlePositionFrom(const QString &location);
int subtitleSizeFrom(const QString &fontSize);
