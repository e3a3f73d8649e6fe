/*
 * Builds a small fixed-size window with one wrapped text and one confirm button, all laid out in
 * the constructor. The caller replaces the text through setText before showing it, and a click on
 * the button ends the modal run through accept().
 */
#include "quithintdialog.h"

#include "cardshadow.h"
#include "dialogsresources.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QuitHintDialog::QuitHintDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("QuitHintDialog"));
    setFixedSize(381, 143);
    // The 5 pixel margins leave 371 by 133 of the 381 by 143 window for the card.
    auto *grid = new QGridLayout(this);
    // Room for the shadow.
    grid->setContentsMargins(5, 5, 5, 5);
    auto *trueWidget = new QWidget(this);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    grid->addWidget(trueWidget, 0, 0);
    auto *trueLayout = new QVBoxLayout(trueWidget);
    trueLayout->setContentsMargins(0, 0, 0, 0);
    auto *widget = new QWidget(trueWidget);
    widget->setObjectName(QStringLiteral("widget"));
    trueLayout->addWidget(widget);
    auto *column = new QVBoxLayout(widget);
    column->setContentsMargins(15, 15, 15, 15);
    // This text stays on screen until setText is called, so call that before showing the dialog.
    m_text = new QLabel(QStringLiteral("xxx"), widget);
    m_text->setObjectName(QStringLiteral("lb_text"));
    m_text->setWordWrap(true);
    column->addWidget(m_text, 1);
    auto *row = new QWidget(widget);
    row->setObjectName(QStringLiteral("widget_2"));
    row->setFixedHeight(35);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(15);
    rowLayout->addStretch(1);
    m_ok = new QPushButton(tr("确认"), row);
    m_ok->setObjectName(QStringLiteral("bt_ok"));
    m_ok->setFixedSize(104, 35);
    rowLayout->addWidget(m_ok);
    column->addWidget(row);

    setStyleSheet(readStyleSheet(QString::fromLatin1(DialogsResources::quitHintStyleSheet)));
    setWindowTitle(tr("确认"));
    applyCardShadow(this, grid, trueWidget);
    // accept() makes exec() return Accepted.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The window does not grow with the text: longer text wraps in the space above the button row.
void QuitHintDialog::setText(const QString &text)
{
    m_text->setText(text);
}
