/*
 * Runs the camera preview of a page in a cell borrowed from the engine. start() borrows the cell,
 * starts the engine's preview on it and lays it into the frame a little later; stop() ends the
 * preview but keeps the cell, and release() gives it back. end() does both in that order.
 */
#include "ovvideopreview.h"

#include "ovvideosettingsengine.h"

#include <ovcontainerwidget.h>

#include <QHBoxLayout>
#include <QTimer>
#include <QVariant>

namespace {
// The engine's camera of the settings preview.
constexpr int settingsCamera = 1;
} // namespace

OvVideoPreview::OvVideoPreview(QWidget *page, QWidget *frame, OvVideoSettingsEngine *engine, bool stopsCamera)
    : m_page(page)
    , m_frame(frame)
    , m_engine(engine)
    , m_stopsCamera(stopsCamera)
    , m_layout(new QHBoxLayout)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    OvContainerWidget *carrier = OvContainerWidget::create(frame);
    carrier->setLayout(m_layout);
    carrier->hide();
    carrier->setAttribute(Qt::WA_TranslucentBackground, false);
}

OvVideoPreview::~OvVideoPreview()
{
    // Whatever stopsCamera says, a camera still open is stopped when the preview goes away.
    if (!m_engine->isCameraClosed())
        m_engine->stopCamera(settingsCamera);
    if (m_cell) {
        m_engine->recyclePreviewCell(m_cell);
        if (OvContainerWidget *carrier = OvContainerWidget::containerOf(m_frame))
            carrier->removeWidget(m_cell);
        m_cell = nullptr;
    }
}

bool OvVideoPreview::start()
{
    if (!m_cell)
        m_cell = m_engine->borrowPreviewCell();
    // Without a cell nothing is marked as started, so a later call can try again.
    if (!m_cell)
        return false;
    // A repeated start() does not start the engine twice, but it does schedule the laying again.
    if (!m_started) {
        m_started = true;
        const quint32 id = m_engine->renderId(m_cell);
        m_engine->startPreview(id);
        m_engine->openOtherLocalPreview(id);
    }
    QTimer::singleShot(cellLayMs, m_page, [this] {
        // By the time the delay is over the cell may have been given back or the page hidden; then
        // nothing is laid.
        if (!m_cell || !m_page->isVisible())
            return;
        // The engine draws the cell natively: the carrier keeps its whole rectangle in its shape.
        m_cell->setProperty(OvContainerWidget::WholeShapeProperty, true);
        m_layout->addWidget(m_cell);
        m_cell->show();
    });
    return true;
}

void OvVideoPreview::stop()
{
    if (!m_started || !m_cell)
        return;
    m_engine->clearLocalPreview();
    if (m_stopsCamera)
        m_engine->stopCamera(settingsCamera);
    // The render id comes from the cell, so stop() must run while the cell is still held.
    const quint32 id = m_engine->renderId(m_cell);
    m_engine->stopPreview(id);
    m_engine->clearOtherLocalPreview(id);
    m_engine->closeOtherLocalPreview(id);
    m_started = false;
}

void OvVideoPreview::release()
{
    if (!m_cell)
        return;
    m_engine->recyclePreviewCell(m_cell);
    m_layout->removeWidget(m_cell);
    // An invalid QVariant removes the dynamic property, so the returned cell no longer carries the
    // mark set for this carrier.
    m_cell->setProperty(OvContainerWidget::WholeShapeProperty, QVariant());
    m_cell = nullptr;
}

void OvVideoPreview::end()
{
    // Before release(), because stop() does nothing once the cell is gone.
    stop();
    if (m_cell) {
        m_cell->hide();
        release();
    }
}
