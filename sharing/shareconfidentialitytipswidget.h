#pragma once

#include <QPointer>
#include <QWidget>

// The reminder shown before a share when the meeting's texts hold a sensitive word; placed over its
// anchor (the picker). GUI thread only.
class ShareConfidentialityTipsWidget : public QWidget
{
    Q_OBJECT
public:
    ShareConfidentialityTipsWidget(QWidget *parent, QWidget *anchor);

    QWidget *anchor() const { return m_anchor; }

signals:
    void confirm();

private:
    QPointer<QWidget> m_anchor;
};
