#pragma once

#include <QObject>

class QWidget;

// The process's annotation windows: the toolbar placed over annotated content and its save dialog. Both
// are made on first use. GUI thread only.
class AnnotationHandler : public QObject
{
    Q_OBJECT
public:
    static AnnotationHandler *instance();

    QWidget *toolBar();
    // Hides the toolbar and the save dialog when they exist.
    void hideWindows();
    void resetToolBar();
    void hideSaveDialog();

    // Save folder of annotated pictures: the chooser reports the folder picked (empty when cancelled)
    void reportSaveFolder(const QString &path);

signals:
    void saveFileFolderPath(const QString &path);

private:
    AnnotationHandler() = default;

    QWidget *m_toolBar = nullptr;
};
