#pragma once

#include <QObject>

class QWidget;
class annotation_toolbar_save;

// The process's annotation windows: the toolbar placed over annotated content and the save-folder chooser.
// Both are made on first use. GUI thread only.
class AnnotationHandler : public QObject
{
    Q_OBJECT
public:
    static AnnotationHandler *instance();

    QWidget *toolBar();
    // Hides the toolbar when it exists.
    void hideWindows();
    void resetToolBar();

    // The save-folder chooser: the first part of the folder names it makes, its modal run, and whether it
    // runs now. Its answer arrives as saveFileFolderPath.
    void setFolderNamePrefix(const QString &prefix);
    void showSaveDialog();
    bool isSaveDialogShown() const;

signals:
    // The new folder for the pictures; empty when the user cancelled.
    void saveFileFolderPath(const QString &path);

private:
    AnnotationHandler() = default;
    annotation_toolbar_save *saveDialog();

    QWidget *m_toolBar = nullptr;
    annotation_toolbar_save *m_saveDialog = nullptr;
};
