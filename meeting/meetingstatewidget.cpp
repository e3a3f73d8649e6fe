#include "meetingstatewidget.h"

#include <QStackedWidget>
#include <QVBoxLayout>

MeetingStateWidget::MeetingStateWidget(QWidget *parent)
    : QWidget(parent)
    , m_stack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("MeetingStateWidget"));
    static const char *const pageNames[] = {"page_outgoing", "page_incoming", "page_password", "page_web",
                                            "page_wait",     "page_none",     "page_locked"};
    for (const char *name : pageNames) {
        auto *page = new QWidget(m_stack);
        page->setObjectName(QLatin1String(name));
        m_stack->addWidget(page);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
}

void MeetingStateWidget::setPage(int page)
{
    if (page < Outgoing || page > Locked)
        return;
    m_page = page;
    m_stack->setCurrentIndex(page);
    setVisible(page != None);
}
