#include "ovsettingspage.h"

#include <imagebutton.h>
#include <ovthemeconfig.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char settingsStyleSheet[] = ":/stylesheet/newSettings/style_settingpage.qss";
constexpr int closeDelayMs = 100;
} // namespace

OvUserAccountSettingsPage::OvUserAccountSettingsPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OvUserAccountSettingsPage"));
    auto *logout = new QPushButton(tr("退出登录"), this);
    logout->setObjectName(QStringLiteral("bt_logout"));
    logout->setFixedSize(104, 36);
    logout->setCursor(Qt::PointingHandCursor);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(logout, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(logout, &QPushButton::clicked, this, &OvUserAccountSettingsPage::sigLogout);
}

OvSettingsPage::OvSettingsPage(int mode, QWidget *parent)
    : BaseFramelessDialog(parent)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("OvSettingsPage"));
    setWindowTitle(tr("设置"));
    resize(720, 640);
    setMinimumSize(720, 640);
    setMaximumSize(728, 640);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(2, 0, 0, 2);

    auto *titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    titleWidget->setFixedHeight(32);
    auto *titleLayout = new QHBoxLayout(titleWidget);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout"));
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addStretch();
    m_close = new ImageButton(titleWidget);
    m_close->setObjectName(QStringLiteral("bt_close"));
    m_close->setFixedSize(46, 32);
    m_close->setIconSize(QSize(46, 32));
    m_close->setUseSvg(true);
    m_close->setToolTip(tr("关闭"));
    m_close->setAccessibleName(tr("关闭"));
    titleLayout->addWidget(m_close);
    verticalLayout->addWidget(titleWidget);

    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto *bodyLayout = new QHBoxLayout(widget);
    bodyLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 32);
    auto *setList = new QWidget(widget);
    setList->setObjectName(QStringLiteral("setList"));
    setList->setFixedWidth(220);
    auto *listLayout = new QVBoxLayout(setList);
    listLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    listLayout->setSpacing(4);
    listLayout->setContentsMargins(12, 0, 12, 0);
    auto *title = new QLabel(tr("设置"), setList);
    title->setObjectName(QStringLiteral("label_settingsdes"));
    listLayout->addWidget(title);
    listLayout->addStretch();
    bodyLayout->addWidget(setList);
    m_pages = new QStackedWidget(widget);
    m_pages->setObjectName(QStringLiteral("setStackedWidget"));
    m_pages->setFixedWidth(498);
    bodyLayout->addWidget(m_pages);
    verticalLayout->addWidget(widget, 1);

    // Pages by type; those not built yet stay empty rather than show a stand-in.
    m_accountPage = new OvUserAccountSettingsPage(m_pages);
    for (int type = 0; type < 4; ++type)
        m_pages->addWidget(type == 2 ? m_accountPage : new QWidget(m_pages));

    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(settingsStyleSheet))));
    setFramelessAttribute(OvFL::DisableEffectTitleBar);
    setTitleBar(titleWidget);
    setContentContainer(widget);
    roundCorner(this, OvFL::All);
    m_close->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    connect(m_close, &QPushButton::clicked, this, &OvSettingsPage::_close);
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

void OvSettingsPage::_close()
{
    if (m_closing)
        return;
    m_closing = true;
    // The button's hover look would otherwise stay for the next showing.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_close, &leave);
    QTimer::singleShot(closeDelayMs, this, [this] {
        close();
        m_closing = false;
    });
}

void OvSettingsPage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        _close();
        return;
    }
    BaseFramelessDialog::keyPressEvent(event);
}
