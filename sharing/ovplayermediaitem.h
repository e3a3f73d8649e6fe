#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

// One row of the media player's playlist, 220 x 36: the file's name and, under the mouse, a clear button.
// States: 0 normal, 1 under the mouse, 2 the current entry, which keeps its look under the mouse and shows
// its name marked. GUI thread only.
class OvPlayerMediaItem : public QWidget
{
    Q_OBJECT
public:
    explicit OvPlayerMediaItem(const QString &name, QWidget *parent = nullptr);

    // Values outside 0 to 2 are only stored.
    void setState(int state);
    int state() const { return m_state; }
    QString name() const { return m_name; }

signals:
    void deleteMedia(OvPlayerMediaItem *item);

private slots:
    void on_clearBtn_pressed();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_state = 0;
    QString m_name;
    QString m_markedName;
    QWidget *m_contentWidget;
    QHBoxLayout *m_contentLayout;
    QLabel *m_titleLabel;
    QPushButton *m_clearBtn;
};
