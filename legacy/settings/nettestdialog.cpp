/*
 * Switches between three stacked pages by index, so the order of the addWidget calls in the
 * constructor gives 0, 1 and 2 their meaning. The opener calls startTest and later showResult or
 * showError. Both retest buttons end the dialog through onCloseReturn1, and the opener tells the
 * ways of leaving apart by the result code.
 */
#include "nettestdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

NetTestDialog::NetTestDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , stackedWidget(new QStackedWidget(this))
    , lb_line(new QLabel)
{
    setObjectName(QStringLiteral("NetTestDialog"));
    setWindowTitle(tr("网络测试"));
    auto *column = new QVBoxLayout(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    column->addWidget(stackedWidget);
    lb_line->setObjectName(QStringLiteral("lb_line"));
    // Created without a parent, like both buttons: addWidget hands each page to the stack, which
    // owns it from then on.
    stackedWidget->addWidget(lb_line);
    auto *again = new QPushButton(tr("重新测试"));
    again->setObjectName(QStringLiteral("generalNetTestButton1"));
    stackedWidget->addWidget(again);
    auto *retry = new QPushButton(tr("重新测试"));
    retry->setObjectName(QStringLiteral("btn_ReTest"));
    stackedWidget->addWidget(retry);
    connect(again, &QPushButton::clicked, this, &NetTestDialog::onCloseReturn1);
    connect(retry, &QPushButton::clicked, this, &NetTestDialog::onCloseReturn1);
    stackedWidget->setCurrentIndex(2);
}

void NetTestDialog::startTest(const QString &routeName)
{
    lb_line->setText(QStringLiteral(": ") + routeName);
    stackedWidget->setCurrentIndex(0);
}

void NetTestDialog::showResult(int, int)
{
    stackedWidget->setCurrentIndex(1);
}

void NetTestDialog::showError()
{
    stackedWidget->setCurrentIndex(2);
}

void NetTestDialog::onCloseReturn1()
{
    done(1);
}

void NetTestDialog::onCloseReturn2()
{
    done(2);
}
