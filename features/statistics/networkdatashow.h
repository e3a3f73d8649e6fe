#pragma once

#include <baseframelesswidget.h>

#include <QPair>
#include <QString>
#include <QVector>

class QGridLayout;

// The call statistics window: a frameless window listing the call's figures by name, with a close button
// that reports closeNetWorkDataShow; the opener releases it. GUI thread only.
class NetWorkDataShow : public BaseFramelessWidget
{
    Q_OBJECT
public:
    explicit NetWorkDataShow(QWidget *parent = nullptr);

    void setFigures(const QVector<QPair<QString, QString>> &figures);
    QVector<QPair<QString, QString>> figures() const { return m_figures; }

public slots:
    void onCloseAction() override;

signals:
    void closeNetWorkDataShow();

private:
    QGridLayout *m_grid;
    QVector<QPair<QString, QString>> m_figures;
};
