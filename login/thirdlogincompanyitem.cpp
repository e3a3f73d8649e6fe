/*
 * Paints and sizes the rows of a list whose model keeps a company record in its items. The view
 * asks sizeHint for a row's size and paint for its content, and paint gets the place of the name
 * from textRect.
 */
#include "thirdlogincompanyitem.h"

#include <rooksdkmetatypes.h>

#include <QAbstractItemView>
#include <QPainter>

namespace {
constexpr int kCompanyRowHeight = 32;
constexpr int kCompanyTextLeft = 12;
constexpr int kCompanyTextRightGap = 6;
constexpr int kCompanyTextPixelSize = 12;
} // namespace

ThirdLoginCompanyItem::ThirdLoginCompanyItem(QObject *parent)
    : BaseQStyleItemDelegate(parent)
{}

QRect ThirdLoginCompanyItem::textRect(const QRect &row)
{
    const int x = row.left() + kCompanyTextLeft;
    // QRect::right() is left + width - 1: a row at left 0 with width 280 gives x = 12 and a text
    // width of 279 - 12 - 6 = 261.
    return QRect(x, row.top(), row.right() - x - kCompanyTextRightGap, row.height());
}

void ThirdLoginCompanyItem::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    // The view's painter serves other rows too, so the font and pen set here are undone at the
    // end.
    painter->save();
    const QVariant value = index.data(Qt::UserRole + 1);
    // A row without a company record is drawn from a default-constructed one.
    const RookSDK::OvThirdPlatformInfo company = value.canConvert<RookSDK::OvThirdPlatformInfo>()
                                                     ? value.value<RookSDK::OvThirdPlatformInfo>()
                                                     : RookSDK::OvThirdPlatformInfo();
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, QColor(242, 244, 248, 255));
    QFont font;
    font.setPixelSize(kCompanyTextPixelSize);
    painter->setFont(font);
    painter->setPen(QColor(57, 57, 70, 102));
    painter->drawText(textRect(option.rect), Qt::AlignLeft | Qt::AlignVCenter,
                      QString::fromUtf8(company.name.c_str()));
    painter->restore();
}

QSize ThirdLoginCompanyItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    return QSize(view ? view->width() : option.rect.width(), kCompanyRowHeight);
}
