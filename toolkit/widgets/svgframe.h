#pragma once

#include <QFrame>
#include <QSvgRenderer>

// A frame that paints one theme-recoloured SVG picture over its whole area. GUI thread only.
class SvgFrame : public QFrame
{
    Q_OBJECT
public:
    explicit SvgFrame(QWidget *parent = nullptr);

    QString icon() const { return m_icon; }
    void setIcon(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    QSvgRenderer m_renderer;
};
