#pragma once

#include <QLabel>

// A label that scrolls its text: every 10 ms tick moves the offset by a pixel and repaints; after one
// pass over the text it emits finish and starts the pass again.
class OvLabelTicker : public QLabel
{
    Q_OBJECT
public:
    explicit OvLabelTicker(QWidget *parent = nullptr);
    int scrollOffset() const { return offset; }
    bool isRunning() const { return running; }

public slots:
    void start();
    void stop();

signals:
    void finish();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    int offset = 0;
    int timerId = 0;
    bool running = false;
};
