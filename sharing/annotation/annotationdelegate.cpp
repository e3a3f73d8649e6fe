/*
 * Runs the drawing overlay of one share: creates it over the shared area, switches it on and off,
 * sets its mouse mode by tool and saves pictures of the area. setTarget() makes the overlay, and
 * the rectangle from setOverlayGeometry() serves both to place it and to cut out the picture. A
 * Save action hides the overlay's toolbar first; the picture is then taken by saveDirectly() or
 * saveAnnotatedScreen(). Both finish through timedelayShowToolBar(), which undoes the hiding and
 * the capture pause.
 */
#include "annotationdelegate.h"

#include "annotation.h"
#include "annotationpresenter.h"

#include <filechooser.h>
#include <logging.h>
#include <ovtoast.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int kToolBarBackMs = 500;
const char kCellAction[] = "annotationdelegate::onAnnotationCellAction";
} // namespace

annotationdelegate::annotationdelegate(QWidget *ownerFrame, int insetWidth, int insetHeight, bool isAppShare,
                                       AnnotationPresenter *presenter)
    : QObject(ownerFrame)
    , m_isAppShare(isAppShare)
    , m_ownerFrame(ownerFrame)
    , m_insetWidth(insetWidth)
    , m_insetHeight(insetHeight)
    , m_presenter(presenter ? presenter : AnnotationPresenter::forProcess(this))
{
    // Ownership passes to this object even for a presenter handed in, so the caller must not
    // delete it.
    m_presenter->setParent(this);
    AnnotationPalette::registerTypes();
}

annotationdelegate::~annotationdelegate()
{
    if (m_overlay) {
        m_overlay->close();
        delete m_overlay;
    }
}

void annotationdelegate::setTarget(QWidget *toolBar, bool wholeScreen, bool annotationEnabled, bool switchOn)
{
    m_annotationEnabled = annotationEnabled;
    m_wholeScreen = wholeScreen;
    m_switchedOn = annotationEnabled && switchOn;
    // Once an overlay exists, a later call only updates the flags: the new toolbar is not taken
    // over, and switching the overlay needs onAnnotationSwitch().
    if (m_overlay)
        return;
    m_annotationToolBar = toolBar;
    // Runs at once despite its name, and reads the flags stored above.
    timedelayNewAnnotation();
    if (m_switchedOn)
        onAnnotationSwitch(true);
}

void annotationdelegate::onAnnotationSwitch(bool flag)
{
    m_switchedOn = flag;
    if (!m_overlay)
        return;
    m_overlay->setAnnotationOn(flag);
    if (flag) {
        m_presenter->notifyState(true);
        m_overlay->setLocalToolState(m_annotationEnabled, false);
        return;
    }
    m_overlay->update();
    resetOverlayCursor(m_overlay);
    // Switching off puts the overlay in the same mouse mode and tool number as choosing Mouse.
    applyOverlayMouseMode(m_overlay, true);
    m_currentTool = 0;
    m_presenter->notifyState(false);
}

QRect annotationdelegate::defaultArea() const
{
    if (!m_overlayRect.isEmpty())
        return m_overlayRect;
    const QRect frame = m_ownerFrame ? m_ownerFrame->geometry() : QRect();
    // The top gives up half the height inset, the bottom half the width inset. A frame at (100,
    // 100) of 800 by 600 with insets 20 and 60 gives (110, 130), 780 by 560.
    return QRect(frame.x() + m_insetWidth / 2, frame.y() + m_insetHeight / 2, frame.width() - m_insetWidth,
                 frame.height() - m_insetWidth / 2 - m_insetHeight / 2);
}

