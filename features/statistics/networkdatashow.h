#pragma once

#include "statisticsgrid.h"

#include <baseframelesswidget.h>

#include <memory>

class ImageButton;
class QTableWidget;
class QTimer;
class StatisticsSource;

// The call statistics window: a grid of the call's network figures, content-share channels, media
// encryption and participants' channels, read afresh from its source every 1000 ms while shown. A tick of
// the same shape only rewrites the cells' texts; the scroll position survives every tick. Closing reports
// closeNetWorkDataShow once; the opener releases the window. GUI thread only.
class NetWorkDataShow : public BaseFramelessWidget
{
    Q_OBJECT
public:
    // Without a source, the process-wide engine adaptor's statistics.
    explicit NetWorkDataShow(QWidget *parent = nullptr, std::unique_ptr<StatisticsSource> source = {});
    ~NetWorkDataShow() override;

    QTableWidget *table() const { return m_table; }
    bool isRefreshing() const;

public slots:
    void onTimeout();

signals:
    void closeNetWorkDataShow();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    QTimer *refreshTimer();
    void rebuild(const QVector<StatisticsGrid::Row> &rows);
    void writeTexts(const QVector<StatisticsGrid::Row> &rows);

    std::unique_ptr<StatisticsSource> m_source;
    QTableWidget *m_table = nullptr;
    QTimer *m_timer = nullptr;
    ImageButton *m_min = nullptr;
    ImageButton *m_max = nullptr;
    ImageButton *m_close = nullptr;
    QVector<StatisticsGrid::Row> m_shown;
    int m_rowCount = 0;
};
