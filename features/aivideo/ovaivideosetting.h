#pragma once

#include <QWidget>

// The AI video effects window. For now it shows only its title; create() hands the effects' availability
// to the manager. GUI thread only.
class OvAIVideoSetting : public QWidget
{
    Q_OBJECT
public:
    explicit OvAIVideoSetting(QWidget *parent = nullptr);

    // The second flag is not used here. canUseVirtualBackground, meetingDisablesVirtualBackground and
    // canUseDigitalHuman go to the manager before the window is built.
    static QWidget *create(bool embedded, bool, bool canUseVirtualBackground,
                           bool meetingDisablesVirtualBackground, bool canUseDigitalHuman, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
};
