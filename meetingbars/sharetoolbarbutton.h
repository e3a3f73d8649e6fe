#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;
class SvgLabel;

// What a share-toolbar button is (its kind, a bit value) and the kind's logical state.
using STBType = int;
using STBState = int;

// The icon-over-title button of the share toolbar. Its look comes from three maps (title, colour, icon)
// keyed by visual state 0 normal, 1 hovered, 2 pressed, 3 disabled look; key 4 stands for every visual
// state. setKind fills the maps from the kind and state; entries a kind does not set stay from the
// previous kind. A button in visual state 3 ignores the mouse. GUI thread only.
class ShareToolbarButton : public QWidget
{
    Q_OBJECT
public:
    explicit ShareToolbarButton(QWidget *parent = nullptr);

    void setKind(STBType kind, STBState state);
    void setVisualState(int visualState);
    STBType kind() const { return m_kind; }
    STBState state() const { return m_state; }
    int visualState() const { return m_visualState; }

    void setTitle(const QString &value, int key, bool keyIsMask);
    void setColor(const QString &value, int key, bool keyIsMask);
    void setIcon(const QString &value, int key, bool keyIsMask);
    // The value a map gives for a visual state: key 4 first, then the state's own key.
    static QString valueFor(const QMap<int, QString> &map, int visualState);
    QString titleFor(int visualState) const { return valueFor(m_titles, visualState); }
    QString colorFor(int visualState) const { return valueFor(m_colors, visualState); }
    QString iconFor(int visualState) const { return valueFor(m_icons, visualState); }

    void updateParticipantsNumber(int number);
    void setBadgeNumber(unsigned int number);
    void setMicLevel(int level);
    QLabel *badge() const { return m_badge; }
    QLabel *titleLabel() const { return m_title; }
    // The icon currently loaded into the icon widget.
    QString shownIcon() const { return m_shownIcon; }

signals:
    void click(STBType type, STBState state);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static void setEntry(QMap<int, QString> &map, const QString &value, int key, bool keyIsMask);
    void loadIcon(const QString &path);

    STBType m_kind = 0;
    int m_visualState = 0;
    STBState m_state = 0;
    QMap<int, QString> m_titles;
    QMap<int, QString> m_colors;
    QMap<int, QString> m_icons;
    int m_participantsNumber = 0;
    QLabel *m_badge;
    SvgLabel *m_icon;
    QLabel *m_title;
    QString m_shownIcon;
};
