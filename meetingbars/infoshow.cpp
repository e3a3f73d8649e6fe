/*
 * Shows a meeting's title, number and password in a frameless panel with an arrow on top. The
 * constructor builds the rows; setMeetingInfo and showTitleOnly fill them and pick a fixed height
 * for what is visible. resizeEvent works out the arrow's geometry, which paintEvent draws and
 * mouseMoveEvent uses to decide when the pointer has left the panel. Events of the copy buttons
 * arrive through eventFilter, where a press on the number's button copies it, hides the panel and
 * emits sigCopyFinished.
 */
#include "infoshow.h"

#include "meetingbarsresources.h"

#include <applanguage.h>
#include <logging.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// The first two are taken off the current height; the third is a height in itself.
constexpr int kCompactShrink = 18;
constexpr int kTitleOnlyShrink = 70;
constexpr int kHiddenPasswordHeight = 110;

QLabel *captionLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumSize(70, 18);
    return label;
}

// Facts of the meeting come from the server and other participants: never markup.
QLabel *factLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFixedHeight(18);
    return label;
}

OvPushButton *infoCopyButton(QWidget *parent, const char *name, const QString &accessible)
{
    auto *button = new OvPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(16, 16);
    button->setIconSize(QSize(16, 16));
    button->setAccessibleName(accessible);
    button->setIcon(QString::fromLatin1(MeetingBarsResources::copyIcon));
    // Makes Qt send the hover events that eventFilter turns into cursor changes.
    button->setAttribute(Qt::WA_Hover);
    return button;
}

QHBoxLayout *rowLayout(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

InfoShow::InfoShow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("info_show"));
    setWindowTitle(QCoreApplication::translate("info_show", "Form"));
    resize(395, 155);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setMinimumSize(395, 140);
    setMaximumSize(395, 165);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    // The top margin keeps the content below the arrow: the painted body starts at 27, so 17
    // pixels remain above the title.
    outer->setContentsMargins(0, 44, 0, 0);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    outer->addWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(20, 0, 20, 16);
    m_title = new QLabel(QCoreApplication::translate("info_show", "会议信息"), content);
    m_title->setObjectName(QStringLiteral("label_MeetingDisplay"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFixedHeight(20);
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addWidget(m_title);

    auto *rowsHolder = new QWidget(content);
    rowsHolder->setObjectName(QStringLiteral("contentWidget"));
    m_rows = new QVBoxLayout(rowsHolder);
    m_rows->setObjectName(QStringLiteral("verticalLayout_3"));
    m_rows->setSpacing(4);
    m_rows->setContentsMargins(0, 10, 0, 0);
    column->addWidget(rowsHolder);

    m_numberRow = new QWidget(rowsHolder);
    m_numberRow->setObjectName(QStringLiteral("numWidget"));
    QHBoxLayout *numberLayout = rowLayout(m_numberRow);
    m_numberCaption =
        captionLabel(m_numberRow, "label_MeetingNum", QCoreApplication::translate("info_show", "会议号："));
    m_number = factLabel(m_numberRow, "label_MeetingNumInfo");
    m_number->setMinimumWidth(71);
    m_copyNumber = infoCopyButton(m_numberRow, "copy_number_icon",
                                  QCoreApplication::translate("info_show", "复制会议号"));
    numberLayout->addWidget(m_numberCaption);
    numberLayout->addWidget(m_number);
    numberLayout->addWidget(m_copyNumber, 0, Qt::AlignVCenter);
    // Takes up the spare width, so the copy button stays next to the number.
    numberLayout->addSpacerItem(new QSpacerItem(175, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_rows->addWidget(m_numberRow);

    m_passwordRow = new QWidget(rowsHolder);
    m_passwordRow->setObjectName(QStringLiteral("pwdWidget"));
    QHBoxLayout *passwordLayout = rowLayout(m_passwordRow);
    m_passwordCaption =
        captionLabel(m_passwordRow, "label_Codenum", QCoreApplication::translate("info_show", "会议密码："));
    m_password = factLabel(m_passwordRow, "label_CodenumInfo");
    passwordLayout->addWidget(m_passwordCaption);
    passwordLayout->addWidget(m_password, 1);
    m_rows->addWidget(m_passwordRow);

    m_linkRow = new QWidget(rowsHolder);
    m_linkRow->setObjectName(QStringLiteral("linkWidget"));
    QHBoxLayout *linkLayout = rowLayout(m_linkRow);
    m_linkCaption =
        captionLabel(m_linkRow, "label_MeetingLink", QCoreApplication::translate("info_show", "会议链接："));
    auto *link = factLabel(m_linkRow, "label_MeetingLinkInfo");
    m_copyLink =
        infoCopyButton(m_linkRow, "copy_link_icon", QCoreApplication::translate("info_show", "复制会议链接"));
    m_copyLink->setMaximumWidth(16);
    linkLayout->addWidget(m_linkCaption);
    linkLayout->addWidget(link, 1);
    linkLayout->addWidget(m_copyLink, 0, Qt::AlignVCenter);
    m_rows->addWidget(m_linkRow);

    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QString::fromLatin1(MeetingBarsResources::infoStyleSheet))));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Lets the area around the arrow and the rounded corners show what is behind the panel.
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, mouseMoveEvent would come only while a button is held, and moving the
    // pointer away would not hide the panel.
    setMouseTracking(true);
    m_copyNumber->installEventFilter(this);
    m_copyLink->installEventFilter(this);
    // Kept now because setFixedSize later overwrites both limits. They are 395 by 165 with a
    // password and 395 by 140 without.
    m_maximumPanelSize = maximumSize();
    m_minimumPanelSize = minimumSize();
    m_linkRow->hide();
}

