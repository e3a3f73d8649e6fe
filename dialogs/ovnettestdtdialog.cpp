/*
 * Shows the measured figures of a finished network test in two blocks of the same shape, one for
 * receiving and one for sending. The constructor builds both blocks with buildBlock(), which
 * stores the labels in the block it is given; retranslateUi() then writes the headings and titles,
 * and setDetails() fills in the values. These steps share one column order: loss, jitter, round
 * trip, out of order. The dialog keeps no copy of the numbers, only their text in the labels.
 */
#include "ovnettestdtdialog.h"

#include "namedwidget.h"
#include "ovnettestrules.h"

#include <imagebutton.h>
#include <ovthemeconfig.h>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr char netTestDetailsStyleSheet[] = ":/stylesheet/newSettings/style_new_nettestdt.qss";

// Object names of the labels, listed by column. Entry i of a titles array and entry i of its
// values array stand above each other in the grid, so the arrays must be reordered together, along
// with the indexes in retranslateUi() and setDetails().
const char *const receiveTitles[] = {"label_16", "label_17", "label_18", "label_19"};
const char *const receiveValues[] = {"lb_Net", "lb_Dih", "lb_Time", "lb_out"};
const char *const sendTitles[] = {"label_11", "label_13", "label_14", "label_15"};
const char *const sendValues[] = {"lb_Net_2", "lb_Dih_2", "lb_Time_2", "lb_out_2"};
} // namespace

OvNetTestDTDialog::OvNetTestDTDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("OvNetTestDTDialog"));
    setFixedSize(491, 312);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *frame = namedWidget<QWidget>(this, "frame");
    frame->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(frame);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *title = namedWidget<QWidget>(frame, "title");
    title->setAttribute(Qt::WA_StyledBackground);
    title->setFixedHeight(32);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(16, 0, 0, 0);
    titleLabel = namedWidget<QLabel>(title, "titleLabel");
    closeButton = ImageButton::titleButton(title, "closeButton", tr("关闭"));
    titleRow->addWidget(titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(closeButton);
    column->addWidget(title);

    auto *body = namedWidget<QWidget>(frame, "widget");
    auto *blocks = new QVBoxLayout(body);
    blocks->setContentsMargins(24, 20, 24, 24);
    blocks->setSpacing(24);
    blocks->addWidget(buildBlock(body, receive, "label", receiveTitles, receiveValues));
    blocks->addWidget(buildBlock(body, send, "label_2", sendTitles, sendValues));
    blocks->addStretch();
    column->addWidget(body, 1);

    // Both blocks must exist by now, because the texts are set through their label pointers.
    retranslateUi();
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setWindowTitle(tr("查看详情"));
    closeButton->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QLatin1String(netTestDetailsStyleSheet))));
    setAttribute(Qt::WA_TranslucentBackground);
    setDimParent(false);
    setFramelessAttribute(OvFL::DisableEffectTitleBar);
    setTitleBar(title);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

OvNetTestDTDialog::~OvNetTestDTDialog() = default;

// Lays out a grid of three rows: the heading across all four columns, then the titles, then the
// values. The [4] in the parameters is not checked by the compiler, as they are plain pointers, so
// a shorter array would be read past its end.
QWidget *OvNetTestDTDialog::buildBlock(QWidget *parent, Block &block, const char *heading,
                                       const char *const titles[4], const char *const values[4])
{
    auto *area = new QWidget(parent);
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    block.heading = namedWidget<QLabel>(area, heading);
    grid->addWidget(block.heading, 0, 0, 1, 4);
    for (int i = 0; i < 4; ++i) {
        block.titles[i] = namedWidget<QLabel>(area, titles[i]);
        block.values[i] = namedWidget<QLabel>(area, values[i]);
        block.titles[i]->setAlignment(Qt::AlignCenter);
        block.values[i]->setAlignment(Qt::AlignCenter);
        grid->addWidget(block.titles[i], 1, i);
        grid->addWidget(block.values[i], 2, i);
        // Equal stretch keeps the four columns evenly spread.
        grid->setColumnStretch(i, 1);
    }
    return area;
}

void OvNetTestDTDialog::retranslateUi()
{
    titleLabel->setText(tr("查看详情"));
    receive.heading->setText(tr("网络接收"));
    send.heading->setText(tr("网络发送"));
    for (Block *block : {&receive, &send}) {
        block->titles[0]->setText(tr("网络丢包"));
        block->titles[1]->setText(tr("抖动"));
        block->titles[2]->setText(tr("往返时间"));
        block->titles[3]->setText(tr("乱序"));
    }
}

// The parameters start with jitter, but the columns start with loss. All eight are doubles, so a
// swapped pair compiles without complaint. For example, a receiveJitter of 12 and a receiveLoss of
// 1 put the 1 with "%" in column 0 and the 12 with "ms" in column 1.
void OvNetTestDTDialog::setDetails(double receiveJitter, double sendJitter, double receiveLoss,
                                   double sendLoss, double receiveOutOfOrder, double sendOutOfOrder,
                                   double receiveRoundTrip, double sendRoundTrip)
{
    receive.values[0]->setText(OvNetTestRules::measurementText(receiveLoss, "%"));
    receive.values[1]->setText(OvNetTestRules::measurementText(receiveJitter, "ms"));
    receive.values[2]->setText(OvNetTestRules::measurementText(receiveRoundTrip, "ms"));
    // Out of order is labelled per mille, unlike loss, which is labelled in percent. Nothing is
    // converted at this point.
    receive.values[3]->setText(OvNetTestRules::measurementText(receiveOutOfOrder, "‰"));
    send.values[0]->setText(OvNetTestRules::measurementText(sendLoss, "%"));
    send.values[1]->setText(OvNetTestRules::measurementText(sendJitter, "ms"));
    send.values[2]->setText(OvNetTestRules::measurementText(sendRoundTrip, "ms"));
    send.values[3]->setText(OvNetTestRules::measurementText(sendOutOfOrder, "‰"));
}

void OvNetTestDTDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The numbers are not stored, so cleared values stay blank until setDetails() is called
        // again.
        for (Block *block : {&receive, &send})
            for (QLabel *value : block->values)
                value->clear();
    }
    BaseFramelessDialog::changeEvent(event);
}
