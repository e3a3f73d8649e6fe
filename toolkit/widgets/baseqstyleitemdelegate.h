#pragma once

#include <QStyledItemDelegate>

// The base of the client's list-item delegates: the signals their items raise.
class BaseQStyleItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit BaseQStyleItemDelegate(QObject *parent = nullptr);

signals:
    void callButtonClicked(QModelIndex index);
    void itemClicked(QModelIndex index);
    void useHandCusor(bool useHandCusor);
};
