#pragma once

#include <QColor>
#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;
class SvgLabel;

// One choice of the layout chooser: an icon over a caption on a rounded tile whose colours follow mouse
// over, press and selection. A release emits the choice's layout mode. GUI thread only.
class OvLayoutChooserItemWidget : public QWidget
{
    Q_OBJECT
public:
    enum State { StateNormal = 0, StateMouseOver = 0x2000, StatePressed = 0x10000, StateSelected = 0x8000 };

    // An empty icon keeps the current one; the first colour is carried but not painted.
    struct Style
    {
        QString icon;
        QColor textColor;
        QColor fillColor;
        QColor borderColor;
    };

    OvLayoutChooserItemWidget(const QString &caption, const QString &icon, const QString &checkedIcon,
                              QWidget *parent = nullptr);

    void setLayoutMode(int mode) { m_layoutMode = mode; }
    int layoutMode() const { return m_layoutMode; }
    void setChecked(bool checked);
    bool isChecked() const { return m_state & StateSelected; }
    void setStateStyle(int state, const Style &style);
    int state() const { return m_state; }
    QColor fillColor() const { return m_fillColor; }
    QColor borderColor() const { return m_borderColor; }
    QString currentIcon() const;

signals:
    void sigChooseItem(int layoutMode);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setStateBit(int bit, bool on);
    void applyStyle();

    SvgLabel *m_imageLabel;
    QLabel *m_text;
    int m_layoutMode = 16;
    int m_state = StateNormal;
    QColor m_fillColor;
    QColor m_borderColor;
    QMap<int, Style> m_styles;
};
