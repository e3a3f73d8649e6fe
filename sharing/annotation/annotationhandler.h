#pragma once

#include <QPoint>
#include <QPointer>

class Annotation_ToolBar;
class annotation_toolbar_save;

// The process's annotation windows: the one toolbar every overlay listens to and the save-folder chooser.
// Both are made hidden on first use and live as long as the application object. GUI thread only.
class AnnotationHandler
{
public:
    static AnnotationHandler *instance();
    virtual ~AnnotationHandler();

    Annotation_ToolBar *toolBar();
    // The chooser; its answer arrives as its saveFileFolderPath.
    annotation_toolbar_save *saveDialog();

    void showToolBar();
    void hideToolBar();
    void moveToolBar(const QPoint &to);
    void resetToolBar();

    void setFolderNamePrefix(const QString &prefix);
    void showSaveDialog();
    void hideSaveDialog();
    bool isSaveDialogShown() const;

private:
    AnnotationHandler() = default;
    // Made once the first window is: the windows go with the application object, while it can still close
    // them (the chooser's folder model reads folders on a thread of its own, which must end before exit).
    static void releaseWithTheApplication();
    void releaseWindows();

    QPointer<Annotation_ToolBar> m_toolBar;
    QPointer<annotation_toolbar_save> m_saveDialog;
};
