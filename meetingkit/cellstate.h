#pragma once

#include <QString>
#include <QWidget>

class OvImageView;
class QHBoxLayout;
class QLabel;

// What a video cell shows while no video is shown: a dark background, a round avatar in the middle sized
// by the cell, and one line of state text with an optional telephone icon just below the avatar. The cell
// decides what is shown; this only lays itself out. GUI thread only.
class CellState : public QWidget
{
    Q_OBJECT
public:
    explicit CellState(QWidget *parent);

    void updateLayout(const QSize &cellSize);
    void setDisplayName(const QString &name);
    void setStateVisible(bool visible);
    void showStateText(bool textVisible, bool iconVisible);
    void setStateText(const QString &text, bool top);
    // Loads the picture only when picture or fallback changed.
    void setStateTexts(const QString &picture, const QString &fallback);
    void setBackgroundStyle(bool normal);

    // The avatar edge for a cell of that size.
    static int avatarSizeFor(const QSize &cellSize);
    OvImageView *avatarView() const { return m_avatar; }
    QString stateText() const;
    bool isStateTextShown() const;
    bool isPhoneIconShown() const;

signals:
    void sigImageLoadFinished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void placeStateRow();

    QWidget *m_stateRow;
    QHBoxLayout *m_rowLayout;
    QLabel *m_phoneIcon;
    QLabel *m_stateLabel;
    OvImageView *m_avatar;
    QString m_picture;
    QString m_fallback;
};
