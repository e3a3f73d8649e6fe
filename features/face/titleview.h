#pragma once

#include <aifacemanager.h>

#include <QWidget>

class QLabel;
class SvgFrame;

// The card above a scan frame: up to three lines of a recognised face (name, enterprise, detail), sized
// by the width of the face it belongs to. GUI thread only.
class TitleView : public QWidget
{
    Q_OBJECT
public:
    explicit TitleView(QWidget *parent);

    // 1 up to 120 pixels of face width, 2 up to 300, 3 beyond.
    static int sizeClassFor(int faceWidth);

    void setInfo(const FaceInfo &info);
    // Above the face box, centred on it.
    void placeFor(const QRect &faceBox);

    int sizeClass() const { return m_sizeClass; }
    QLabel *line(int index) const { return m_lines[index]; }

private:
    int m_sizeClass = -1;
    SvgFrame *m_frame = nullptr;
    QLabel *m_lines[3] = {};
};
