#pragma once

#include <QWidget>

class QGridLayout;

// The overlay layer of a video cell: a transparent widget whose one grid cell stacks every overlay over
// the whole layer, so the cell can move all overlays above native video in one piece. GUI thread only.
class OvVideoCoverProxyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OvVideoCoverProxyWidget(QWidget *parent);

    void addWidget(QWidget *widget, Qt::Alignment alignment);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QGridLayout *m_layout;
};