void annotationdelegate::timedelayNewAnnotation()
{
    m_overlay = new Annotation(m_annotationToolBar, true, nullptr, 0, 0, m_presenter->onSameEngine());
    m_overlay->setLocalToolState(m_annotationEnabled, true);
    m_overlay->setGeometry(defaultArea());
    m_overlay->setAttribute(Qt::WA_TranslucentBackground);
    Qt::WindowFlags flags = Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    if (!m_isAppShare)
        flags |= Qt::BypassWindowManagerHint;
    m_overlay->setWindowFlags(flags);
    connect(m_overlay, &Annotation::sigAnnotationRecvContentAction, this,
            &annotationdelegate::onAnnotationCellAction);
    m_overlay->setAnnotationOn(m_switchedOn);
    m_overlay->show();
    // The id is taken after the flags are set, since changing them can give the widget a new
    // native window.
    m_presenter->includeInCapture(m_overlay->winId());
}

void annotationdelegate::onAnnotationCellAction(AnnotationAction action)
{
    // Sent before the overlay check, so listeners hear the action even when there is no overlay.
    emit sigSponsorAnnotationAction(action);
    logMessage("UI", 2, "%s action: %d", kCellAction, int(action));
    if (!m_overlay)
        return;
    switch (action) {
    case Mouse:
        m_currentTool = 0;
        m_overlay->update();
        applyOverlayMouseMode(m_overlay, true);
        break;
    case Pencil:
    case MarkPen:
    case Eraser:
        m_currentTool = action;
        m_overlay->update();
        applyOverlayMouseMode(m_overlay, false);
        break;
    case Save:
        m_overlay->setToolBarHidden(true);
        // repaint() paints at once, where update() would wait for the event loop; saveDirectly()
        // grabs the screen right after.
        m_overlay->repaint();
        // With annotation enabled, nothing is written here; the picture waits for a call of
        // saveAnnotatedScreen() with a path.
        if (!m_annotationEnabled)
            saveDirectly();
        break;
    default:
        break;
    }
}

// A null pixmap means there was nothing to grab: the named screen is gone, the rectangle is empty
// or no screen lies under it. Both callers check for it.
QPixmap annotationdelegate::grabArea(bool overlayScreen) const
{
    if (m_wholeScreen) {
        for (QScreen *screen : QGuiApplication::screens()) {
            if (screen->name() == m_screenName)
                return screen->grabWindow(0, 0, 0, screen->geometry().width(), screen->geometry().height());
        }
        return QPixmap();
    }
    if (m_overlayRect.isEmpty())
        return QPixmap();
    QScreen *screen = nullptr;
    if (overlayScreen && m_overlay && m_overlay->windowHandle())
        screen = m_overlay->windowHandle()->screen();
    if (!screen) {
        const QPoint probe = overlayScreen && m_overlay ? m_overlay->geometry().topLeft() + QPoint(28, 28)
                                                        : m_overlayRect.topLeft();
        if (overlayScreen)
            logMessage("UI", 2, "%s, app annotation save get screen is null , add rect to calc", kCellAction);
        screen = QGuiApplication::screenAt(probe);
    }
    if (!screen)
        return QPixmap();
    // The rectangle is in desktop coordinates, the grab in those of the screen: on a screen
    // starting at (1920, 0), a left top of (2000, 100) becomes (80, 100).
    const QRect onScreen = m_overlayRect.translated(-screen->geometry().topLeft());
    return screen->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height());
}

void annotationdelegate::saveDirectly()
{
    // Grabbed before the dialog opens, so the dialog is not in the picture.
    const QPixmap picture = grabArea(true);
    if (!m_sharePaused) {
        logMessage("UI", 2, "%s pauseContentCapture", kCellAction);
        m_presenter->pauseCapture();
    }
    // Pictures of shared content belong to the user: they are offered the user's own Pictures folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QPointer<annotationdelegate> alive(this);
    const QString file = IFileChooser::instance()->chooseSaveFile(m_ownerFrame, QStringLiteral("另存为"),
                                                                  folder, QStringLiteral("*.png"));
    // The share may have ended while the dialog was open, taking the frame and this controller along.
    if (!alive)
        return;
    // A cancelled dialog gives an empty name and passes without a message.
    if (!file.isEmpty() && (picture.isNull() || !picture.save(file, "PNG"))) {
        logMessage("UI", 2, "%s: %s could not be written", kCellAction, qUtf8Printable(file));
        OvToast::instance()->showToast(nullptr, tr("图片保存失败"));
    }
    // Reached after a cancel too; otherwise the toolbar would stay hidden and the capture paused.
    QTimer::singleShot(kToolBarBackMs, this, &annotationdelegate::timedelayShowToolBar);
}

