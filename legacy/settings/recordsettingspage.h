#pragma once

#include <basepagerwidget.h>

// The older settings stack's recording page, as far as the older home window uses it: the stack tells it
// when it becomes current and when another page does.
class RecordSettingsPage : public BasePagerWidget
{
    Q_OBJECT
public:
    explicit RecordSettingsPage(QWidget *parent = nullptr);

    void onPageCommand(int) override {}
    void pageWillAppear();
    void pageWillDisappear();
};
