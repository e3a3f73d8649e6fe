#include "ovdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

OvDialog::OvDialog(int /*contentPage*/, int /*bottomPage*/, QWidget *parent, bool /*showLine*/,
                   bool /*titleBarDragArea*/)
    : QDialog(parent)
    , m_title(new QLabel(this))
    , m_message(new QLabel(this))
    , m_buttons(new QHBoxLayout)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvDialog"));
    setMinimumSize(448, 193);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setAlignment(Qt::AlignCenter);
    m_message->setObjectName(QStringLiteral("lb_msg_p1"));
    m_message->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_message, 1);
    m_buttons->addStretch();
    layout->addLayout(m_buttons);
}

void OvDialog::setTitle(const QString &text)
{
    m_title->setText(text);
    m_title->setVisible(!text.isEmpty());
}

void OvDialog::setMessage(const QString &text, bool openExternalLinks)
{
    m_message->setText(text);
    m_message->setOpenExternalLinks(openExternalLinks);
}

void OvDialog::addButton(const QString &text, int styleKind, quint8 /*countdown*/, int fixedWidth)
{
    auto *button = new QPushButton(text, this);
    button->setProperty("styleKind", styleKind);
    if (fixedWidth > 0)
        button->setFixedWidth(fixedWidth);
    const int sign = m_buttonCount++;
    connect(button, &QPushButton::clicked, this, [this, sign] {
        emit clickedButton(sign);
        done(sign);
    });
    m_buttons->addWidget(button);
}

void OvDialog::showCenter(QWidget *target)
{
    adjustSize();
    const QRect area = target ? target->geometry() : screen()->availableGeometry();
    move(area.center() - rect().center());
    show();
}
