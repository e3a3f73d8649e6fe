#pragma once

#include <baseframelessdialog.h>

class QLabel;
class ImageButton;

// The network test's details: jitter, packet loss, round-trip time and out-of-order of receiving and sending,
// each truncated to an integer. The engine measures no bandwidth, so no bandwidth column is shown. GUI thread
// only.
class OvNetTestDTDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit OvNetTestDTDialog(QWidget *parent);
    ~OvNetTestDTDialog() override;

    void setDetails(double receiveJitter, double sendJitter, double receiveLoss, double sendLoss,
                    double receiveOutOfOrder, double sendOutOfOrder, double receiveRoundTrip,
                    double sendRoundTrip);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Block
    {
        QLabel *heading;
        QLabel *titles[4];
        QLabel *values[4]; // loss, jitter, round trip, out-of-order
    };

    void retranslateUi();
    QWidget *buildBlock(QWidget *parent, Block &block, const char *heading, const char *const titles[4],
                        const char *const values[4]);

    QLabel *titleLabel;
    ImageButton *closeButton;
    Block receive;
    Block send;
};
