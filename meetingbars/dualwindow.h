#pragma once

#include "dualscreens.h"

#include <baseframelesswidget.h>
#include <contenttoolmenudelegate.h>

#include <QPointer>

class BaseTitleBar;
class ContentToolMenu;
class ContentToolWidget;
class MeetingLayout;
class OvContainerWidget;
class VideoCell;

// One top-level window showing a single video cell: shared content on a secondary screen (kind 1) or one
// participant's share floating on its own (kind 2). While the cell shows content a watching bar sits in
// the title bar and opens the zoom menu, for which the window is the delegate. A user's close request
// never closes it; it is reported and the dual-screen group decides. GUI thread only.
class DualWindow : public BaseFramelessWidget, public ContentToolMenuDelegate
{
    Q_OBJECT
public:
    DualWindow(int kind, bool translucent);
    ~DualWindow() override;

    int kind() const { return m_kind; }
    bool isCompact() const { return m_compact; }
    VideoCell *cell() const;
    void setCell(VideoCell *cell);
    void setSharerName(const QString &name);
    QString sharerName() const { return m_sharerName; }
    void setFaceDetectionMode(int mode) { m_faceDetectionMode = mode; }
    void setStartPosition(const QPoint &position) { m_startPosition = position; }
    // Binds the window to the screen and centres it there, unless it is bound to that screen already.
    void moveToScreen(const DualScreen &screen);
    quintptr boundScreen() const { return m_screen; }
    void closeForGood();
    OvContainerWidget *videoContainer() const;
    BaseTitleBar *titleBar() const { return m_titleBar; }
    ContentToolWidget *toolWidget() const;
    ContentToolMenu *zoomMenu() const;
    void toggleZoomMenu();

    int contentToolMenuSectionNumber() override;
    QString contentToolMenuSectionTitle(int section) override;
    int contentToolMenuIndexNumberOfSection(int section) override;
    QString contentToolMenuIndexTitleOfSection(int section, int index) override;
    int contentToolMenuLineOfSection(int section) override;
    void contentToolMenuIndexPathClicked(int section, int index) override;
    bool contentToolMenuAnnotationState() override;

signals:
    void sigMinimizedChanged();
    void sigCloseAction(bool initiative);
    void sigAnnotationButtonClicked();

public slots:
    void resizeDefaultSize();
    void onContentZoomEnable(bool enable, const QString &displayName);
    void showMinimized() override;
    void showMaximized() override;
    void showNormal() override;
    void onCloseAction() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyCompactSize();
    void refreshTitle();
    void closeZoomMenu();
    void centreToolWidget();

    BaseTitleBar *m_titleBar;
    QWidget *m_videoHolder;
    QWidget *m_videoWidget;
    OvContainerWidget *m_container;
    MeetingLayout *m_cellLayout;
    QPointer<VideoCell> m_cell;
    bool m_closeAllowed = false;
    quintptr m_screen = 0;
    int m_kind;
    bool m_compact = false;
    QPoint m_startPosition;
    bool m_shownOnce = false;
    QString m_sharerName;
    int m_faceDetectionMode = -1;
    bool m_translucent;
    QPointer<ContentToolWidget> m_toolWidget;
    QPointer<ContentToolMenu> m_zoomMenu;
    QString m_lastScreenName;
};
