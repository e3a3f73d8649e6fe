#pragma once

#include <baseframelesswidget.h>

#include <QMetaType>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ShareOtherSourcePresenter;

// The chooser's answer: type 0 a camera by its device id (empty when none is listed), type 1 a network
// video device by its address.
struct shareOtherSourceMsg
{
    int type = 0;
    QString value;
};
Q_DECLARE_METATYPE(shareOtherSourceMsg)

// Whether the text names a network video device the engine can open: an rtsp, rtmp, http, https or srt
// address with a host, blanks around it ignored.
bool isShareableVideoAddress(const QString &address);

// The chooser of another video source to share: a second camera from the camera list, or a network video
// device by its address. The main camera is listed (first) only when asked for. It closes itself after
// "确定", "取消" or its close button; an address the engine cannot open is refused with a toast and the
// chooser stays. GUI thread only.
class ShareOtherSourceSelect : public BaseFramelessWidget
{
    Q_OBJECT
public:
    // presenter: the engine and camera road (owned); none takes the process's.
    explicit ShareOtherSourceSelect(bool includeMainCamera, QWidget *parent = nullptr,
                                    ShareOtherSourcePresenter *presenter = nullptr);
    ~ShareOtherSourceSelect() override;

    QComboBox *deviceChooser() const { return m_devices; }
    QLineEdit *addressEdit() const { return m_address; }

signals:
    void sendSiginal(shareOtherSourceMsg shareOtherSourceStruct);

public slots:
    void on_rtButton_videoInput_clicked();
    void on_rtButton_onlinteSource_clicked();
    void on_pushButton_OK_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void fillCameraList();

    ShareOtherSourcePresenter *m_presenter;
    const bool m_includeMainCamera;
    QPushButton *m_close;
    QRadioButton *m_videoInput;
    QRadioButton *m_onlineSource;
    QComboBox *m_devices;
    QLineEdit *m_address;
};
