#pragma once

#include <QWidget>

class QFrame;
class QGridLayout;
class QLabel;
class QVBoxLayout;

// A white speech bubble with a painted arrow (type 0 up near the left, 1 up in the middle, 2 down in the
// middle, 3 to the left, other types none) that hides itself when the wheel turns outside it while it
// is shown. GUI thread only.
class OvBubbleWidget : public QWidget
{
    Q_OBJECT
public:
    OvBubbleWidget(const QString &text, QWidget *parent, int type, bool toolWindow);

    void setText(const QString &text, bool wrap);
    void setWordWrap(bool on);
    void setBubbleType(int type);
    void setContentsMargins(int left, int top, int right, int bottom);
    void setArrowOffset(int offset);
    int bubbleType() const { return m_bubbleType; }
    QLabel *textLabel() const { return label; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int arrowOffset = 0;
    QGridLayout *gridLayout = nullptr;
    QFrame *contentFrame = nullptr;
    QVBoxLayout *contentLayout = nullptr;
    QLabel *label = nullptr;
    bool wordWrapFlag = false;
    int m_bubbleType = 0;
};
