#pragma once

#include <basepagerwidget.h>
#include <idialogcallback.h>
#include <ovcloudconfiginterface.h>
#include <ovmediamanualtype.h>

#include <QPointer>

#include <memory>

class DialogFactory;
class ISystemSettingsOpener;
class OvBubbleWidget;
class OvVideoSettingsEngine;
class OvVideoPreview;

// The older settings stack's camera page: the camera and its live preview while the page shows, the mirror,
// the denoise and low-light options and the camera-off default for joining. The engine draws the preview into
// a cell the render pool lends; it is stopped and the cell returned whenever the page hides, the camera list
// empties or the camera is taken by another application. Every choice is stored at once. GUI thread only.
class VideoSettingsPage : public BasePagerWidget, public IDialogCallback, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    static constexpr int toastDelayMs = 300;
    static constexpr int lowLightReapplyMs = 1000;

    // The page owns the engine; null: one on the process-wide adaptor, camera manager and render pool.
    explicit VideoSettingsPage(QWidget *parent = nullptr, OvVideoSettingsEngine *engine = nullptr);
    ~VideoSettingsPage() override;

    // Where "前往设置" of the camera-permission prompt goes; null restores the logging opener.
    static void setSystemSettingsOpener(ISystemSettingsOpener *opener);

    void onPageCommand(int) override {}
    void onCloudConfigChanged(QMap<QString, QString> values) override;

signals:
    void isFlip(bool _isFlip);
    void clickMediaManual(OvMediaManualType type);

public slots:
    void onCameraSelected();
    void reloadVideoDefault();
    void updateDevicesList();
    void onComboActivated(int index);
    void onLightAdjustSliderChange(int value);
    // type 0 is the camera; error 2 refused by the system, 3 taken by another application.
    void onDeviceError(int type, int ordinal, int error);
    void onDigitalHumaStateChanged(bool enabled);
    void onClickEmptyComboBox();
    void onDialogClose(DialogStyle) override {}
    void onDialogClicked(DialogStyle style, int sign) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;
    enum class Tip { Denoise, LowLight };

    void setupVideoOptions();
    void setDenoiseEnabled(bool on);
    void setLowLightEnabled(bool on);
    void setLevelWidgetsVisible(bool visible);
    void applyLowLightEnhance();
    void onMirrorClicked(bool checked);
    void showOptionTip(Tip tip);
    void hideOptionTip(Tip tip);
    void showToastLater(const QString &text);
    void showDeviceTip();
    void hideDeviceTip();

    Form *form;
    OvVideoSettingsEngine *m_engine;
    QPointer<OvBubbleWidget> deviceTip;
    QPointer<OvBubbleWidget> optionTip;
    DialogFactory *dialogFactory;
    std::unique_ptr<OvVideoPreview> preview;
};
