#pragma once

#include <QWidget>

// The base of the pages in the settings window's stack: showing a page does nothing by itself, and every
// page offers the one page operation below. GUI thread only.
class OvBasePagerWidget : public QWidget
{
public:
    explicit OvBasePagerWidget(QWidget *parent = nullptr);

    // A page operation nothing asks for yet; every page implements it as doing nothing.
    virtual void onPageCommand(int command) = 0;

protected:
    void showEvent(QShowEvent *event) override;
};
