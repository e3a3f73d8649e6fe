#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>

class QEvent;
class QSize;
class QWidget;

// The round avatar button's drawing and its profile card's dismissal, alike in both generations of the
// home window's module bar. GUI thread only.
class OvAvatarRing
{
public:
    // The ring's pen; the picture keeps twice its width from the button's edge.
    static constexpr int penWidth = 1;

    // Follows the button's size: the ring is centred and lies inside the button by its pen.
    void resize(const QSize &size);
    // A white disc behind a loaded picture, else the thin white ring alone.
    void paint(QWidget *button, bool pictureLoaded) const;

    // While the card is open, a press on anything but the button, the card or a window closes it unless the
    // pointer is over the card.
    static bool pressClosesCard(const QObject *watched, const QEvent *event, const QWidget *button,
                                const QWidget *card);

private:
    QRectF circle;
};

// While the avatar button shows, watches the application's presses: one that pressClosesCard names closes
// the card and does nothing else. Made with the button as parent. GUI thread only.
class OvAvatarCardCloser : public QObject
{
public:
    OvAvatarCardCloser(QWidget *button, QWidget *card);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_button;
    QPointer<QWidget> m_card;
};
