/*
 * Shows the measurements of one network test as two captioned tables, receiving above sending. The
 * constructor builds the widgets through a private Form, which calls one helper per direction and
 * keeps pointers to the labels. Texts are set apart from the building, so a language change can
 * word the same widgets again. That step also blanks the figures, so setValues has to run after it
 * for numbers to show. Columns are tied together by array index alone: object names, captions,
 * units and figures must be reordered together.
 */
#include "nettestdtdialog.h"

#include <imagebutton.h>
#include <namedwidget.h>
#include <ovnettestrules.h>
#include <ovthemeconfig.h>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr char detailsStyleSheet[] = ":/stylesheet/style_nettestdt.qss";
constexpr char detailsCloseIcon[] = ":/res/Bar/ic_btn_close_white.svg";
constexpr char testBandwidth[] = "2048K";

// One direction's two-row table: captions, then values, in the column order bandwidth, loss, jitter, round
// trip, out-of-order.
struct Direction
{
    // Pointers only: the labels belong to their parent widgets, and buildDirection fills in each
    // pointer before it is read.
    QLabel *heading;
    QLabel *captions[5];
    QLabel *values[5];
};

// The arrays run parallel to those in Direction: entry c of captions and of values names the two
// labels in column c.
struct DirectionNames
{
    const char *heading, *holder, *frame, *captionRow, *valueRow;
    const char *captions[5];
    const char *values[5];
};

const DirectionNames receiveNames = {"label",
                                     "widget1",
                                     "widget_12",
                                     "widget_13",
                                     "widget_14",
                                     {"label_12", "label_16", "label_17", "label_18", "label_19"},
                                     {"lb_bw", "lb_Net", "lb_Dih", "lb_Time", "lb_out"}};
const DirectionNames sendNames = {"label_2",
                                  "widget_2",
                                  "widget_9",
                                  "widget_10",
                                  "widget_11",
                                  {"label_10", "label_11", "label_13", "label_14", "label_15"},
                                  {"lb_bw_2", "lb_Net_2", "lb_Dih_2", "lb_Time_2", "lb_out_2"}};

// Makes one direction's widgets under body and stores the labels in direction. The returned layout
// has no parent yet; the caller hands it to addLayout, which takes ownership.
QLayout *buildDirection(QWidget *body, Direction &direction, const DirectionNames &names)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    direction.heading = namedWidget<QLabel>(body, names.heading);
    direction.heading->setFixedHeight(16);
    column->addWidget(direction.heading);
    auto *holder = namedWidget<QWidget>(body, names.holder);
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(20, 0, 0, 0);
    auto *frame = namedWidget<QWidget>(holder, names.frame);
    // Fits the room the margins leave: 491 wide less 30 on either side and 20 for the holder's
    // indent is 411. In height a direction takes 16 + 10 + 76 = 102, so two with a gap of 20 need
    // 224 of the 228 between the body's top and bottom margins.
    frame->setFixedSize(409, 76);
    holderLayout->addWidget(frame);
    auto *rows = new QVBoxLayout(frame);
    rows->setSpacing(0);
    rows->setContentsMargins(0, 0, 0, 0);
    QWidget *rowWidgets[2] = {namedWidget<QWidget>(frame, names.captionRow),
                              namedWidget<QWidget>(frame, names.valueRow)};
    // Lets one loop build both rows: r = 0 fills the captions, r = 1 the values.
    QLabel **cells[2] = {direction.captions, direction.values};
    const char *const *cellNames[2] = {names.captions, names.values};
    for (int r = 0; r < 2; ++r) {
        rowWidgets[r]->setAttribute(Qt::WA_StyledBackground);
        auto *row = new QHBoxLayout(rowWidgets[r]);
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        for (int c = 0; c < 5; ++c) {
            cells[r][c] = namedWidget<QLabel>(rowWidgets[r], cellNames[r][c]);
            cells[r][c]->setAlignment(Qt::AlignCenter);
            // Style sheet selectors can match a dynamic property. It is set before the constructor
            // applies the sheet; changing it later would need the label polished again.
            cells[r][c]->setProperty("firstCell", c == 0);
            // Equal stretch gives each column about 82 of the 409 pixels, which keeps captions
            // above their values as long as no text needs more.
            row->addWidget(cells[r][c], 1);
        }
        rows->addWidget(rowWidgets[r]);
    }
    column->addWidget(holder);
    return column;
}
} // namespace

// Owns none of the widgets: they sit in the dialog's object tree, so deleting a Form leaves them
// alone.
struct NetTestDTDialog::Form
{
    QWidget *title;
    QLabel *titleLabel;
    ImageButton *closeButton;
    Direction receive;
    Direction send;

    explicit Form(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("NetTestDTDialog"));
        dialog->setFixedSize(491, 311);
        auto *grid = new QGridLayout(dialog);
        grid->setObjectName(QStringLiteral("gridLayout"));
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
        auto *trueWidget = namedWidget<QWidget>(dialog, "trueWidget");
        trueWidget->setAttribute(Qt::WA_StyledBackground);
        grid->addWidget(trueWidget, 0, 0);
        auto *column = new QVBoxLayout(trueWidget);
        column->setObjectName(QStringLiteral("verticalLayout"));
        column->setSpacing(0);
        column->setContentsMargins(0, 0, 0, 0);

