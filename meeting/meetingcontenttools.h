#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>

class ContentToolMenu;
class ContentToolMenuDelegate;
class ContentToolWidget;
class MeetingNotifyWidget;
class MeetingShareEngine;
class MeetingStateWidget;
class OvBubbleWidget;
class OvLayoutController;
class OvMeetingDataProvider;
class OvVideoContainerWidget;
class QWidget;

// What the content tools need of the meeting window. The own share's overlay and its toolbar belong to
// the local share: the window passes the tools' requests for them on.
class MeetingContentToolsHost
{
public:
    virtual ~MeetingContentToolsHost() = default;

    // The window: the content menu's parent, minimised while the own share runs.
    virtual QWidget *toolsWindow() = 0;
    virtual OvMeetingDataProvider *toolsData() const = 0;
    virtual MeetingStateWidget *toolsStatePages() const = 0;
    virtual MeetingNotifyWidget *toolsBanner() const = 0;
    virtual OvVideoContainerWidget *toolsGrid() const = 0;
    virtual OvLayoutController *toolsLayout() const = 0;
    // The window as the content menu's entries.
    virtual ContentToolMenuDelegate *toolsContentMenuEntries() = 0;
    virtual void toolsNotifyWindows(int event, int mask) = 0;
    virtual void toolsNotifyData(int event, int mask) = 0;
    // The leave prompt is on screen: the pen gives way to the arrow.
    virtual bool toolsLeavePromptShown() const = 0;
    // The source kind last chosen for the own share, 0 before the first.
    virtual int toolsShareKind() const = 0;

    // The own share: its toolbar stays while annotating, rises above a raised overlay; its overlay follows
    // the annotation's switch and saves its picture; a drawing tool brings a shared window forward.
    virtual void toolsKeepShareToolbarVisible(bool keep) = 0;
    virtual void toolsRaiseShareToolbar() = 0;
    virtual void toolsOwnAnnotationSwitched(bool active) = 0;
    virtual void toolsOwnAnnotationEnded() = 0;
    virtual void toolsSaveOwnAnnotation(const QString &file) = 0;
    virtual void toolsRaiseSharedWindow() = 0;
};

// The tools over shared content: the annotation of the own share and of received content (its tool bar,
// the cursor over annotated cells, saving the pictures), the content tool bar on the title bar with its
// zoom tip and menu. The window forwards its annotation and content-zoom reports here. GUI thread only.
class MeetingContentTools
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    MeetingContentTools(MeetingContentToolsHost *host, MeetingShareEngine *engine, QWidget *titleBar);
    ~MeetingContentTools();

    // Once, with the window: the annotation tool bar's place and the kit's annotation signals.
    void connectSharing();

    // Annotation.
    void onAnnotationStart();
    void stopLocalAnnotation(bool keepPlacement);
    // Returns false when nothing is shared, so there is nothing to annotate.
    bool onPushAnnotation();
    // The dual-screen window's annotation button, unless the meeting forbids annotating.
    void onDualAnnotationClicked();
    void onSponsorAnnotationAction(int action);
    void onRecvAnnotationAction(int action, bool raised);
    // The annotation toolbar's own commands, whatever overlay listens.
    void onAnnotationToolbarAction(int action);
    bool annotationStarted() const { return m_annotationStarted; }
    // Each tick of the meeting clock: the pen or eraser over an annotated cell, the arrow elsewhere.
    void onClockTick();
    // The own share opened, its content started or stopped.
    void onOwnShareOpened();
    void onOwnContentStarted();
    void onOwnContentStopped();

    // The content tool bar over received content and its menu.
    void onContentZoomEnable(bool enable, const QString &displayName);
    void contentToolMenuIndexPathClicked(int section, int index);
    ContentToolWidget *contentToolBar() const;
    OvBubbleWidget *zoomTip() const;

private:
    QWidget *window() { return m_host->toolsWindow(); }
    void requestAnnotationSave();
    void onAnnotationSaveFolder(const QString &path);
    void showZoomTip();
    void openContentToolMenu();

    MeetingContentToolsHost *m_host;
    MeetingShareEngine *m_engine;
    QWidget *m_titleBar;
    // The context of this component's connections and delayed steps: they end with it.
    QObject m_context;
    bool m_annotationStarted = false;
    bool m_annotatingReceivedContent = false;
    bool m_closingAnnotation = false;
    int m_cellTool = 0;
    int m_cursorMode = 2;
    QPointer<QWidget> m_cursorWidget;
    QPointer<ContentToolWidget> m_contentToolBar;
    QPointer<ContentToolMenu> m_contentToolMenu;
    bool m_showZoomTip = true;
    QPointer<OvBubbleWidget> m_zoomTip;
};
