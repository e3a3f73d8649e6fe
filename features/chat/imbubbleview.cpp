#include "imbubbleview.h"

#include <ovthemeconfig.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

IMBubbleView::IMBubbleView(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    resize(240, 86);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QStringLiteral(":/stylesheet/style_imbubbleview.qss"))));
}

void IMBubbleView::setupUi()
{
    setObjectName(QStringLiteral("IMBubbleView"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 8);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("widget_container"));
    grid->addWidget(container, 0, 0);
    auto *column = new QVBoxLayout(container);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(4);
    column->setContentsMargins(20, 16, 20, 16);
    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("horizontalLayout"));
    header->setSpacing(3);
    header->setContentsMargins(0, 0, 0, header->contentsMargins().bottom());
    const auto label = [container](const char *name) {
        auto *created = new QLabel(container);
        created->setObjectName(QLatin1String(name));
        // Names and messages come from other participants: never markup.
        created->setTextFormat(Qt::PlainText);
        return created;
    };
    lb_name = label("lb_name");
    lb_name->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    lb_desc = label("lb_desc");
    header->addWidget(lb_name, 1);
    header->addWidget(lb_desc, 3);
    column->addLayout(header);
    auto *body = new QVBoxLayout;
    body->setObjectName(QStringLiteral("verticalLayout_2"));
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, body->contentsMargins().bottom());
    lb_content = label("lb_content");
    body->addWidget(lb_content);
    column->addLayout(body);
}

void IMBubbleView::setSenderName(const QString &name)
{
    lb_name->setText(lb_name->fontMetrics().elidedText(name, Qt::ElideRight, 100));
}

void IMBubbleView::setDescription(const QString &description)
{
    lb_desc->setText(description);
}

void IMBubbleView::setContent(const QString &content)
{
    lb_content->setText(lb_content->fontMetrics().elidedText(content, Qt::ElideRight, lb_content->width()));
}

const QStringList &IMBubbleView::emoticonCodes()
{
    static const QStringList codes{
        "/::)",    "/::~",       "/::B",       "/::|",    "/:8-)",    "/::<",   "/::$",   "/::X",
        "/::Z",    "/::'(",      "/::-|",      "/::@",    "/::P",     "/::D",   "/::O",   "/::(",
        "/::+",    "/:--b",      "/::Q",       "/::T",    "/:,@P",    "/:,@-D", "/::d",   "/:,@o",
        "/::g",    "/:|-)",      "/::!",       "/::L",    "/::>",     "/::,@",  "/:,@f",  "/::-S",
        "/:?",     "/:,@x",      "/:,@@",      "/::8",    "/:,@!",    "/:!!!",  "/:xx",   "/:bye",
        "/:wipe",  "/:dig",      "/:handclap", "/:&-(",   "/:B-)",    "/:<@",   "/:@>",   "/::-O",
        "/:>-|",   "/:P-(",      "/::'|",      "/:X-)",   "/::*",     "/:@x",   "/:8*",   "/:pd",
        "/:<W>",   "/:beer",     "/:basketb",  "/:oo",    "/:coffee", "/:eat",  "/:pig",  "/:rose",
        "/:fade",  "/:showlove", "/:heart",    "/:break", "/:cake",   "/:li",   "/:bome", "/:kn",
        "/:footb", "/:ladybug",  "/:shit",     "/:moon",  "/:sun",    "/:gift", "/:hug",  "/:strong",
        "/:weak",  "/:share",    "/:v",        "/:@)",    "/:jj",     "/:@@",   "/:bad",  "/:lvu",
        "/:no",    "/:ok"};
    return codes;
}

void IMBubbleView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 30, 49, 51), 1));
    painter.setBrush(Qt::white);
    QPainterPath box;
    box.addRoundedRect(QRectF(1, 1, width() - 1, height() - arrowHeight), cornerRadius, cornerRadius);
    QPainterPath arrow;
    const qreal baseY = height() - arrowHeight - 1;
    arrow.moveTo(arrowX, baseY);
    arrow.lineTo(arrowX + arrowWidth / 2.0, height() - 1);
    arrow.lineTo(arrowX + arrowWidth, baseY);
    arrow.closeSubpath();
    painter.drawPath(box.united(arrow));
}

void IMBubbleView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrowWidth = 14;
    arrowHeight = 7;
    cornerRadius = 6;
    arrowX = (width() - 14) / 2;
}

void IMBubbleView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    emit clicked();
}
