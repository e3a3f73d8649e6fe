/*
 * Creates the toolbar and the save-folder chooser on first demand and tears them down again. Calls
 * that need a window go through the two creating accessors; the hiding calls and the visibility
 * query read the guarded pointers directly, so they don't make a window just to hide it.
 */
#include "annotationhandler.h"

#include "annotation_toolbar.h"
#include "annotation_toolbar_save.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

AnnotationHandler *AnnotationHandler::instance()
{
    static AnnotationHandler handler;
    return &handler;
}

AnnotationHandler::~AnnotationHandler()
{
    // At process exit the application may be gone already, and its widgets with it.
    if (QCoreApplication::instance())
        releaseWindows();
}

void AnnotationHandler::releaseWithTheApplication()
{
    static bool added = false;
    if (added)
        return;
    added = true;
    // Runs while the application object is being destroyed, and is registered once however many
    // windows are made.
    qAddPostRoutine([] { instance()->releaseWindows(); });
}

void AnnotationHandler::releaseWindows()
{
    // Both the exit routine and the destructor may come here. The guarded pointers turn null with
    // their windows, so a second pass finds nothing, and deleting null does nothing.
    if (m_toolBar) {
        m_toolBar->close();
        delete m_toolBar;
    }
    delete m_saveDialog;
}

Annotation_ToolBar *AnnotationHandler::toolBar()
{
    if (!m_toolBar) {
        releaseWithTheApplication();
        m_toolBar = new Annotation_ToolBar(nullptr);
        m_toolBar->move(100, 50);
        m_toolBar->hide();
    }
    return m_toolBar;
}

annotation_toolbar_save *AnnotationHandler::saveDialog()
{
    if (!m_saveDialog) {
        releaseWithTheApplication();
        m_saveDialog = new annotation_toolbar_save(nullptr);
        m_saveDialog->hide();
    }
    return m_saveDialog;
}

void AnnotationHandler::showToolBar()
{
    toolBar()->show();
}

void AnnotationHandler::hideToolBar()
{
    if (m_toolBar)
        m_toolBar->hide();
}

void AnnotationHandler::moveToolBar(const QPoint &to)
{
    toolBar()->move(to);
}

void AnnotationHandler::resetToolBar()
{
    toolBar()->reset();
}

void AnnotationHandler::setFolderNamePrefix(const QString &prefix)
{
    saveDialog()->setFolderNamePrefix(prefix);
}

void AnnotationHandler::showSaveDialog()
{
    annotation_toolbar_save *dialog = saveDialog();
    dialog->setWindowModality(Qt::ApplicationModal);
    // Centred on the screen the user works on.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without any screen the dialog stays where it is. On a 1920 x 1040 area at the origin a 400 x
    // 300 dialog goes to (959 - 199, 519 - 149) = (760, 370).
    if (screen)
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
    dialog->show();
    dialog->raise();
}

void AnnotationHandler::hideSaveDialog()
{
    if (m_saveDialog)
        m_saveDialog->hide();
}

bool AnnotationHandler::isSaveDialogShown() const
{
    return m_saveDialog && m_saveDialog->isVisible();
}
