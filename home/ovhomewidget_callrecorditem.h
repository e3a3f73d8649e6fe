#pragma once

#include <baseqstyleitemdelegate.h>

#include <QRect>
#include <QString>

#include <functional>

struct OvCallRecord;

// Paints the meetings page's recent-call rows (avatar with call-kind badge, name, number, and the time or,
// under the pointer, a call button) and turns presses on a row into signals. Painting and hit testing share
// one geometry. Each row carries its OvCallRecord under Qt::UserRole + 1. GUI thread only.
class OvHomeWidget_CallRecordItem : public BaseQStyleItemDelegate
{
    Q_OBJECT
public:
    explicit OvHomeWidget_CallRecordItem(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    void setHighlightText(const QString &text) { m_highlightText = text; }
    // The list shows its scroll bar while the pointer is over it; rows then keep less room at the right.
    void setScrollBarShown(bool shown) { m_scrollBarShown = shown; }
    bool isScrollBarShown() const { return m_scrollBarShown; }
    // The enterprise's avatar mode; 0 lets desk and app entries without a picture get initials.
    void setUserAvatarModeSource(std::function<int()> source) { m_avatarMode = std::move(source); }
    int buttonState() const { return m_buttonState; }

    QRect rowRect(const QRect &optionRect) const;
    QRect buttonRect(const QRect &optionRect) const;
    static constexpr int rowHeight = 64;

private:
    void drawButton(QPainter *painter, const QRect &button, bool ownRoom) const;
    void drawAvatar(QPainter *painter, const QRect &r, const OvCallRecord &record) const;
    void drawTexts(QPainter *painter, const QRect &r, const OvCallRecord &record) const;
    void drawHighlighted(QPainter *painter, const QString &text, const QRect &box) const;

    QString m_highlightText;
    bool m_scrollBarShown = false;
    bool m_buttonHovered = false;
    int m_buttonState = 2;
    QRect m_avatarBox = QRect(12, 0, 40, 40);
    std::function<int()> m_avatarMode;
};
