#include "ovsettingspage.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

OvUserAccountSettingsPage::OvUserAccountSettingsPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OvUserAccountSettingsPage"));
    auto *logout = new QPushButton(tr("退出登录"), this);
    logout->setObjectName(QStringLiteral("bt_logout"));
    logout->setFixedSize(104, 36);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(logout, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(logout, &QPushButton::clicked, this, &OvUserAccountSettingsPage::sigLogout);
}

OvSettingsPage::OvSettingsPage(int mode, QWidget *parent)
    : BaseFramelessWidget(parent)
    , m_mode(mode)
    , m_pages(new QStackedWidget(this))
    , m_accountPage(new OvUserAccountSettingsPage(m_pages))
{
    setObjectName(QStringLiteral("OvSettingsPage"));
    setWindowTitle(tr("设置"));
    resize(720, 520);
    const QStringList titles = {tr("会议室"), tr("AI视频特效"), QString(), tr("视频")};
    for (int type = 0; type < titles.size(); ++type) {
        if (type == 2) {
            m_pages->addWidget(m_accountPage);
            continue;
        }
        auto *page = new QLabel(titles.at(type), m_pages);
        page->setAlignment(Qt::AlignCenter);
        m_pages->addWidget(page);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    connect(m_accountPage, &OvUserAccountSettingsPage::sigLogout, this, &OvSettingsPage::sigLogout);
}

void OvSettingsPage::showNewVersion(bool show)
{
    m_newVersion = show;
}

void OvSettingsPage::showPageByType(int type)
{
    if (type >= 0 && type < m_pages->count())
        m_pages->setCurrentIndex(type);
}

int OvSettingsPage::currentPageType() const
{
    return m_pages->currentIndex();
}
