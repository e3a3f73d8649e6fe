#pragma once

#include <aifacemanager.h>

#include <QList>
#include <QWidget>

class FaceItem;
class NameplateItem;

// The face overlay of a video cell: a name plate under each recognised face or a scan frame around it,
// and the plate the participant broadcasts, at its fixed place. Reports move the items they claim by face
// id; items a report no longer names go, and everything goes 3 s after the last report. Transparent: the
// cell's overlay layer is shaped from what its items paint. GUI thread only.
class FaceView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kClearMs = 3000;

    explicit FaceView(QWidget *parent = nullptr);

    // The stream's picture size, which the positions refer to.
    void setSourceWidth(int width) { m_sourceWidth = width; }
    void setSourceHeight(int height) { m_sourceHeight = height; }
    int sourceWidth() const { return m_sourceWidth; }
    int sourceHeight() const { return m_sourceHeight; }

    // sizeClass is the layout's (0 a full cell … 2 a small one); mode 0 name plates, 1 scan frames.
    void updateFacePosition(const RookSDK::OvFace &face, int sizeClass, int mode);
    void updateFaceInfo(const QList<FaceInfo> &faces);
    // all removes the broadcast plate too.
    void cleanUI(bool all);

    // The items alive, in child order, without those on their way out.
    QList<FaceItem *> items() const;
    NameplateItem *broadcastPlate() const;
    bool isClearPending() const { return m_timerId != -1; }

protected:
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void restartClearTimer();
    void placeBroadcastPlate(const RookSDK::OvFace &face, int sizeClass);
    void matchFaces(const RookSDK::OvFace &face, int sizeClass, int mode);

    static constexpr int kUnset = -1000;
    int m_mode = kUnset;
    // The last type seen of the face reports and of the broadcast plate's: the two features report in
    // turns, and each would otherwise drop the other's reports.
    int m_faceType = kUnset;
    int m_plateType = kUnset;
    int m_sizeClass = 0;
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;
    int m_timerId = -1;
};
