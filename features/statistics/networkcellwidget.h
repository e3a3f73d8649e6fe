#pragma once

#include <QWidget>

class QLabel;

// One cell of the statistics grid: a grey label inside the borders of its kind (StatisticsGrid::CellKind),
// which together rule the grid; centred unless it is a section title.
class NetworkCellWidget : public QWidget
{
    Q_OBJECT
public:
    NetworkCellWidget(QWidget *parent, int kind, bool centred);

    void setText(const QString &text);
    QString text() const;
    int kind() const { return m_kind; }

private:
    QLabel *m_label;
    int m_kind;
};
