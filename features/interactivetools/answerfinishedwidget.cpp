/*
 * Lays out a picture and two text lines as a vertically centred column that confirms a submitted
 * answer. The constructor builds the column once; the texts are set apart from it in
 * retranslateUi, which runs at the end of construction and again from changeEvent when the
 * application's language changes.
 */
#include "answerfinishedwidget.h"

#include <imagebutton.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The row is made without a parent: the caller must add it to a layout, which then owns it. Equal
// stretches on both sides keep the widget in the middle.
QHBoxLayout *centredRow(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}
} // namespace

AnswerFinishedWidget::AnswerFinishedWidget(QWidget *parent)
    : QWidget(parent)
    , iconButton(new ImageButton(this))
    , labelFinished(new QLabel(this))
    , labelResult(new QLabel(this))
{
    setObjectName(QStringLiteral("AnswerFinishedWidget"));
    iconButton->setObjectName(QStringLiteral("iconButton"));
    iconButton->setFixedSize(44, 44);
    iconButton->setIconSize(QSize(44, 44));
    iconButton->setIcon(QStringLiteral(":/res/meeting/answer_finished.svg"), false);
    iconButton->setFocusPolicy(Qt::NoFocus);
    labelFinished->setObjectName(QStringLiteral("labelFinished"));
    labelFinished->setAlignment(Qt::AlignCenter);
    labelFinished->setStyleSheet(QStringLiteral("QLabel{font-size:14px; font-weight:400; color:#393946;}"));
    labelResult->setObjectName(QStringLiteral("labelResult"));
    labelResult->setAlignment(Qt::AlignCenter);
    labelResult->setStyleSheet(QStringLiteral("QLabel{font-size:12px; font-weight:400; color:#cc353541;}"));

    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    // This spacer and its twin at the bottom share the spare height equally. 172 is only their
    // preferred height, so they also shrink in a low window, while the fixed gaps of 20 and 10
    // between the rows stay.
    column->addSpacerItem(new QSpacerItem(20, 172, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addLayout(centredRow(iconButton));
    column->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
    column->addLayout(centredRow(labelFinished));
    column->addSpacerItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));
    column->addLayout(centredRow(labelResult));
    column->addSpacerItem(new QSpacerItem(20, 172, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslateUi();
}

void AnswerFinishedWidget::retranslateUi()
{
    labelFinished->setText(tr("答案提交成功"));
    labelResult->setText(tr("请等待主持人公布答题结果"));
}

void AnswerFinishedWidget::changeEvent(QEvent *event)
{
    // The base class gets the event in either case, so its own handling of changes goes on.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
