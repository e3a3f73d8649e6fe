#pragma once

#include "ovfeccbutton.h"

#include <QWidget>

// The round direction pad of the far-end camera control. Relays its buttons' operations, remembers
// whether a turn runs, and stops it when the pad hides or the controlled participant changes. It
// subscribes to "sigFeccSetCapability" before its dialog does, so its stop for the previous participant
// reaches the dialog while the dialog still holds that participant's address. GUI thread only.
class OvFECCOperationWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OvFECCOperationWidget(QWidget *parent = nullptr);
    ~OvFECCOperationWidget() override;

    bool isMoving() const { return m_moving; }
    int participantId() const { return m_participantId; }
    QString callUri() const { return m_callUri; }
    // The highlight picture shown, empty while none.
    QString highlight() const { return m_highlight; }

signals:
    void sigFECCOperationOccurred(OvFECCButton::UIFeccOperation op);

public slots:
    void onFECCOperationOccurred(OvFECCButton::UIFeccOperation op);
    void on_sigFeccSetCapability(int capability, int participantId, QString callUri);

protected:
    bool event(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildForm();
    void stopMovement();
    void showHighlight(const QString &picture);

    QWidget *m_fecc = nullptr;
    OvFECCButton *m_up = nullptr;
    OvFECCButton *m_down = nullptr;
    OvFECCButton *m_left = nullptr;
    OvFECCButton *m_right = nullptr;
    int m_participantId = 0;
    QString m_callUri;
    bool m_moving = false;
    int m_lastOperation = OvFECCButton::UnknownOperation;
    QString m_highlight;
};
