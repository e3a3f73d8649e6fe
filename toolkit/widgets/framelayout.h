#pragma once

#include <QLayout>
#include <QList>

// A layout that stacks all its items over the whole contents rectangle; a subtitle bar keeps its own
// geometry. It owns its items.
class FrameLayout : public QLayout
{
    Q_OBJECT
public:
    FrameLayout(QWidget *parent, int margin, int spacing, int reserved);
    ~FrameLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    QList<QLayoutItem *> items;
};
