/*
 * Shows a fixed-size reminder for an upcoming meeting and turns the user's choice into signals or
 * a detail window. The constructor builds the form first, because the rest of its work finds
 * children by object name and the slots are connected by those same names. The notice and the page
 * data it was given are kept, and later clicks read them to fill signals or to build the detail
 * address. The detail window is created on the first request, reused afterwards, and disposed of
 * together with the notice. The label class paints its prefix and value separately so that the
 * values of several lines share one column.
 */
#include "schedulemeetingdialog.h"

#include "homeresources.h"

#include <applanguage.h>
#include <h5loadwidget.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovthemeconfig.h>
#include <svglabel.h>

#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {
// Room between the widest prefix and the values.
constexpr int scheduleValueGap = 16;

// Formats in local time with hours and minutes only, so a meeting that runs past midnight reads
// like 23:30-00:30 with no hint of the date.
QString scheduleClock(qint64 milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds).toString(QStringLiteral("HH:mm"));
}
} // namespace

void ScheduleFieldLabel::setField(const QString &prefix, const QString &value)
{
    m_prefix = prefix;
    m_value = value;
    // QLabel still gets the whole text because the height of both size hints comes from it;
    // painting uses the two stored parts instead.
    setText(prefix + value);
}

void ScheduleFieldLabel::setColumnPrefixes(const QStringList &prefixes)
{
    m_prefixes = prefixes;
    // The column decides both size hints, so the layout has to ask again before the repaint.
    updateGeometry();
    update();
}

// Measures trimmed prefixes, since blanks that pad a translation must not move the column. With
// prefixes 24, 24 and 36 pixels wide the values start at 36 + 16 = 52. The label's own prefix
// counts too, so the result is usable before setColumnPrefixes() is called.
int ScheduleFieldLabel::valueColumn() const
{
    const QFontMetrics metrics(font());
    int widest = metrics.horizontalAdvance(m_prefix.trimmed());
    for (const QString &prefix : m_prefixes)
        widest = qMax(widest, metrics.horizontalAdvance(prefix.trimmed()));
    return widest + scheduleValueGap;
}

QSize ScheduleFieldLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return QSize(valueColumn() + QFontMetrics(font()).horizontalAdvance(m_value) + margins.left() +
                     margins.right(),
                 QLabel::sizeHint().height());
}

// Leaves no width for the value, so a layout may squeeze a long title and paintEvent() then elides
// it.
QSize ScheduleFieldLabel::minimumSizeHint() const
{
    return QSize(valueColumn(), QLabel::minimumSizeHint().height());
}

// Replaces QLabel's painting entirely. The value gets what is left of the column: a 300 pixel box
// with the column at 52 leaves 248, and a longer value ends in an ellipsis. The prefix itself is
// not elided.
void ScheduleFieldLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect box = contentsRect();
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    style()->drawItemText(&painter, box, flags, palette(), isEnabled(), m_prefix.trimmed(), foregroundRole());
    const QRect valueBox = box.adjusted(valueColumn(), 0, 0, 0);
    const QString value = QFontMetrics(font()).elidedText(m_value, Qt::ElideRight, valueBox.width());
    style()->drawItemText(&painter, valueBox, flags, palette(), isEnabled(), value, foregroundRole());
}

