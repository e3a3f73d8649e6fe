#pragma once

#include "titleview.h"

#include <aifacemanager.h>

#include <QPointer>
#include <QRect>
#include <QWidget>

class SvgFrame;
class SvgLabel;

// One mark of the face overlay over a face of the video. The overlay claims items by face id from report
// to report, so a face that moves moves its widget. GUI thread only.
class FaceItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kUnassigned = -1;
    static constexpr int kRemoving = -2;

    explicit FaceItem(QWidget *parent);

    virtual void updateFacePosition(const RookSDK::OvFacePosition &position, int sizeClass);
    virtual void updateFaceInfo(const FaceInfo &info);
    // 0 a name plate, 1 a scan frame.
    virtual int itemKind() const;

    int faceId() const { return m_faceId; }
    void setFaceId(int id) { m_faceId = id; }
    bool isMatched() const { return m_matched; }
    void setMatched(bool matched) { m_matched = matched; }
    void setSourceSize(int width, int height);

    // Where a position lies over the parent, the stream's picture fitted into it keeping its proportions;
    // empty while the parent has no size.
    QRect faceBox(const RookSDK::OvFacePosition &position) const;
    static QRect faceBox(const RookSDK::OvFacePosition &position, QSize area, int sourceWidth,
                         int sourceHeight);

    // The texts of an identity as the plates show them.
    static QString nameOf(const FaceInfo &info) { return info.text1; }
    static QString detailOf(const FaceInfo &info) { return info.text4; }
    static QString enterpriseOf(const FaceInfo &info) { return info.text5; }
    // Where a widget of the overlay goes: the wanted place, moved inside the overlay as far as it fits, so
    // that a face near an edge keeps its plate or card whole.
    static QPoint keptInside(QPoint wanted, QSize size, const QWidget *overlay);

protected:
    int m_faceId = kUnassigned;
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;
    bool m_matched = false;
};

// A scan frame around a face, with a title card above it once the face's identity is known.
class FaceScanItem : public FaceItem
{
    Q_OBJECT
public:
    explicit FaceScanItem(QWidget *parent);
    ~FaceScanItem() override;

    void updateFacePosition(const RookSDK::OvFacePosition &position, int sizeClass) override;
    void updateFaceInfo(const FaceInfo &info) override;
    int itemKind() const override { return 1; }

    QRect box() const { return m_box; }
    TitleView *titleView() const { return m_title; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QRect m_box;
    // A sibling under the overlay, which may delete it first.
    QPointer<TitleView> m_title;
};

// A name plate: under a face, or at its fixed place as the plate a participant broadcasts ("electronic").
class NameplateItem : public FaceItem
{
    Q_OBJECT
public:
    NameplateItem(QWidget *parent, bool electronic);

    void updateFacePosition(const RookSDK::OvFacePosition &position, int sizeClass) override;
    void updateFaceInfo(const FaceInfo &info) override;
    int itemKind() const override { return 0; }

    bool isElectronic() const { return m_electronic; }
    int sizeClass() const { return m_sizeClass; }
    // The broadcast plate's place in the lower left of its parent.
    void placeElectronic();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applySizeClass(int sizeClass);

    bool m_electronic;
    int m_sizeClass = -1;
    int m_textWidth = 0;
    SvgFrame *m_nameFrame = nullptr;
    SvgFrame *m_enterpriseFrame = nullptr;
    SvgLabel *m_nameLabel = nullptr;
    SvgLabel *m_enterpriseLabel = nullptr;
};
