#pragma once

#include <baseframelesswidget.h>

#include <QVector>

class ImageButton;
class OvDebugStatisticsPresenter;
class QCheckBox;
class QTabWidget;
class QTextEdit;

// The support staff's statistics window: the engine's detailed call statistics, one tab per section,
// and the switches of the media dumps, read from the process's stored map when the window is built and
// applied on request. GUI thread.
class OvDebugWidget : public BaseFramelessWidget
{
    Q_OBJECT
public:
    explicit OvDebugWidget(QWidget *parent = nullptr, OvDebugStatisticsPresenter *presenter = nullptr);

    // The dump type each switch controls, in the window's order.
    static QVector<int> dumpTypes();

public slots:
    void on_Refresh_clicked();
    void on_bt_updateDump_clicked();
    void on_bt_saveDump_clicked();

private:
    void buildForm();
    void loadDumpStates();

    OvDebugStatisticsPresenter *presenter;
    QTabWidget *tabWidget = nullptr;
    QVector<QTextEdit *> sectionTexts;
    QVector<QCheckBox *> dumpBoxes;
    ImageButton *bt_max = nullptr;
};