ScheduleMeetingDialog::ScheduleMeetingDialog(const ScheduleMeetingNotice &info, QWidget *parent,
                                             bool useAllMeetingsPage, const ScheduleDetailPage &detailPage)
    : BaseFramelessDialog(parent)
    , m_info(info)
    , m_detailPage(detailPage)
    , m_useAllMeetingsPage(useAllMeetingsPage)
{
    // Must come first: the three label pointers are null until it has run, and the lookups below
    // rely on the object names it assigns.
    buildForm();
    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QString::fromLatin1(HomeResources::scheduleMeetingStyleSheet))));
    auto *close = findChild<ImageButton *>(QStringLiteral("close_button"));
    close->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    // Without a compositor a translucent margin shows black.
    if (testFramelessAttribute(OvFL::Effect))
        setAttribute(Qt::WA_TranslucentBackground);
    setTitleBar(findChild<QWidget *>(QStringLiteral("widget")));

    // The prefixes are kept in variables because each is needed twice, as part of its own line and
    // in the list that fixes the common column.
    const QString timePrefix = tr("时间     ");
    const QString titlePrefix = tr("主题     ");
    const QString hostPrefix = tr("发起人    ");
    m_timeLabel->setField(timePrefix,
                          scheduleClock(info.startTime) + QLatin1Char('-') + scheduleClock(info.endTime));
    m_titleLabel->setField(titlePrefix, info.title);
    m_hostLabel->setField(hostPrefix, info.organizer);
    // All three labels must receive the same list; otherwise their columns, and with them the
    // values, would no longer line up.
    for (ScheduleFieldLabel *label : {m_timeLabel, m_titleLabel, m_hostLabel})
        label->setColumnPrefixes({timePrefix, titlePrefix, hostPrefix});

    OvThemeConfig *theme = OvThemeConfig::instance();
    auto *join = findChild<QPushButton *>(QStringLiteral("join_button"));
    // A style sheet set on the button itself wins over the dialog's where the two conflict. The
    // four colours go into one arg() call, which replaces %1 to %4 in a single pass.
    join->setStyleSheet(
        QStringLiteral("#join_button{background: %1; border-radius: 4px; font-size: 12px;color: #FFFFFF;"
                       "line-height: 16px;}                                         #join_button:hover { "
                       "background-color: %2;}                                         #join_button:pressed "
                       "{ background-color: %3;} #join_button:disabled{background-color: %4;}")
            .arg(theme->colorName(QStringLiteral("B1")), theme->colorName(QStringLiteral("B2")),
                 theme->colorName(QStringLiteral("B3")), theme->colorName(QStringLiteral("B4"))));
    setWindowTitle(tr("会议提醒"));
    // Overrides the 104 pixel width from buildForm(); the height of 36 stays.
    if (currentAppLanguage() == QLatin1String("en_US"))
        join->setFixedWidth(100);
    setDimParent(true);
    setFramelessAttribute(OvFL::Moveable, false);

    // The background lies outside the layout, so its geometry is set by hand once, which suffices
    // because the dialog has a fixed size. For 451 x 280 it becomes 443 x 273 at (4, 4), leaving 4
    // pixels at the left, top and right and 3 at the bottom. lower() puts it beneath the content
    // created earlier.
    auto *background = new SvgLabel(this);
    background->setIcon(QString::fromLatin1(HomeResources::scheduleMeetingBackground), false);
    background->setStyleSheet(QStringLiteral("QLabel{border-radius:4px;}"));
    background->setScaledContents(true);
    background->setGeometry(4, 4, width() - 8, height() - 7);
    background->lower();
    background->show();

    // Connects by the pattern on_<object name>_<signal>, so it has to follow buildForm(), and
    // renaming a button without its slot silently breaks the connection.
    QMetaObject::connectSlotsByName(this);
}

// The detail window is a child of the covered window, not of this dialog, so it has to be disposed
// of here. The QPointer is null if its parent has already destroyed it. deleteLater() keeps the
// object alive until control returns to the event loop, which matters when the notice is destroyed
// in response to that window's own close signal.
ScheduleMeetingDialog::~ScheduleMeetingDialog()
{
    if (m_detailWindow) {
        m_detailWindow->close();
        m_detailWindow->deleteLater();
    }
}

