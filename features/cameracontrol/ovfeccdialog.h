#pragma once

#include "ovfeccbutton.h"

#include <baseframelessdialog.h>

class OvFECCCommandSender;
class OvFECCOperationWidget;
class OvPushButton;
class QLabel;

// The floating far-end camera control: the direction pad and two zoom buttons, steering the participant
// that the "more" menu announces on the bus ("sigFeccSetCapability"). Every operation goes to the command
// sender for that participant's address. Closing only hides it. GUI thread only.
class OvFECCDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit OvFECCDialog(QWidget *parent = nullptr, OvFECCCommandSender *sender = nullptr);
    ~OvFECCDialog() override;

    QString callUri() const { return m_callUri; }
    OvFECCOperationWidget *operationWidget() const { return m_operation; }

signals:
    void closeRemoteCamera();

public slots:
    void on_bt_close_clicked();
    void onFECCOperationOccurred(OvFECCButton::UIFeccOperation op);
    void on_sigFeccSetCapability(int capability, int participantId, QString callUri);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslateUi();

    OvFECCCommandSender *m_sender;
    OvFECCOperationWidget *m_operation = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_note = nullptr;
    QWidget *m_bg = nullptr;
    OvPushButton *m_close = nullptr;
    OvFECCButton *m_zoomIn = nullptr;
    OvFECCButton *m_zoomOut = nullptr;
    QString m_callUri;
};
