#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ImageButton;
class OvBubbleWidget;
class QWidget;

// The bubble of a settings page's tips button: while the pointer rests on the button it shows its hover
// icon and the text in a bubble centred over it; leaving closes and releases the bubble and puts the icon
// back. The text is asked for at each showing, so that it follows the language. Made with the button as
// parent; the bubble is the page's. GUI thread only.
class OvTipBubble : public QObject
{
public:
    enum class Placement {
        AboveOrBelow, // 2 px above the button, or below it when there is no room above
        Above,        // its bottom 4 px below the button's top
        AboveOnce,    // its bottom 6 px below the button's top; a bubble showing stays where it is
    };

    OvTipBubble(ImageButton *button, QWidget *page, std::function<QString()> text, Placement placement,
                bool wrap);

    // The bubble showing now, or null.
    OvBubbleWidget *bubble() const;

private:
    void show();
    void close();

    ImageButton *m_button;
    QWidget *m_page;
    std::function<QString()> m_text;
    Placement m_placement;
    bool m_wrap;
    QPointer<OvBubbleWidget> m_bubble;
};
