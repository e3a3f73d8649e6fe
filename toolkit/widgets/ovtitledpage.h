#pragma once

#include "ovbasepagerwidget.h"

#include <functional>

class QLabel;

// A page of the settings window that shows only its title until its own content is built; the title is
// asked again at each language change. GUI thread only.
class OvTitledPage : public OvBasePagerWidget
{
public:
    OvTitledPage(const QString &objectName, std::function<QString()> title, QWidget *parent);

    void onPageCommand(int) override {}

protected:
    void changeEvent(QEvent *event) override;

private:
    std::function<QString()> m_title;
    QLabel *m_label;
};