// Works from the current height, so repeated calls add up. setMeetingInfo starts again from one of
// the stored sizes.
void InfoShow::shrinkHeight(int by)
{
    setFixedSize(width(), height() - by);
}

// May be called again for another meeting: the size is reset first, so earlier shrinking does not
// carry over. An empty password hides its row.
void InfoShow::setMeetingInfo(const OvMeetingDisplayInfo &info, bool hidePassword)
{
    m_info = info;
    // Before the first layout the label has no width yet: the panel's inner width is what it gets.
    const int titleWidth = m_title->isVisible() ? m_title->width() : width() - 40;
    m_title->setText(
        QFontMetrics(m_title->font()).elidedText(info.displayName, Qt::ElideRight, titleWidth).trimmed());
    m_number->setText(info.meetingNumber);
    // Fits the label to its text, so no gap opens before the copy button.
    m_number->setFixedWidth(QFontMetrics(m_number->font()).horizontalAdvance(info.meetingNumber));
    if (!info.password.isEmpty()) {
        setFixedSize(m_maximumPanelSize);
        m_passwordRow->show();
        m_rows->setSpacing(4);
        m_password->setText(info.password);
    } else {
        setFixedSize(m_minimumPanelSize);
        m_passwordRow->hide();
        m_rows->setSpacing(8);
    }
    // The height ends at 165 - 18 = 147 with a password and at 140 - 18 = 122 without.
    shrinkHeight(kCompactShrink);
    m_linkRow->hide();
    m_rows->setSpacing(8);
    // Overrides the height just worked out, whether or not there is a password.
    if (hidePassword) {
        setFixedSize(width(), kHiddenPasswordHeight);
        m_linkRow->hide();
        m_passwordRow->hide();
    }
    if (currentAppLanguage().contains(QLatin1String("en"))) {
        // The captions get the width their English text needs plus 4 pixels, in place of the
        // minimum of 70.
        for (QLabel *caption : {m_numberCaption, m_passwordCaption, m_linkCaption})
            caption->setFixedWidth(QFontMetrics(caption->font()).horizontalAdvance(caption->text()) + 4);
    }
    update();
}

void InfoShow::compactLayout()
{
    shrinkHeight(kCompactShrink);
    m_linkRow->hide();
    m_rows->setSpacing(8);
}

