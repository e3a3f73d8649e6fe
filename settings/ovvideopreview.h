#pragma once

class OvVideoSettingsEngine;
class QHBoxLayout;
class QWidget;

// A camera page's live preview in a native carrier over the page's frame: the engine draws into a cell the
// render pool lends, which is laid into the carrier shortly after the preview starts while the page shows;
// the preview is stopped and the cell given back whenever the page hides, the camera list empties or the
// camera fails. The camera pages of both generations show their preview through it. GUI thread only.
class OvVideoPreview
{
public:
    // The cell is laid into its carrier this long after the preview starts.
    static constexpr int cellLayMs = 10;

    // stopsCamera: stopping also stops the engine's settings camera, as the older page does.
    OvVideoPreview(QWidget *page, QWidget *frame, OvVideoSettingsEngine *engine, bool stopsCamera);
    // Stops the settings camera when it still runs and gives the cell back.
    ~OvVideoPreview();

    OvVideoPreview(const OvVideoPreview &) = delete;
    OvVideoPreview &operator=(const OvVideoPreview &) = delete;

    QWidget *cell() const { return m_cell; }
    // Borrows a cell when there is none and starts the preview once; false when the pool has no cell.
    bool start();
    // Ends the engine's drawing of a started preview; the cell stays.
    void stop();
    // The cell, taken out of the carrier, back to the pool.
    void release();
    // The page hides: the preview stops and the hidden cell goes back.
    void end();

private:
    QWidget *m_page;
    QWidget *m_frame;
    OvVideoSettingsEngine *m_engine;
    bool m_stopsCamera;
    QHBoxLayout *m_layout;
    QWidget *m_cell = nullptr;
    bool m_started = false;
};
