#pragma once

#include "imagebutton.h"
#include "ovtoolbarbuttontype.h"

class QLabel;

// A button of the bottom toolbar: icon above text, with a small count beside the icon (badge style 0)
// or a red counter in the top-right corner (styles 1 and 2). GUI thread only.
class OvToolBarButton : public ImageButton
{
    Q_OBJECT
public:
    explicit OvToolBarButton(QWidget *parent = nullptr);
    ~OvToolBarButton() override;

    int buttonType() const { return m_type; }
    void setButtonType(int type) { m_type = type; }

    // Widens the button when the text does not fit.
    void setTitle(const QString &title);
    void setIcon(const QString &path, int state);
    void setTextColor(const QColor &colour, int state);
    void setCountLabelColor(const QColor &colour, bool styleOne);
    void setBadge(int number, int style);

    QLabel *countLabel() const { return m_countLabel; }
    QLabel *badgeLabel() const { return m_badgeLabel; }

private:
    void showCount(int number);
    void showBadge(const QString &text, int baseWidth, int paddingBottom);
    void showHostBadge(const QString &text);

    int m_type = 0;
    QLabel *m_countLabel;
    QLabel *m_badgeLabel;
};
