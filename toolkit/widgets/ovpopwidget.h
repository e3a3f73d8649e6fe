#pragma once

#include <QPointer>
#include <QWidget>

// A frameless pop-up panel that opens below or above an anchor widget and closes itself on a press outside
// it and its anchor, on an activation change, on Escape (which it takes) and when the anchor's window hides,
// while it is shown.
class OvPopWidget : public QWidget
{
    Q_OBJECT
public:
    enum PopDirection { PopDirection_Top = 0, PopDirection_Bottom = 1 };
    Q_ENUM(PopDirection)

    explicit OvPopWidget(QWidget *parent = nullptr);

    void setContentSize(const QSize &size);
    void setContentSize(int width, int height) { setContentSize(QSize(width, height)); }
    void setContentWidth(int width);
    void setContentHeight(int height);
    void setMaximumContentSize(int width, int height);
    void setMaximumContentHeight(int height);
    QSize contentSize() const { return m_contentSize; }

    // Opens below the anchor when the direction asks for it and the panel ends above the bottom limit
    // (0 for none), otherwise above it.
    virtual void popup(QWidget *anchor, int direction, int bottomLimit);

signals:
    void sigVisibleChanged(bool visible);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int verticalMargins() const;
    int horizontalMargins() const;
    bool mouseOverPopupOrAnchor(const QPoint &cursor) const;

    QSize m_contentSize;
    QPointer<QWidget> m_anchor;
};
