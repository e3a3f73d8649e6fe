#pragma once

#include <baseqstyleitemdelegate.h>

// Draws one row of the enterprise login window's company list: the company's name from the row's
// RookSDK::OvThirdPlatformInfo (role Qt::UserRole + 1) on a 32-pixel row, the selected row shaded. Hovering
// alone draws nothing. GUI thread only.
class ThirdLoginCompanyItem : public BaseQStyleItemDelegate
{
    Q_OBJECT
public:
    explicit ThirdLoginCompanyItem(QObject *parent);

    // The rectangle the company's name is drawn in, inside the row's rectangle.
    static QRect textRect(const QRect &row);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
