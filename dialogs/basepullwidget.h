#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;

// The older proxy dialog's drop-down list: one 32 px row per text in a shadowed frame, no scroll bar.
// Pressing a row reports its index. GUI thread only.
class BasePullWidget : public QWidget
{
    Q_OBJECT
public:
    BasePullWidget(QWidget *parent, const QStringList &items);

    QListWidget *list() const { return listWidget; }

signals:
    void listClicked(int index);

private:
    QListWidget *listWidget;
};
