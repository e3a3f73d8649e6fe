#pragma once

#include <QWidget>

class QLabel;

// The white strip centred at the top of the screen that reports the end of a recording or a recording
// problem. Made per report. GUI thread only.
class recordFinishNotice : public QWidget
{
    Q_OBJECT
public:
    explicit recordFinishNotice(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    // Shows the notice centred on the available area of its screen, offsetY below the anchor's top.
    void showBelow(QWidget *anchor, int offsetY);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_label;
};
