/*
 * Hands the parent to QStyledItemDelegate; painting and editing stay Qt's own.
 */
#include "baseqstyleitemdelegate.h"

BaseQStyleItemDelegate::BaseQStyleItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}
