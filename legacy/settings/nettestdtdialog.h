#pragma once

#include <baseframelessdialog.h>

// The older network-test detail dialog: the eight measurements of the last test, in the order of the
// engine's record (jitter, packet loss, out-of-order and round trip, each received and sent). Shown
// without waiting. GUI thread only.
class NetTestDTDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit NetTestDTDialog(QWidget *parent = nullptr);

    void setValues(double receiveJitter, double sendJitter, double receiveLoss, double sendLoss,
                   double receiveOutOfOrder, double sendOutOfOrder, double receiveRoundTrip,
                   double sendRoundTrip);
};
