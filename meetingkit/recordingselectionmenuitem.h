#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

// One entry of the recording menu: a title and a small icon; a left press and release on it is a click.
// GUI thread only.
class RecordingSelectionMenuItem : public QWidget
{
    Q_OBJECT
public:
    RecordingSelectionMenuItem(QWidget *parent, const QString &title, bool iconVisible);

    void setTitle(const QString &title);
    QString title() const;
    // 0 normal, 1 dimmed.
    void setTitleColor(int color);
    int titleColor() const { return m_titleColor; }
    void setIconVisible(bool visible);
    bool isIconVisible() const;
    QSize sizeHintForMenu() const;

signals:
    void sigMenuItemDidClicked(QWidget *widget);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_container;
    QHBoxLayout *m_row;
    QLabel *m_title;
    QLabel *m_icon;
    int m_titleColor = 0;
    bool m_armed = false;
};
