#pragma once

#include "ovtoolbarbuttontype.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class OvToolBarButton;
class OvToolBarDelegate;
class QHBoxLayout;
class QTimer;

// The strip of buttons along the bottom of the meeting window: left, centre and right groups, all asked
// of the delegate. It hides itself when the pointer leaves the window or rests, unless its display mode
// (1) keeps it shown. GUI thread only.
class OvToolBar : public QWidget
{
    Q_OBJECT
public:
    OvToolBar(QWidget *parent, OvToolBarDelegate *delegate);
    ~OvToolBar() override;

    void setDisplayMode(int mode);
    int displayMode() const { return m_displayMode; }
    void applyDisplayMode();
    void rebuildButtons();
    void refreshButton(OvToolBarButtonType type);
    QWidget *button(OvToolBarButtonType type) const;
    float buttonAnchorX(OvToolBarButtonType type) const;
    void setBackgroundColor(const QColor &colour);
    void setSpacing(int spacing);
    void setAutoHideHeld(bool held) { m_held = held; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void mouseMoveTimeOut();
    void autoHiddenTimerTimeOut();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    OvToolBarButton *createButton(int index, int group);
    void configureButton(OvToolBarButton *button);
    QWidget *buildGroup(int group, const char *containerName, const char *layoutName);
    void placeCaptionIndicator();
    void dropTimer(QTimer *&timer);
    void reportVisible();
    void reportHidden();

    OvToolBarDelegate *m_delegate;
    QMap<int, QList<OvToolBarButton *>> m_groups;
    QMap<int, QPair<int, int>> m_placement;
    QTimer *m_hideTimer = nullptr;
    QTimer *m_mouseTimer = nullptr;
    int m_displayMode = 0;
    QPoint m_lastCursor;
    QPointer<QWidget> m_window;
    bool m_held = false;
    bool m_reportedHidden = false;
    QHBoxLayout *m_mainLayout;
    QColor m_background;
};
