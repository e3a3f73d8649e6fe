#pragma once

#include <ovframelesswidget.h>

// The base of the client's top-level windows: wires the standard title bar to the window states and to
// a close action that windows override, and logs system suspend and resume.
class BaseFramelessWidget : public OvFramelessWidget
{
    Q_OBJECT
public:
    explicit BaseFramelessWidget(QWidget *parent = nullptr);

    // A BaseTitleBar's window buttons never count as title area; for other bars excludeButtons excludes
    // every button inside.
    void setTitleBar(QWidget *titleBar, bool excludeButtons);
    using OvFramelessWidget::setTitleBar;

public slots:
    // maximized: the window is maximised now, so it is restored; otherwise maximised.
    void onMaximized(bool maximized);
    virtual void onCloseAction();

protected:
    bool onDormancyStateChanged(bool dormant) override;
};
