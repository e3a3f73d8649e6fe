/*
 * Keeps one widget per reported face and renews them from report to report. Position reports
 * create, move and remove items, and identity reports fill them in afterwards by face id. The
 * broadcast plate lives among the same children but is told apart by its object name and follows
 * its own kind of report. Each report that gets as far as placing restarts a timer, and when none
 * follows in time all marks are removed.
 */
#include "faceview.h"

#include "faceitem.h"
#include "logging.h"

#include <QTimerEvent>

namespace {
constexpr int kBroadcastType = 2;
const QString kBroadcastName = QStringLiteral("nameplate");
} // namespace

FaceView::FaceView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

// deleteLater() leaves an item among the children until the event loop deletes it, so removed ones
// are recognised by their id and left out.
QList<FaceItem *> FaceView::items() const
{
    QList<FaceItem *> alive;
    for (FaceItem *item : findChildren<FaceItem *>()) {
        if (item->faceId() != FaceItem::kRemoving)
            alive << item;
    }
    return alive;
}

NameplateItem *FaceView::broadcastPlate() const
{
    for (NameplateItem *plate : findChildren<NameplateItem *>(kBroadcastName)) {
        if (plate->faceId() != FaceItem::kRemoving)
            return plate;
    }
    return nullptr;
}

// A change of mode, type or size class uses up the report that brings it, and marks are placed
// from a later one. If all three change together, three reports pass and the fourth places the
// faces.
void FaceView::updateFacePosition(const RookSDK::OvFace &face, int sizeClass, int mode)
{
    if (isHidden())
        show();
    if (mode != m_mode) {
        m_mode = mode;
        cleanUI(false);
        return;
    }
    // Each kind remembers its own last type. With one shared value, alternating plate and face
    // reports would each look like a change and never be placed.
    int &lastType = face.type == kBroadcastType ? m_plateType : m_faceType;
    if (face.type != lastType) {
        lastType = face.type;
        return;
    }
    if (sizeClass != m_sizeClass) {
        m_sizeClass = sizeClass;
        // Here the broadcast plate goes as well, whereas a new mode concerns only the other marks.
        cleanUI(true);
        return;
    }
    restartClearTimer();
    if (face.type == kBroadcastType)
        placeBroadcastPlate(face, sizeClass);
    else
        matchFaces(face, sizeClass, mode);
}

void FaceView::restartClearTimer()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = startTimer(kClearMs, Qt::CoarseTimer);
}

// Uses the first detail only. No source size is needed, as this plate is placed by the view's
// size. A new plate stays hidden until updateFaceInfo() brings its name.
void FaceView::placeBroadcastPlate(const RookSDK::OvFace &face, int sizeClass)
{
    if (face.details.empty())
        return;
    NameplateItem *plate = broadcastPlate();
    if (!plate) {
        plate = new NameplateItem(this, true);
        plate->setObjectName(kBroadcastName);
    }
    plate->updateFacePosition(face.details[0].position, sizeClass);
}

// Gives each face an item, first by equal id, then from the items that have none; leftover faces
// get new items and leftover items go. With items 7 and 9 and a report of 9 and 4, item 9 moves, 4
// is created and 7 is removed.
void FaceView::matchFaces(const RookSDK::OvFace &face, int sizeClass, int mode)
{
    // The broadcast plate has its own reports; these never claim or remove it.
    QList<FaceItem *> known;
    for (FaceItem *item : items()) {
        if (item->objectName() != kBroadcastName)
            known << item;
    }
    QVector<bool> unclaimed(known.size(), true);
    for (FaceItem *item : known)
        item->setMatched(false);
    const int positions = int(face.details.size());
    logMessage("UI", 2, "Face => positionVec.length()=%d list size=%d", positions, int(known.size()));

    for (const RookSDK::OvFaceDetailInfo &detail : face.details) {
        const RookSDK::OvFacePosition &position = detail.position;
        int taken = -1;
        for (int i = 0; i < known.size() && taken < 0; ++i) {
            const FaceItem *item = known[i];
            if (item->itemKind() == mode && item->faceId() == position.faceId && !item->isMatched())
                taken = i;
        }
        // Tried only when there are at least as many items as faces. A face without an id is left
        // out because the loop above already pairs it with an item without one.
        if (taken < 0 && positions <= known.size() && position.faceId != FaceItem::kUnassigned) {
            for (int i = 0; i < known.size() && taken < 0; ++i) {
                const FaceItem *item = known[i];
                if (item->itemKind() == mode && item->faceId() == FaceItem::kUnassigned && !item->isMatched())
                    taken = i;
            }
        }
        if (taken >= 0) {
            FaceItem *item = known[taken];
            item->setSourceSize(m_sourceWidth, m_sourceHeight);
            item->updateFacePosition(position, sizeClass);
            item->setMatched(true);
            logMessage("UI", 2, "Face => update find face x=%d y=%d faceID=%d", int(position.left),
                       int(position.top), position.faceId);
            unclaimed[taken] = false;
            continue;
        }
        FaceItem *item = nullptr;
        // A plate waits for its name before it shows, while a scan frame is useful at once. New
        // items do not join the known list, so a new id reported twice gets two items.
        if (mode == 0) {
            item = new NameplateItem(this, false);
            item->hide();
        } else {
            item = new FaceScanItem(this);
            item->show();
        }
        logMessage("UI", 2, "Face => add x=%d y=%d", int(position.left), int(position.top));
        item->setSourceSize(m_sourceWidth, m_sourceHeight);
        item->updateFacePosition(position, sizeClass);
    }
    for (int i = 0; i < known.size(); ++i) {
        if (!unclaimed[i])
            continue;
        logMessage("UI", 2, "Face => Delete");
        // Marked at once, so that a report arriving before the actual deletion cannot claim the
        // item.
        known[i]->setFaceId(FaceItem::kRemoving);
        known[i]->hide();
        known[i]->deleteLater();
    }
}

// Identities for ids without an item are dropped, as are all of them while the view is hidden.
void FaceView::updateFaceInfo(const QList<FaceInfo> &faces)
{
    if (isHidden())
        return;
    const QList<FaceItem *> all = items();
    for (const FaceInfo &info : faces) {
        for (FaceItem *item : all) {
            // The item shows or hides itself: a name plate without a name stays hidden.
            if (item->faceId() == info.faceId)
                item->updateFaceInfo(info);
        }
    }
}

// Stops the timer too, so it cannot fire for marks that are already gone.
void FaceView::cleanUI(bool all)
{
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
    logMessage("UI", 2, "Face => cleanUI");
    for (FaceItem *item : findChildren<FaceItem *>()) {
        if (all || item->objectName() != kBroadcastName) {
            item->setFaceId(FaceItem::kRemoving);
            item->hide();
            item->deleteLater();
        }
    }
}

void FaceView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QWidget::timerEvent(event);
        return;
    }
    // Qt timers repeat, so this one is stopped after its first firing.
    killTimer(m_timerId);
    m_timerId = -1;
    cleanUI(true);
}

void FaceView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The marks were placed for the old size, so the view stays hidden until the next position
    // report shows it again.
    hide();
    // Later reports move this plate only when its size class changes, so it has to be placed for
    // the new size here.
    if (m_plateType == kBroadcastType) {
        if (NameplateItem *plate = broadcastPlate())
            plate->placeElectronic();
    }
}
