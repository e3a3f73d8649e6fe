/*
 * Builds a page with one line edit, kept at the top by the stretch below it. Locking disables the
 * edit, so it takes neither focus nor typing, while code can still set its text.
 */
#include "commonsettingspage.h"

#include <QLineEdit>
#include <QVBoxLayout>

CommonSettingsPage::CommonSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
    , m_name(new QLineEdit(this))
{
    setObjectName(QStringLiteral("CommonSettingsPage"));
    m_name->setObjectName(QStringLiteral("et_name"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_name);
    layout->addStretch();
}

void CommonSettingsPage::refreshAccountInfo() {}

void CommonSettingsPage::refreshMailLabels() {}

void CommonSettingsPage::closePasswordDialogs() {}

void CommonSettingsPage::setEditLocked(bool locked)
{
    m_name->setEnabled(!locked);
}

void CommonSettingsPage::onPasswordClicked() {}
