#include "basetitlebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

BaseTitleBar::BaseTitleBar(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BaseTitleBar"));
    setAttribute(Qt::WA_StyledBackground);
    resize(404, 41);
    m_title->setObjectName(QStringLiteral("lb_title"));
    m_title->setAlignment(Qt::AlignCenter);

    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("widget"));
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonLayout->setSpacing(2);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_minimize = addButton("bt_minimize", QStringLiteral("\u2014"), tr("最小化"));
    m_maximize = addButton("bt_maximize", QStringLiteral("\u25A1"), tr("最大化"));
    m_close = addButton("bt_close", QStringLiteral("\u2715"), tr("关闭"));
    for (QPushButton *button : {m_minimize, m_maximize, m_close}) {
        button->setParent(buttons);
        buttonLayout->addWidget(button, 0, Qt::AlignVCenter);
    }

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacerItem(new QSpacerItem(30, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_title, 1);
    layout->addWidget(buttons, 1, Qt::AlignRight);
    layout->setStretch(0, 1);

    connect(m_close, &QPushButton::clicked, this, &BaseTitleBar::closeAction);
    connect(m_minimize, &QPushButton::clicked, this, &BaseTitleBar::minimizeAction);
    connect(m_maximize, &QPushButton::clicked, this,
            [this] { emit maximizeAction(window()->isMaximized()); });
}

QPushButton *BaseTitleBar::addButton(const char *objectName, const QString &glyph, const QString &toolTip)
{
    auto *button = new QPushButton(glyph, this);
    button->setObjectName(QLatin1String(objectName));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    button->setMinimumSize(46, 32);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
}

void BaseTitleBar::setTitle(const QString &title)
{
    m_title->setText(title);
}

QSet<QWidget *> BaseTitleBar::actionButtons() const
{
    return {m_minimize, m_maximize, m_close};
}
