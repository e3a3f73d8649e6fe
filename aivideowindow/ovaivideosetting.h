#pragma once

#include <baseframelesswidget.h>

// The AI video effects window as its hosts see it: built only through create, once per host, and shown
// again later. GUI thread only.
class OvAIVideoSetting : public BaseFramelessWidget
{
    Q_OBJECT
public:
    // embedded: a page of the settings window, else a tool window of its own. hideMirrorControls: the
    // mirror check box and switch never show (they show only embedded anyway). The three others go to the
    // effect manager first. The caller owns the window, through parent or by itself.
    static OvAIVideoSetting *create(bool embedded, bool hideMirrorControls, bool canUseVirtualBackground,
                                    bool meetingDisablesVirtualBackground, bool canUseDigitalHuman,
                                    QWidget *parent);

protected:
    explicit OvAIVideoSetting(QWidget *parent);
};
