#include "ovsettingspage.h"

OvSettingsPage::OvSettingsPage(int page, QWidget *parent)
    : QWidget(parent)
    , m_page(page)
{}
