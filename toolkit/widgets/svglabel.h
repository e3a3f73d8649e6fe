#pragma once

#include <QLabel>
#include <QSvgRenderer>

// A label that paints one SVG picture over its whole area, recoloured by the theme tags in its element ids
// unless told otherwise. Setting the picture already shown only repaints. GUI thread only.
class SvgLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString icon READ icon WRITE setThemedIcon)
public:
    explicit SvgLabel(QWidget *parent = nullptr);

    QString icon() const { return m_icon; }
    void setIcon(const QString &path, bool themed);
    void clearIcon();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setThemedIcon(const QString &path) { setIcon(path, true); }

    QString m_icon;
    QSvgRenderer m_renderer;
};
