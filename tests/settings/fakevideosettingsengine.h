/*
 * Stands in for the video engine and its pool of preview widgets. Requests are noted as texts in
 * call order, with the render id or options in them, so a test can check the sequence of
 * borrowing, previewing and recycling. One widget serves as the cell: it is made on first
 * borrowing, handed out again later and deleted with the engine.
 */
#pragma once

#include <ovvideosettingsengine.h>

#include <QPointer>
#include <QStringList>
#include <QWidget>

// The video page's engine for tests: cameras set by the test, a plain widget as the pool's preview cell
// (render id 7), every request written down.
class FakeVideoSettingsEngine : public OvVideoSettingsEngine
{
public:
    static constexpr quint32 cellId = 7;

    // The QPointer is null if a parent widget has already deleted the cell, and deleting null does
    // nothing.
    ~FakeVideoSettingsEngine() override { delete cell.data(); }

    QList<OvVideoCamera> cameras() const override { return cameraList; }
    void selectCamera(const QString &devId) override { note(QStringLiteral("select ") + devId); }
    QWidget *borrowPreviewCell() override
    {
        // An empty pool answers null and notes nothing, so "borrow" in the list means that a cell
        // was really handed out.
        if (!poolHasCell)
            return nullptr;
        note(QStringLiteral("borrow"));
        // True on the first borrowing and again after a page destroyed the cell along with its
        // other children.
        if (!cell)
            cell = new QWidget;
        return cell;
    }
    void recyclePreviewCell(QWidget *returned) override
    {
        note(QStringLiteral("recycle"));
        returned->hide();
        // Detaching takes the cell out of the page's ownership, so closing the page does not
        // delete it.
        returned->setParent(nullptr);
    }
    quint32 renderId(QWidget *) override { return cellId; }
    void startPreview(quint32 id) override { note(QStringLiteral("startPreview %1").arg(id)); }
    void stopPreview(quint32 id) override { note(QStringLiteral("stopPreview %1").arg(id)); }
    void openOtherLocalPreview(quint32 id) override
    {
        note(QStringLiteral("openOtherLocalPreview %1").arg(id));
    }
    void closeOtherLocalPreview(quint32 id) override
    {
        note(QStringLiteral("closeOtherLocalPreview %1").arg(id));
    }
    void clearLocalPreview() override { note(QStringLiteral("clearLocalPreview")); }
    void clearOtherLocalPreview(quint32 id) override
    {
        note(QStringLiteral("clearOtherLocalPreview %1").arg(id));
    }
    void setLocalPreviewFlip(bool mirror) override { note(QStringLiteral("flip %1").arg(mirror)); }
    void setVideoDenoiserOptions(bool enabled, int mode, int level) override
    {
        note(QStringLiteral("denoise %1 %2 %3").arg(enabled).arg(mode).arg(level));
    }
    void setVideoLowLightEnhanceOptions(bool enabled, int mode, int level) override
    {
        note(QStringLiteral("light %1 %2 %3").arg(enabled).arg(mode).arg(level));
    }
    // Set by the test alone; stopCamera() is noted but does not change it.
    bool isCameraClosed() const override { return cameraClosed; }
    void stopCamera(int index) override { note(QStringLiteral("stopCamera %1").arg(index)); }
    bool aiVideoCanUse() const override { return false; }

    QStringList takeRequests() { return std::exchange(requests, {}); }

    QList<OvVideoCamera> cameraList;
    QPointer<QWidget> cell;
    // Outlives the engine when set: what it was asked also goes here.
    QStringList *journal = nullptr;
    bool poolHasCell = true;
    bool cameraClosed = true;
    QStringList requests;

private:
    void note(const QString &request)
    {
        // The journal gets the same texts but is not emptied by takeRequests(), so it still shows
        // requests made while the page and engine are being torn down.
        requests.append(request);
        if (journal)
            journal->append(request);
    }
};
