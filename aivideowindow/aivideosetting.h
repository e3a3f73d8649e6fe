#pragma once

#include "ovaivideosetting.h"

#include <idialogcallback.h>
#include <ovaivideomanager.h>
#include <ovbubblewidget.h>

#include <QModelIndex>
#include <QPointer>

#include <memory>

class AIVideoSettingEngine;
class DialogFactory;
class OvSwitchButton;
class OvTableView;
class QLabel;
class QStandardItemModel;
class QTimer;
class SvgLabel;
struct AIVideoSettingForm;

// The AI video effects window: the live local preview on top, four lists below (virtual backgrounds,
// beauty, filters, digital humans) filled from the effect manager, whose every click goes back to it, the
// strength row of the chosen beauty or filter effect, and, embedded only, the mirror controls. It keeps no
// effect state: only a shown window holds the preview cell, given back on hide or 300 ms after a camera
// loss. GUI thread only.
class AIVideoSetting : public OvAIVideoSetting, public IDialogCallback
{
    Q_OBJECT
public:
    // manager and engine outlive the window (the engine is usually its presenter, a child of the window).
    AIVideoSetting(bool embedded, bool hideMirrorControls, bool canUseVirtualBackground,
                   bool meetingDisablesVirtualBackground, bool canUseDigitalHuman, QWidget *parent,
                   OvAIVideoManager *manager, AIVideoSettingEngine *engine);
    ~AIVideoSetting() override;

    void onDialogClose(DialogStyle style) override;
    void onDialogClicked(DialogStyle style, int sign) override;

    QWidget *previewCell() const { return m_previewCell; }
    OvSwitchButton *mirrorSwitch() const { return m_mirrorSwitch; }
    OvBubbleWidget *currentTip() const;

public slots:
    void onItemsChanged(QList<AIItem> list, int section);
    void onItemContainerClicked(int index);
    void onDidClick(const QModelIndex &index);
    void onDidClickCloseBtn(const QModelIndex &index);
    void onHoverEnter(const QModelIndex &index);
    void onHoverLeave(const QModelIndex &index);
    void onBeautyTableViewHoverEnter(const QModelIndex &index);
    void onBeautyTableViewHoverLeave(const QModelIndex &index);
    void onFilterTableViewHoverEnter(const QModelIndex &index);
    void onFilterTableViewHoverLeave(const QModelIndex &index);
    void onPressClear();
    void onReleaseClear();
    void onEffectSliderChanged(int value);
    void onCloseWindow();
    void onAddItemFail(OvAIVideoManager::FailReason reason);
    void _onFlipCheckedChanged(bool checked);
    void _onVideoFlipStateChanged(bool flip);
    // error: 1 no camera, 2 access refused, 3 camera busy.
    void onDeviceError(int error);
    void onCameraListUpdated(int count);
    void setCanUseVirtualBackground(bool canUse);
    void setCanUseDigitalHuman(bool canUse);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyGeometry();
    void setupPreview();
    void setupLists();
    void setupList(OvTableView *list, QAbstractItemDelegate *painter, QStandardItemModel *model);
    void setupMirrorControls();
    void fillModel(QStandardItemModel *model, const QList<AIItem> &list, int columns);
    void updateLevelRow(int section);
    void showLevelBubble();
    void refreshDigitalHumanTab();
    void applyTabStyle();
    void retranslate();
    void walkTabs();
    void refreshMirrorControls();
    void resetMirrorOnHide();
    bool mirrorControlsShown() const;
    void _showVideoWidget();
    void startPreview();
    void stopPreview();
    void releasePreviewCell();
    void showNoCameraToast();
    void showBackgroundTip(const QModelIndex &index, const QString &text);
    void placeTip(OvBubbleWidget *tip, const QModelIndex &index, OvTableView *list, int lastColumn);
    void closeTip(QPointer<OvBubbleWidget> &tip);

    bool m_embedded;
    bool m_hideMirrorControls;
    bool m_canUseVirtualBackground;
    bool m_meetingDisablesVirtualBackground;
    bool m_canUseDigitalHuman;
    OvAIVideoManager *m_manager;
    AIVideoSettingEngine *m_engine;
    std::unique_ptr<AIVideoSettingForm> ui;

    QWidget *m_videoWidget = nullptr;
    QPointer<QWidget> m_previewCell;
    AIItem m_currentEffect;
    QStandardItemModel *m_models[4] = {};
    QPointer<OvBubbleWidget> m_vbTip;
    QPointer<OvBubbleWidget> m_beautyTip;
    QPointer<OvBubbleWidget> m_filterTip;
    QPointer<OvBubbleWidget> m_levelBubble;
    int m_levelX = 0;
    OvSwitchButton *m_mirrorSwitch = nullptr;
    SvgLabel *m_beta = nullptr;
    QLabel *m_vbNotice = nullptr;
    QTimer *m_releaseTimer = nullptr;
    DialogFactory *m_promptFactory = nullptr;
    int m_columns = 4;

    QSize m_backgroundPictureSize;
    int m_backgroundMarginH = 0;
    int m_backgroundMarginV = 0;
    QSize m_effectIconSize;
    int m_effectMarginH = 0;
    int m_effectMarginV = 0;
};
