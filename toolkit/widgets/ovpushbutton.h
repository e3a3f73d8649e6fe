/*
 * Declares a button whose picture and text live in child widgets, a ready-made arrow button built
 * on it, and a small picture widget. Icons and colours are kept per visual state in m_styles,
 * while m_state collects the bits that input and setters switch; each refresh maps the bits to one
 * entry of the map. Setters store a value, and some also repaint or fit the button at once. The
 * size fields remember what the last fit produced, so later resizes can be told apart from the
 * button's own.
 */
#pragma once

#include <QColor>
#include <QMap>
#include <QPair>
#include <QPushButton>
#include <QSvgRenderer>

class QHBoxLayout;
class QLabel;
class SvgLabel;

// The general icon-and-text button. Each visual state has its own icon and text colour; the button sizes
// itself to its text and wraps it when its width is limited. GUI thread only.
class OvPushButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString icon READ icon WRITE setIcon)
    Q_PROPERTY(QString hoverIcon READ hoverIcon WRITE setHoverIcon)
    Q_PROPERTY(QString clickIcon READ clickIcon WRITE setClickIcon)
    Q_PROPERTY(QString disableIcon READ disableIcon WRITE setDisableIcon)
    Q_PROPERTY(QString checkedIcon READ checkedIcon WRITE setCheckedIcon)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(QColor clickColor READ clickColor WRITE setClickColor)
    Q_PROPERTY(QColor checkedColor READ checkedColor WRITE setCheckedColor)
public:
    // The keys of m_styles: one kind is shown at a time, though several state bits may be set.
    enum StateKind { Normal, Hover, Click, Checked, Disable };
    Q_ENUM(StateKind)

    explicit OvPushButton(QWidget *parent = nullptr);

    // These return what was set for the state, not what is on screen; an unset one gives an empty
    // path or an invalid colour.
    QString icon() const { return styleIcon(Normal); }
    QString hoverIcon() const { return styleIcon(Hover); }
    QString clickIcon() const { return styleIcon(Click); }
    QString disableIcon() const { return styleIcon(Disable); }
    QString checkedIcon() const { return styleIcon(Checked); }
    QColor color() const { return styleColor(Normal); }
    QColor hoverColor() const { return styleColor(Hover); }
    QColor clickColor() const { return styleColor(Click); }
    QColor checkedColor() const { return styleColor(Checked); }
    int spacing() const;

    void setIcon(const QString &path);
    void setHoverIcon(const QString &path);
    void setClickIcon(const QString &path);
    void setDisableIcon(const QString &path);
    void setCheckedIcon(const QString &path);
    void setColor(const QColor &color);
    void setHoverColor(const QColor &color);
    void setClickColor(const QColor &color);
    void setCheckedColor(const QColor &color);

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setSpacing(int spacing);
    void setIconSize(const QSize &size);
    QSize iconSize() const;
    void setIconAlignment(Qt::Alignment alignment);
    void setIconMargins(int left, int top, int right, int bottom);
    void setTextAlignment(Qt::Alignment alignment);
    void setContentsMargins(int left, int top, int right, int bottom);
    void setContentsMargins(const QMargins &margins);
    // setChecked and setEnabled hide non-virtual base setters; calls through a QPushButton pointer
    // do not reach the checked and disabled bits.
    void setChecked(bool on);
    void setEnabled(bool on);
    // When on, resizeEvent does not take an outside width as the preferred one.
    void setFixedSizeMode(bool on) { m_fixedSize = on; }
    void resetHoverState();

    // The kind the current state bits select, tried in the order checked, click, hover, disable, normal.
    StateKind stateKind() const;
    // Returns the last computed size, which resizeEvent also compares with, or the base hint
    // before the first fit.
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Fits the button to its text (see the class comment).
    void fitToText();

private:
    // Powers of two, so that they combine in m_state: 6 is pressed plus checked.
    enum StateBit { HoverBit = 1, PressedBit = 2, CheckedBit = 4, DisabledBit = 8 };

    QString styleIcon(StateKind kind) const { return m_styles.value(kind).second; }
    QColor styleColor(StateKind kind) const { return m_styles.value(kind).first; }
    void setStyleIcon(StateKind kind, const QString &path);
    void setStyleColor(StateKind kind, const QColor &color);
    void setStateBit(StateBit bit, bool on);
    void refresh();
    void arrangeLayout(bool withText);

    SvgLabel *m_imageLabel;
    QWidget *m_imageWidget;
    QLabel *m_textLabel;
    QHBoxLayout *m_layout;
    int m_state = 0;
    QMap<StateKind, QPair<QColor, QString>> m_styles;
    QMargins m_margins;
    int m_spacing = 8;
    QString m_text;
    // The minimum height before the first fit, used as the floor for later ones; -1 means not
    // taken yet.
    int m_firstMinimumHeight = -1;
    // Width kept from an outside resize; -1 lets the text decide.
    int m_preferredWidth = -1;
    QSize m_computedSize;
    // Position of the trailing stretch in the layout, -1 while it is taken out.
    int m_stretchIndex = -1;
    bool m_fixedSize = false;
};

// The home window's round-ended button that opens the list of all meetings, with a right arrow that can
// carry a red dot.
class OvLeftCircualButton : public OvPushButton
{
    Q_OBJECT
public:
    explicit OvLeftCircualButton(QWidget *parent = nullptr);

    // Not virtual, so the extra fit happens only for calls made on this type.
    void setText(const QString &text);
    void setRedPoint(bool on);
};

// Paints the detail arrow picture, only for servers with the public-server capability.
class ArrowWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool smallArrow READ smallArrow WRITE setSmallArrow)
public:
    explicit ArrowWidget(QWidget *parent = nullptr);

    bool smallArrow() const { return m_smallArrow; }
    void setSmallArrow(bool on) { m_smallArrow = on; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_smallArrow = true;
    // Stays empty when the capability is absent at construction.
    QSvgRenderer m_renderer;
};
