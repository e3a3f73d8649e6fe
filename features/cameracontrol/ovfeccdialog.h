#pragma once

#include <baseframelessdialog.h>

class QLabel;

// The floating far-end camera control dialog. For now it only shows which participant the "more" menu
// announced on the bus ("sigFeccSetCapability") and reports its closing; the steering pad comes later.
// GUI thread only.
class OvFECCDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit OvFECCDialog(QWidget *parent = nullptr);
    ~OvFECCDialog() override;

    QString callUri() const { return m_callUri; }
    QString noteText() const;

signals:
    void closeRemoteCamera();

public slots:
    void on_bt_close_clicked();
    void on_sigFeccSetCapability(int capability, int participantId, QString callUri);

protected:
    bool event(QEvent *event) override;

private:
    QLabel *m_note = nullptr;
    QString m_callUri;
};
