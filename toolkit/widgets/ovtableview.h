#pragma once

#include <QModelIndex>
#include <QTableView>

// A table view that reports the cell the mouse enters, moves over and leaves.
class OvTableView : public QTableView
{
    Q_OBJECT
public:
    explicit OvTableView(QWidget *parent = nullptr);

signals:
    void onHoverEnter(const QModelIndex &index);
    void onHoverMove(const QModelIndex &index);
    void onHoverLeave(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void leaveHoveredCell();

    QModelIndex hoverIndex;
};
