/*
 * Reads style sheets for the pages and swallows show events without calling QWidget's handler.
 */
#include "basepagerwidget.h"

#include <ovthemeconfig.h>

BasePagerWidget::BasePagerWidget(QWidget *parent)
    : QWidget(parent)
{}

QString BasePagerWidget::loadStyleSheet(const QString &path)
{
    return readTextFile(path);
}

void BasePagerWidget::showEvent(QShowEvent *) {}
