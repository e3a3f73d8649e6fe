#pragma once

#include "ovmediamanualtype.h"
#include "ovvideosettingsengine.h"

#include <idialogcallback.h>
#include <ovbasepagerwidget.h>
#include <ovcloudconfiginterface.h>

#include <memory>

class DialogFactory;
class ISystemSettingsOpener;
class OvBubbleWidget;
class OvVideoPreview;

namespace Ui {
class OvVideoSettingsPage;
}

// The settings window's video page: the camera and its live preview, the mirror, the denoise and low-light
// options and the camera-off default for joining. The preview is drawn by the engine into a cell the render
// pool lends while the page shows; it is stopped and the cell returned whenever the page hides, the camera
// list empties or a camera fails. mode: 0 before sign-in, 1 signed in, 2 in a meeting (camera, mirror and
// preview only). GUI thread only.
class OvVideoSettingsPage : public OvBasePagerWidget, public IDialogCallback, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    // The placeholder replaces a stopped preview this long afterwards.
    static constexpr int placeholderMs = 300;
    static constexpr int permissionPromptMs = 1000;
    static constexpr int occupiedToastMs = 300;

    // The page owns the engine.
    OvVideoSettingsPage(int mode, QWidget *parent, OvVideoSettingsEngine *engine);
    ~OvVideoSettingsPage() override;

    // Where "前往设置" of the camera-permission prompt goes; null restores the logging opener.
    static void setSystemSettingsOpener(ISystemSettingsOpener *opener);

    void onPageCommand(int) override {}
    void onCloudConfigChanged(QMap<QString, QString> config) override;

signals:
    void clickMediaManual(OvMediaManualType type);

public slots:
    void onCameraSelected(const QString &text, int index);
    void reloadVideoDefault();
    void updateDevicesList();
    void onPreviewChanged(bool bOpen);
    void onComboActivated(const QString &text, int index);
    void onLightAdjustSliderChange(int value);
    void onDeviceError(int type, int ordinal, int error);
    void onClickEmptyComboBox();
    void onDigitalHumaStateChanged(bool enabled);
    void onDialogClose(DialogStyle) override {}
    void onDialogClicked(DialogStyle style, int sign) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initImageOptions();
    void setDenoiseEnabled(bool on);
    void onLightAdjustSwitchClicked(bool on);
    void applyLowLightEnhance();
    void setLevelWidgetsVisible(bool visible);
    void fillLightAdjustModes();
    void onMirrorClicked(bool on);
    void showPlaceholderLater();
    void showTipsBubble();
    void hideTipsBubble();
    void applyManualLinkWidth();

    Ui::OvVideoSettingsPage *ui;
    QList<OvVideoCamera> cameras;
    bool mirrorOn = false;
    int windowMode;
    OvBubbleWidget *tipsBubble = nullptr;
    OvBubbleWidget *denoiseBubble = nullptr;
    OvBubbleWidget *lightAdjustBubble = nullptr;
    DialogFactory *dialogFactory;
    OvVideoSettingsEngine *m_engine;
    std::unique_ptr<OvVideoPreview> preview;
};