// Leaves just the title. The 70 pixels come off the current height, so a panel of 147 becomes 77.
void InfoShow::showTitleOnly(const QString &title)
{
    m_linkRow->hide();
    m_passwordRow->hide();
    m_numberRow->hide();
    m_title->setText(title.trimmed());
    shrinkHeight(kTitleOnlyShrink);
}

// The panel is hidden before the toast appears, and the toast is attached to the parent widget.
// The signal goes out last, when the number is already on the clipboard.
void InfoShow::copyMeetingNumber()
{
    logMessage("UI", 2, "line: %d, func: %s", __LINE__, "InfoShow::on_pushButton_CopyNum_pressed");
    hide();
    logMessage("UI", 2, "copy meeting number: %s", qPrintable(m_info.meetingNumber));
    QApplication::clipboard()->setText(m_info.meetingNumber);
    logMessage("UI", 2, "copied meeting number: %s", qPrintable(m_info.meetingNumber));
    OvToast::instance()->showLightToast(QCoreApplication::translate("info_show", "云会议号已复制到剪贴板中"),
                                        parentWidget(), 0, QPoint(0, 44));
    emit sigCopyFinished(m_info.meetingNumber, QStringLiteral("number"));
}

// Copies on the press, not on the release. The event is then passed on to the base class, so the
// buttons still handle it themselves.
bool InfoShow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_copyNumber || watched == m_copyLink) {
        if (event->type() == QEvent::HoverEnter)
            setCursor(Qt::PointingHandCursor);
        else if (event->type() == QEvent::HoverLeave)
            setCursor(Qt::ArrowCursor);
        else if (event->type() == QEvent::MouseButtonPress && watched == m_copyNumber)
            copyMeetingNumber();
    }
    return QWidget::eventFilter(watched, event);
}

void InfoShow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_arrowWidth = 14;
    m_arrowHeight = 7;
    m_arrowTop = 20;
    m_cornerRadius = 5;
    // Centres the arrow and shifts it by the offset. At a width of 395 and an offset of 0 this is
    // 381 / 2 = 190 in whole pixels, so the arrow spans 190 to 204.
    m_arrowX = m_arrowOffset + (width() - 14) / 2;
}

// Draws the shape twice: a faint dark one in full size, then a white one set in by a pixel, which
// leaves a thin rim. With the values from resizeEvent the body begins at y 27 and the arrow's tip
// is at y 20.
void InfoShow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int top = m_arrowTop + m_arrowHeight;
    QPainterPath border;
    border.addRoundedRect(QRectF(0, top, width(), height() - top), m_cornerRadius, m_cornerRadius);
    QPolygonF arrow({QPointF(m_arrowX, top), QPointF(m_arrowX + m_arrowWidth / 2, m_arrowTop),
                     QPointF(m_arrowX + m_arrowWidth, top)});
    border.addPolygon(arrow);
    // With the winding rule an overlap of arrow and body stays filled; the default odd-even rule
    // would leave a hole there.
    border.setFillRule(Qt::WindingFill);
    painter.setBrush(QColor(20, 30, 49, 51));
    painter.drawPath(border);
    QPainterPath body;
    body.addRoundedRect(QRectF(1, top + 1, width() - 2, height() - top - 2), m_cornerRadius, m_cornerRadius);
    body.addPolygon(
        QPolygonF({QPointF(m_arrowX + 1, top + 1), QPointF(m_arrowX + m_arrowWidth / 2, m_arrowTop + 2),
                   QPointF(m_arrowX + m_arrowWidth - 1, top + 1)}));
    body.setFillRule(Qt::WindingFill);
    painter.setBrush(Qt::white);
    painter.drawPath(body);
}

void InfoShow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    // Matches the empty strip on both sides of the arrow. With the arrow at 190 to 204, a pointer
    // at (100, 10) hides the panel and one at (197, 10) does not, so the way up past the arrow
    // stays open.
    if (pos.y() < m_arrowTop + m_arrowHeight && (pos.x() < m_arrowX || pos.x() > m_arrowX + m_arrowWidth)) {
        logMessage("UI", 2, "will hide info_show");
        hide();
    }
    QWidget::mouseMoveEvent(event);
}
