/*
 * Builds a page with one title label above a stretch, and gets the title from a callback so that a
 * language change can ask for the text again.
 */
#include "ovtitledpage.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

OvTitledPage::OvTitledPage(const QString &objectName, std::function<QString()> title, QWidget *parent)
    : OvBasePagerWidget(parent)
    , m_title(std::move(title))
    , m_label(new QLabel(this))
{
    setObjectName(objectName);
    m_label->setObjectName(QStringLiteral("label_title"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->addWidget(m_label);
    layout->addStretch();
    m_label->setText(m_title());
}

void OvTitledPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_label->setText(m_title());
    // The base class still gets the event, a language change included.
    OvBasePagerWidget::changeEvent(event);
}
