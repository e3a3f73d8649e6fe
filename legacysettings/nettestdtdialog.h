#pragma once

#include <baseframelessdialog.h>

// The older settings stack's network-test details: bandwidth, packet loss, jitter, round-trip time and
// out-of-order rate of receiving and sending, each truncated to an integer with its unit. The engine's
// record carries no bandwidth, so both bandwidth cells show the fixed test figure. GUI thread only.
class NetTestDTDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit NetTestDTDialog(QWidget *parent = nullptr);
    ~NetTestDTDialog() override;

    // In the record's order.
    void setValues(double receiveJitter, double sendJitter, double receiveLoss, double sendLoss,
                   double receiveOutOfOrder, double sendOutOfOrder, double receiveRoundTrip,
                   double sendRoundTrip);

protected:
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *) override {}

private:
    struct Form;
    Form *form;
};
