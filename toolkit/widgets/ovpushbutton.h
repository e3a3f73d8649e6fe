#pragma once

#include <QPushButton>

class QHBoxLayout;
class QLabel;

// A push button that lays out its own icon label and text label side by side, with per-state icons and
// text colours that style sheets set through its properties. GUI thread only.
class OvPushButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString icon READ iconPath WRITE setIcon)
    Q_PROPERTY(QString hoverIcon READ hoverIcon WRITE setHoverIcon)
    Q_PROPERTY(QString clickIcon READ clickIcon WRITE setClickIcon)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(QColor clickColor READ clickColor WRITE setClickColor)
public:
    explicit OvPushButton(QWidget *parent = nullptr);

    QString iconPath() const { return normalIcon; }
    QString hoverIcon() const { return m_hoverIcon; }
    QString clickIcon() const { return m_clickIcon; }
    QColor color() const { return m_color; }
    QColor hoverColor() const { return m_hoverColor; }
    QColor clickColor() const { return m_clickColor; }
    QString text() const;
    QSize iconSize() const;
    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *textLabel() const { return m_textLabel; }
    // The picture the button shows in its current state.
    QString currentIcon() const { return shownIcon; }

    void setText(const QString &text);
    void setIcon(const QString &path);
    void setHoverIcon(const QString &path);
    void setClickIcon(const QString &path);
    void setColor(const QColor &color);
    void setHoverColor(const QColor &color);
    void setClickColor(const QColor &color);
    void setIconSize(const QSize &size);
    void setContentsMargins(int left, int top, int right, int bottom);
    // Clears the focus, polishes again and sends a Leave event, so no hover look stays after a hide.
    void resetHoverState();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum class LookState { Normal, Hover, Pressed };
    void applyLook(LookState state);

    QWidget *imageWidget = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QHBoxLayout *mainLayout = nullptr;
    QString normalIcon;
    QString m_hoverIcon;
    QString m_clickIcon;
    QString shownIcon;
    QColor m_color;
    QColor m_hoverColor;
    QColor m_clickColor;
    LookState look = LookState::Normal;
};
