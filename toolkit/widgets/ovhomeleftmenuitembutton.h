#pragma once

#include <QColor>
#include <QPushButton>

class QLabel;
class SvgLabel;

// One entry of a vertical left menu: a 28 x 28 icon on a rounded tile beside a text. The icon follows
// the normal, hovered and checked states; the tile is white when checked or hovered, ImageColor
// otherwise. GUI thread only.
class OvHomeLeftMenuItemButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString icon READ iconPath WRITE setIcon)
    Q_PROPERTY(QString hoverIcon READ hoverIcon WRITE setHoverIcon)
    Q_PROPERTY(QString checkedIcon READ checkedIcon WRITE setCheckedIcon)
    Q_PROPERTY(QColor ImageColor READ imageColor WRITE setImageColor)
public:
    explicit OvHomeLeftMenuItemButton(QWidget *parent = nullptr);

    QString iconPath() const { return m_icon; }
    QString hoverIcon() const { return m_hoverIcon; }
    QString checkedIcon() const { return m_checkedIcon; }
    QColor imageColor() const { return m_imageColor; }
    QString currentIcon() const { return m_currentIcon; }
    SvgLabel *image() const { return imageLabel; }
    QLabel *label() const { return textLabel; }

    void setIcon(const QString &path);
    void setCheckedIcon(const QString &path);
    void setHoverIcon(const QString &path);
    void setImageColor(const QColor &color);
    void refresh();

public slots:
    void updateStatus(bool clicked);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString stateIcon() const;
    void applyTile(bool white);

    SvgLabel *imageLabel = nullptr;
    QLabel *textLabel = nullptr;
    QString m_icon;
    QString m_checkedIcon;
    QString m_hoverIcon;
    QString m_currentIcon;
    QColor m_imageColor;
};
