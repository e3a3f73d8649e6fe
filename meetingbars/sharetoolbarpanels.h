#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class SvgLabel;

// The options of the share toolbar's "more" panel, the numbers in its buttons' names.
enum ShareMoreOption { ShareMoreSetting = 9, ShareMoreKeyboard = 10, ShareMoreHangUp = 11 };

// The share toolbar's "more" panel: settings, keyboard and hang up. A choice hides the panel and is
// reported as its option number. GUI thread only.
class ShareMoreWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShareMoreWidget(QWidget *parent = nullptr);

    bool isShown() const { return m_shown; }
    void setVisible(bool visible) override;

signals:
    void click(int option);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_shown = false;
};

// The information strip under the share toolbar's buttons: network and encryption icons and the meeting
// text, or the paused notice while the share is paused. GUI thread only.
class ShareToolbarInfoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShareToolbarInfoWidget(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setNetworkLevel(int level);
    void setPaused(bool paused);
    // Centres the strip under the anchor and shows it.
    void placeBelow(QWidget *anchor);

    SvgLabel *networkLabel() const { return m_network; }
    SvgLabel *securityLabel() const { return m_security; }
    QLabel *meetingNumberLabel() const { return m_number; }
    bool isPaused() const { return m_paused; }
    int networkLevel() const { return m_level; }

private:
    QString m_text;
    bool m_paused = false;
    int m_level = 4;
    SvgLabel *m_network;
    SvgLabel *m_security;
    QLabel *m_number;
};
