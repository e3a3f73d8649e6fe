#pragma once

#include <QWidget>

class QLabel;

// The short notice that a recording ended, a frameless tool window under the meeting window's title bar.
// Its owner hides and releases it. GUI thread only.
class recordFinishNotice : public QWidget
{
    Q_OBJECT
public:
    explicit recordFinishNotice(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    // Centred under the anchor's top edge plus offset, kept inside the anchor's screen.
    void showBelow(QWidget *anchor, int offset);

private:
    QLabel *m_label;
};
