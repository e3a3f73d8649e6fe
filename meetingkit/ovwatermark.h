#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QWidget>

// A text repeated in rotated rows and columns over the whole widget, optionally with one rectangle left
// clear. Drawn over video cells and the meeting window's banner; the tiles are cached in a pixmap that is
// rebuilt only when text, size, clear rectangle or pixel ratio change. Never shows with an empty text.
// GUI thread only.
class OvWatermark : public QWidget
{
    Q_OBJECT
public:
    explicit OvWatermark(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setExcludedRect(const QRect &rect);
    bool hasExcludedRect() const { return m_clearRect.isValid(); }
    void setVisible(bool visible) override;
    bool isDirty() const { return m_dirty; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void markDirty();
    void rebuildPixmap();

    QString m_text;
    QColor m_fillColor{255, 255, 255, 55};
    QColor m_outlineColor{32, 33, 36, 20};
    int m_outlineWidth = 1;
    bool m_dirty = true;
    int m_columnGap = 160;
    int m_rowGap = 120;
    QFont m_font;
    QRect m_clearRect;
    QPixmap m_pixmap;
};