// Creates the widgets and layouts. The object names are a contract: the constructor looks up
// "close_button", "widget" and "join_button", and the button names select the click slots.
void ScheduleMeetingDialog::buildForm()
{
    setObjectName(QStringLiteral("ScheduleMeetingDialog"));
    setFixedSize(451, 280);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content_widget"));
    root->addWidget(content);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);

    auto *titleRow = new QWidget(content);
    titleRow->setObjectName(QStringLiteral("widget"));
    titleRow->setFixedHeight(32);
    auto *horizontalLayout_3 = new QHBoxLayout(titleRow);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_3->addSpacerItem(new QSpacerItem(385, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *close = new ImageButton(titleRow);
    close->setObjectName(QStringLiteral("close_button"));
    close->setFixedSize(46, 32);
    close->setIconSize(QSize(46, 32));
    close->setUseSvg(true);
    close->setToolTip(tr("关闭"));
    close->setAccessibleName(tr("关闭"));
    horizontalLayout_3->addWidget(close);
    contentLayout->addWidget(titleRow);

    auto *widget_3 = new QWidget(content);
    widget_3->setObjectName(QStringLiteral("widget_3"));
    auto *verticalLayout_4 = new QVBoxLayout(widget_3);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setContentsMargins(32, 8, 32, 0);
    auto *widget_2 = new QWidget(widget_3);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    auto *widget2Layout = new QVBoxLayout(widget_2);
    widget2Layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(tr("您有一个会议即将召开"), widget_2);
    title->setObjectName(QStringLiteral("title"));
    widget2Layout->addWidget(title);
    auto *verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(11);
    verticalLayout_2->setContentsMargins(0, 20, 0, 0);
    m_titleLabel = new ScheduleFieldLabel(widget_2);
    m_titleLabel->setObjectName(QStringLiteral("title_label"));
    // The title is outside text; as plain text, markup in it is not interpreted when QLabel works
    // out the height that the size hints use.
    m_titleLabel->setTextFormat(Qt::PlainText);
    verticalLayout_2->addWidget(m_titleLabel);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_timeLabel = new ScheduleFieldLabel(widget_2);
    m_timeLabel->setObjectName(QStringLiteral("time_label"));
    horizontalLayout->addWidget(m_timeLabel);
    horizontalLayout->addStretch();
    verticalLayout_2->addLayout(horizontalLayout);
    m_hostLabel = new ScheduleFieldLabel(widget_2);
    m_hostLabel->setObjectName(QStringLiteral("host_label"));
    m_hostLabel->setTextFormat(Qt::PlainText);
    verticalLayout_2->addWidget(m_hostLabel);
    widget2Layout->addLayout(verticalLayout_2);
    verticalLayout_4->addWidget(widget_2);
    verticalLayout_4->addStretch();
    contentLayout->addWidget(widget_3, 1);

    auto *horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(12);
    const int defaultMargin = style()->pixelMetric(QStyle::PM_LayoutRightMargin);
    horizontalLayout_2->setContentsMargins(20, defaultMargin, 0, 24);
    horizontalLayout_2->addStretch();
    // The name must match a slot's middle part. The row is 451 - 2 * 32 = 387 pixels wide; three
    // buttons of 104, two gaps of 12 and the left margin of 20 take 356, so the stretch keeps 31.
    const auto button = [widget_3](const char *name, const QString &text) {
        auto *b = new QPushButton(text, widget_3);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(104, 36);
        return b;
    };
    QPushButton *iknow = button("ikonw_button", tr("我知道了"));
    iknow->setIconSize(QSize(28, 20));
    horizontalLayout_2->addWidget(iknow);
    horizontalLayout_2->addWidget(button("detail_button", tr("查看详情")));
    horizontalLayout_2->addWidget(button("join_button", tr("加入会议")));
    verticalLayout_4->addLayout(horizontalLayout_2);
}

int ScheduleMeetingDialog::execOverWindow(QWidget *window)
{
    // Stored before exec() blocks, because the detail button is clicked while it runs and takes
    // this window as parent.
    m_coveredWindow = window;
    raise();
    return exec();
}

// Appends to the query the address may already have. Key, locale and id are percent-encoded
// beforehand, since QUrlQuery leaves a plus sign as it is and a server may read that as a blank:
// "a+b" goes out as "a%2Bb". The random number is a parameter, so equal arguments give equal
// addresses.
QString ScheduleMeetingDialog::detailUrl(const ScheduleDetailPage &page, int random, const QString &locale,
                                         const QString &scheduleId)
{
    QUrl url(page.address);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("userInEnterprise"),
                       page.userInEnterprise ? QStringLiteral("true") : QStringLiteral("false"));
    query.addQueryItem(QStringLiteral("version"), QStringLiteral("3.3.0"));
    query.addQueryItem(QStringLiteral("securityKey"),
                       QString::fromLatin1(QUrl::toPercentEncoding(page.securityKey)));
    query.addQueryItem(QStringLiteral("random"), QString::number(random));
    query.addQueryItem(QStringLiteral("locale"), QString::fromLatin1(QUrl::toPercentEncoding(locale)));
    query.addQueryItem(QStringLiteral("id"), QString::fromLatin1(QUrl::toPercentEncoding(scheduleId)));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

QString ScheduleMeetingDialog::currentDetailUrl(bool forLog) const
{
    // Works on a copy, so clearing the key for the log leaves the stored page intact.
    ScheduleDetailPage page = m_detailPage;
    if (forLog)
        page.securityKey.clear();
    // bounded(9999u) yields 0 to 9998, so the number lies between 1000 and 10998. Each call draws
    // afresh, hence a logged address and the loaded one normally differ in it.
    const int random = int(QRandomGenerator::global()->bounded(9999u)) + 1000;
    return detailUrl(page, random, currentAppLanguage(), m_info.scheduleId);
}

// Later join and detail clicks use the new record as well, since they read m_info when they
// happen.
void ScheduleMeetingDialog::updateScheduleInfo(const ScheduleMeetingNotice &info)
{
    m_info = info;
    if (m_detailWindow)
        m_detailWindow->load(QUrl(currentDetailUrl(false)));
}

void ScheduleMeetingDialog::on_join_button_clicked()
{
    emit sigmeetingStart(m_info.meetingNumber, m_info.scheduleId);
}

void ScheduleMeetingDialog::on_detail_button_clicked()
{
    if (m_useAllMeetingsPage) {
        emit sigOpenNewHomeAllMeeting(m_info.scheduleId);
        return;
    }
    // The connection is made only on creation, so repeated clicks do not multiply the close
    // signal. If the covered window has taken the old detail window with it, the QPointer is null
    // and a new one is made.
    if (!m_detailWindow) {
        m_detailWindow = new H5LoadWidget(m_coveredWindow, true);
        connect(m_detailWindow, &H5LoadWidget::sigH5LoadViewClose, this,
                &ScheduleMeetingDialog::sigScheduleDialogClose);
    }
    // Logs the variant without the key; the real address is built separately for load().
    logMessage("UI", 2, "%s%s", "ScheduleMeetingDialog::on_detail_button_clicked",
               currentDetailUrl(true).toUtf8().constData());
    m_detailWindow->load(QUrl(currentDetailUrl(false)));
    hide();
    m_detailWindow->show();
    m_detailOpen = true;
}

void ScheduleMeetingDialog::on_close_button_clicked()
{
    emit sigScheduleDialogClose();
}

// Acknowledging has the same effect as the close button. The spelling "ikonw" must stay equal to
// the object name.
void ScheduleMeetingDialog::on_ikonw_button_clicked()
{
    emit sigScheduleDialogClose();
}

void ScheduleMeetingDialog::closeEvent(QCloseEvent *event)
{
    BaseFramelessDialog::closeEvent(event);
    // Only a close clears the flag; hide() sends no close event.
    m_detailOpen = false;
}

// Does nothing without a widget or a primary screen. The widget must have its final size
// beforehand, as the position derives from it: 451 x 280 in a free area of 1920 x 1040 at the
// origin lands at (1468, 760).
void showAtScreenBottomRight(QWidget *widget)
{
    if (!widget)
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The free area need not start at the origin (a panel on the top or left, a second screen).
    const QRect available = screen->availableGeometry();
    widget->move(available.x() + available.width() - widget->width() - 1,
                 available.y() + available.height() - widget->height());
    // Has to precede show(), so that centring does not replace the position just set.
    if (auto *dialog = dynamic_cast<BaseFramelessDialog *>(widget))
        dialog->setCenterOnShow(false);
    widget->raise();
    widget->show();
}
