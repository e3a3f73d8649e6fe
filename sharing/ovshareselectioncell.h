#pragma once

#include "sharesource.h"

#include <QRect>
#include <QTimer>
#include <QWidget>

class QLabel;
class SvgLabel;

// Where a window's picture goes inside the picture rectangle: centred, the aspect kept, a 16:9 picture
// filling it. The edges are inclusive and scaled by scale, as the desktop's device pixels want them.
QRect thumbnailDestination(const QRect &rect, const QSize &source, qreal scale);
// Whether a screen of that size in device pixels is small enough to show its screenshot rather than the
// monitor icon.
bool screenPictureFits(const QSize &physical);

// One tile of the share-source picker: a source's picture and title, its hover and selection looks, and
// a window's picture taken again once a second while shown. Clicks report after 200 ms, so that a double
// click reports once as such. GUI thread only.
class OvShareSelectionCell : public QWidget
{
    Q_OBJECT
public:
    explicit OvShareSelectionCell(QWidget *parent = nullptr);

    void setSource(const ShareSource &source);
    ShareSource source() const { return m_source; }
    void setOwner(QWidget *owner);
    // Checks the tile when it shows the source, else returns it to normal.
    bool markIfSelected(const ShareSource &other);
    void selectSelf();
    // A click still held back for a double click reports now: the user went on to share.
    void reportPendingClick();
    void setImageVisible(bool visible);
    // Takes a new picture of a monitor tile's screen.
    void refreshMonitorPicture();
    bool isSelected() const { return m_selected; }
    // The picture rectangle in the owner's coordinates.
    QRect thumbnailRect() const { return m_thumbnailRect; }
    SvgLabel *imageLabel() const { return m_image; }
    QLabel *titleLabel() const { return m_title; }

signals:
    void selectedSource(ShareSource source, bool doubleClick);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setStatus(const char *frame, const char *title);
    void check();
    void updateMonitorUi();
    void paintWindowPicture();
    void releasePicture();

    ShareSource m_source;
    bool m_selected = false;
    QWidget *m_owner = nullptr;
    QRect m_thumbnailRect;
    QWidget *m_frame;
    SvgLabel *m_image;
    QLabel *m_title;
    QTimer m_clickTimer;
    QTimer m_pictureTimer;
};
