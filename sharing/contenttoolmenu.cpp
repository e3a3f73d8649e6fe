#include "contenttoolmenu.h"

#include "contenttoolmenudelegate.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

ContentToolMenu::ContentToolMenu(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ContentToolMenu"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#ContentToolMenu{background:#2B2C33;border-radius:4px;}"
                                 "QToolButton{color:white;border:none;text-align:left;padding:4px 12px;}"
                                 "QToolButton:checked{color:#1D6FE0;}"));
    new QVBoxLayout(this);
}

void ContentToolMenu::setDelegate(ContentToolMenuDelegate *delegate)
{
    m_delegate = delegate;
    rebuild();
}

void ContentToolMenu::rebuild()
{
    for (const Item &item : qAsConst(m_items))
        delete item.button;
    m_items.clear();
    if (!m_delegate)
        return;
    auto addItem = [this](int section, int index, const QString &text) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("item_%1_%2").arg(section).arg(index));
        button->setText(text);
        button->setCheckable(index >= 0);
        layout()->addWidget(button);
        m_items.append({section, index, button});
        connect(button, &QToolButton::clicked, this, [this, section, index] {
            if (m_delegate)
                m_delegate->contentToolMenuIndexPathClicked(section, index);
        });
    };
    for (int section = 0; section < m_delegate->contentToolMenuSectionNumber(); ++section) {
        const int entries = m_delegate->contentToolMenuIndexNumberOfSection(section);
        // A section without entries is clicked as its entry 0.
        addItem(section, entries == 0 ? 0 : -1, m_delegate->contentToolMenuSectionTitle(section));
        if (entries == 0) {
            m_items.last().button->setCheckable(false);
            m_items.last().button->setEnabled(
                !(section == 0 && m_delegate->contentToolMenuAnnotationState()));
        }
        for (int index = 0; index < entries; ++index)
            addItem(section, index, m_delegate->contentToolMenuIndexTitleOfSection(section, index));
    }
    adjustSize();
}

void ContentToolMenu::setItemChecked(int section, int index)
{
    for (const Item &item : qAsConst(m_items)) {
        if (item.section == section && item.index >= 0)
            item.button->setChecked(item.index == index);
    }
}

QToolButton *ContentToolMenu::item(int section, int index) const
{
    for (const Item &item : m_items) {
        if (item.section == section && item.index == index)
            return item.button;
    }
    return nullptr;
}
