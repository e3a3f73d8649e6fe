#include "annotationhandler.h"

#include "annotation_toolbar_save.h"

#include <QWidget>

AnnotationHandler *AnnotationHandler::instance()
{
    static AnnotationHandler handler;
    return &handler;
}

QWidget *AnnotationHandler::toolBar()
{
    if (!m_toolBar) {
        m_toolBar = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        m_toolBar->setObjectName(QStringLiteral("Annotation_ToolBar"));
        connect(this, &QObject::destroyed, m_toolBar, &QObject::deleteLater);
    }
    return m_toolBar;
}

void AnnotationHandler::hideWindows()
{
    if (m_toolBar)
        m_toolBar->hide();
}

void AnnotationHandler::resetToolBar() {}

annotation_toolbar_save *AnnotationHandler::saveDialog()
{
    if (!m_saveDialog) {
        m_saveDialog = new annotation_toolbar_save(this);
        connect(m_saveDialog, &annotation_toolbar_save::saveFileFolderPath, this,
                &AnnotationHandler::saveFileFolderPath);
    }
    return m_saveDialog;
}

void AnnotationHandler::setFolderNamePrefix(const QString &prefix)
{
    saveDialog()->setFolderNamePrefix(prefix);
}

void AnnotationHandler::showSaveDialog()
{
    saveDialog()->showModal();
}

bool AnnotationHandler::isSaveDialogShown() const
{
    return m_saveDialog && m_saveDialog->isShown();
}
