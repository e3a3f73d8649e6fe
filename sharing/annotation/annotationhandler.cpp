#include "annotationhandler.h"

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

void AnnotationHandler::hideSaveDialog() {}

void AnnotationHandler::reportSaveFolder(const QString &path)
{
    emit saveFileFolderPath(path);
}