        title = namedWidget<QWidget>(trueWidget, "title");
        title->setAttribute(Qt::WA_StyledBackground);
        title->setFixedHeight(25);
        auto *titleRow = new QHBoxLayout(title);
        titleRow->setSpacing(5);
        titleRow->setContentsMargins(5, 0, 0, 0);
        titleLabel = namedWidget<QLabel>(title, "titleLabel");
        closeButton = namedWidget<ImageButton>(title, "closeButton");
        closeButton->setFixedSize(25, 25);
        closeButton->setFocusPolicy(Qt::NoFocus);
        closeButton->setUseSvg(true);
        closeButton->setIconSize(QSize(12, 12));
        closeButton->setIcon(QLatin1String(detailsCloseIcon), false);
        titleRow->addWidget(titleLabel);
        titleRow->addStretch();
        titleRow->addWidget(closeButton);
        column->addWidget(title);

        auto *body = namedWidget<QWidget>(trueWidget, "widget");
        body->setMinimumHeight(280);
        body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        auto *directions = new QVBoxLayout(body);
        directions->setObjectName(QStringLiteral("verticalLayout_4"));
        directions->setSpacing(20);
        directions->setContentsMargins(30, 20, 30, 38);
        directions->addLayout(buildDirection(body, receive, receiveNames));
        directions->addLayout(buildDirection(body, send, sendNames));
        column->addWidget(body, 1);
    }

    // Const covers the pointers, not the labels, so the texts can still be written. tr is called
    // through the dialog class because Form has no Q_OBJECT and so no translation context of its
    // own.
    void retranslateUi() const
    {
        titleLabel->setText(NetTestDTDialog::tr("查看详情"));
        receive.heading->setText(NetTestDTDialog::tr("网络接收"));
        send.heading->setText(NetTestDTDialog::tr("网络发送"));
        for (const Direction *direction : {&receive, &send}) {
            direction->captions[0]->setText(NetTestDTDialog::tr("测试带宽"));
            direction->captions[1]->setText(NetTestDTDialog::tr("网络丢包"));
            direction->captions[2]->setText(NetTestDTDialog::tr("抖动"));
            direction->captions[3]->setText(NetTestDTDialog::tr("往返时间"));
            direction->captions[4]->setText(NetTestDTDialog::tr("乱序"));
            for (QLabel *value : direction->values)
                value->clear();
        }
    }
};

// The Form is made in the initialiser list because the body already needs its labels, title bar
// and close button.
NetTestDTDialog::NetTestDTDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , form(new Form(this))
{
    form->retranslateUi();
    // Adds to the flags the base class left instead of replacing them.
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setWindowTitle(tr("查看详情"));
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QLatin1String(detailsStyleSheet))));
    setAttribute(Qt::WA_TranslucentBackground);
    setDimParent(true);
    setTitleBar(form->title);
    connect(form->closeButton, &QPushButton::clicked, this, &QWidget::close);
}

NetTestDTDialog::~NetTestDTDialog()
{
    // Frees only the record of pointers; the widgets go afterwards, when the QWidget base destroys
    // the dialog's children.
    delete form;
}

// Regroups the arguments from the record's order into one array per direction in column order. All
// eight are doubles, so the compiler won't notice a swapped pair. For example, receive jitter 12,
// loss 1, out-of-order 3 and round trip 40 become {1, 12, 40, 3}, shown after the bandwidth as
// loss, jitter, round trip and out-of-order.
void NetTestDTDialog::setValues(double receiveJitter, double sendJitter, double receiveLoss, double sendLoss,
                                double receiveOutOfOrder, double sendOutOfOrder, double receiveRoundTrip,
                                double sendRoundTrip)
{
    using OvNetTestRules::measurementText;
    const double measured[2][4] = {{receiveLoss, receiveJitter, receiveRoundTrip, receiveOutOfOrder},
                                   {sendLoss, sendJitter, sendRoundTrip, sendOutOfOrder}};
    // Indexed like the inner arrays of measured: loss, jitter, round trip, out-of-order.
    const char *const units[4] = {"%", "ms", "ms", "‰"};
    const Direction *directions[2] = {&form->receive, &form->send};
    for (int d = 0; d < 2; ++d) {
        // Written on each call, since retranslateUi clears this cell along with the measured ones.
        directions[d]->values[0]->setText(QLatin1String(testBandwidth));
        // Column 0 holds the bandwidth, so measurement m goes to column m + 1.
        for (int m = 0; m < 4; ++m)
            directions[d]->values[m + 1]->setText(measurementText(measured[d][m], units[m]));
    }
}

// The window title is renewed here because retranslateUi reaches only the labels in Form. The base
// class gets each event, handled here or not.
void NetTestDTDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        form->retranslateUi();
        setWindowTitle(tr("查看详情"));
    }
    BaseFramelessDialog::changeEvent(event);
}