bool annotationdelegate::saveAnnotatedScreen(const QString &filePath)
{
    bool written = false;
    // A path of fewer than two characters counts as none: nothing is written and no toast shown,
    // but the toolbar still comes back.
    if (filePath.size() > 1) {
        if (m_overlay && !m_overlay->isHidden())
            m_overlay->raise();
        const QPixmap picture = grabArea(false);
        written = !picture.isNull() && picture.save(filePath, "PNG");
        logMessage("UI", 2, "%s %s written:%d", "annotationdelegate::saveAnnotatedScreen",
                   qUtf8Printable(filePath), int(written));
        if (!written) {
            OvToast::instance()->showToast(nullptr, tr("图片保存失败"));
        }
    }
    QTimer::singleShot(kToolBarBackMs, this, &annotationdelegate::timedelayShowToolBar);
    return written;
}

void annotationdelegate::timedelayShowToolBar()
{
    // A share paused for another reason stays paused. Resuming comes before the overlay check, so
    // it happens even if the overlay is gone.
    if (!m_sharePaused)
        m_presenter->resumeCapture();
    if (!m_overlay)
        return;
    m_overlay->setToolBarHidden(false);
    m_overlay->setSaving(false);
    m_overlay->update();
    emit saveAnnotationDone();
}

// The stored state runs opposite to the mode: 0 is on top, 1 is not. Repeating mode 0 or 1 returns
// false without touching the window; any other mode always reapplies the top position.
bool annotationdelegate::setOverlayStaysOnTop(int mode)
{
    bool onTop = true;
    if (mode == 1) {
        if (m_stackingState == 0)
            return false;
        m_stackingState = 0;
    } else if (mode == 0) {
        if (m_stackingState == 1)
            return false;
        m_stackingState = 1;
        onTop = false;
    } else {
        // Forced on top is on top: a later request to leave the top must still apply.
        m_stackingState = 0;
    }
    if (!m_overlay)
        return false;
    applyStacking(onTop);
    return true;
}

void annotationdelegate::applyStacking(bool onTop)
{
    Qt::WindowFlags flags = Qt::SubWindow | Qt::FramelessWindowHint;
    if (onTop)
        flags |= Qt::WindowStaysOnTopHint;
    m_overlay->setWindowFlags(flags);
    // Changing window flags hides a visible widget, so it must be shown again, and its possibly
    // new id handed over. The caller has checked that the overlay exists.
    m_overlay->show();
    m_presenter->includeInCapture(m_overlay->winId());
}

void annotationdelegate::lowerOverlay()
{
    if (m_overlay)
        m_overlay->lower();
}

void annotationdelegate::setOverlayGeometry(int x, int y, int width, int height)
{
    // Kept even without an overlay: defaultArea() uses it when one is made.
    m_overlayRect = QRect(x, y, width, height);
    if (m_overlay)
        m_overlay->setGeometry(m_overlayRect);
}

void annotationdelegate::keepInCapture(WId frame)
{
    m_presenter->keepInCapture(frame);
}

void annotationdelegate::closeFileDialog()
{
    QWidget *modal = QApplication::activeModalWidget();
    // Closes only a dialog whose direct parent is the owner frame; other modal windows are left
    // alone.
    if (modal && m_ownerFrame && modal->parentWidget() == m_ownerFrame)
        modal->close();
}
