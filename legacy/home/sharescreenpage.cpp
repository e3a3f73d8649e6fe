/*
 * Lets the user type or pick a meeting number and start screen sharing to it. Recent calls arrive
 * from RookSdkAdaptor into _history; the arrow button lists them under the own meeting room, while
 * typing narrows them through textChanged. Both routes build a model with historyModel and pass it
 * to showHistoryPopup, and the delegate paints the rows with the page's filter text. The start
 * button emits sigMeetingStart, empties the field and then watches for one call error, which
 * onCallError may turn into a refusal. A null _historyPopup means that no list is open.
 */
#include "sharescreenpage.h"

#include "legacyhomeresources.h"

#include <baselineedit.h>
#include <engineconnect.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovtoast.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>
#include <rooksdkqtrecords.h>

#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
// With rows 34 pixels high this shows four whole rows (136 pixels) and 14 pixels of a fifth. The
// scroll bar is switched off, so the cut row is the hint that more follow.
constexpr int popupHeight = 150;
const QColor rowHoverColour(QStringLiteral("#F2F4F8"));
const QColor keywordColour(QStringLiteral("#3876FF"));

// Makes one row per record, in the given order. The returned model has no parent; showHistoryPopup
// takes ownership of it, and another caller would have to do the same.
QStandardItemModel *historyModel(const QVector<RecentMeetingInfo> &rows)
{
    auto *model = new QStandardItemModel;
    for (const RecentMeetingInfo &info : rows) {
        auto *item = new QStandardItem(info.name + info.number);
        // The whole record travels under Qt::UserRole + 1. The delegate's paint and
        // onHistoryItemClicked read it back from that role, so the three places must change
        // together.
        item->setData(QVariant::fromValue(info), Qt::UserRole + 1);
        model->appendRow(item);
    }
    return model;
}

// Draws text at origin in three pieces when it holds the filter: the part before the filter's first
// occurrence (found without regard to case), the filter in blue, the rest. Box widths grow by extra.
void drawPieces(QPainter *painter, const QString &text, const QString &filter, QPoint origin, int height,
                const QColor &prefixColour, const QColor &restColour, int extra)
{
    const QFontMetrics metrics = painter->fontMetrics();
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    if (filter.isEmpty() || !text.contains(filter)) {
        painter->setPen(restColour);
        painter->drawText(QRect(origin, QSize(metrics.horizontalAdvance(text) + extra, height)), flags, text);
        return;
    }
    const int at = text.indexOf(filter, 0, Qt::CaseInsensitive);
    // For the text 10086 and the filter 08 the match is at 2, so prefix is 10 and rest starts at 2
    // + 2 and is 6.
    const QString prefix = text.left(at);
    const QString rest = text.mid(at + filter.size());
    int x = origin.x();
    painter->setPen(prefixColour);
    painter->drawText(QRect(x, origin.y(), metrics.horizontalAdvance(prefix), height), flags, prefix);
    x += metrics.horizontalAdvance(prefix);
    // extra widens the filter's box and, through x, also moves the rest: with extra 1 the rest
    // starts one pixel further right.
    const int filterWidth = metrics.horizontalAdvance(filter) + extra;
    painter->setPen(keywordColour);
    painter->drawText(QRect(x, origin.y(), filterWidth, height), flags, filter);
    x += filterWidth;
    painter->setPen(restColour);
    painter->drawText(QRect(x, origin.y(), metrics.horizontalAdvance(rest) + extra, height), flags, rest);
}
} // namespace

namespace ShareScreenA {
// Keeps a plain pointer to the page and asks it for the filter at paint time, so the page must be
// alive whenever a row is painted.
MuItemDelegate::MuItemDelegate(const ShareScreenPage *page, QObject *parent)
    : BaseQStyleItemDelegate(parent)
    , m_page(page)
{}

QSize MuItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), rowHeight);
}

void MuItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    // Pen, brush and font are changed below, and the painter is used again after this row, so its
    // state is saved here and restored at the end.
    painter->save();
    const RecentMeetingInfo info = index.data(Qt::UserRole + 1).value<RecentMeetingInfo>();
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // so the rectangle is made one smaller to keep the hover fill inside the row.
    const QRect r(option.rect.x(), option.rect.y(), option.rect.width() - 1, option.rect.height() - 1);
    if (option.state & QStyle::State_MouseOver) {
        painter->setPen(rowHoverColour);
        painter->setBrush(rowHoverColour);
        painter->drawRect(r);
    } else if (option.state & QStyle::State_Selected) {
        painter->fillRect(r, rowHoverColour);
    }
    QFont font;
    font.setPixelSize(12);
    painter->setFont(font);
    // Has to follow setFont, otherwise the widths would be those of the former font and would not
    // fit the 12 pixel text.
    const QFontMetrics metrics = painter->fontMetrics();
    // In a row 360 wide starting at 0, r.right() is 358, so the name gets at most 208 pixels. It
    // starts at 17 and ends by 225, which keeps it clear of the number starting at 240.
    const int nameWidth = qMin(metrics.horizontalAdvance(info.name) + 1, r.right() - 150);
    const QString name = metrics.elidedText(info.name, Qt::ElideRight, nameWidth);
    // Without a page the filter is empty and nothing is highlighted. The name is searched after
    // elision, so a match in the part cut off is not marked.
    const QString filter = m_page ? m_page->filterText() : QString();
    const QColor nameColour(57, 57, 57, 204);
    const QColor numberColour(57, 57, 57, 127);
    drawPieces(painter, name, filter, QPoint(r.left() + 17, r.top() + 10), rowHeight, nameColour, nameColour,
               1);
    // The number is in the paler grey, except that digits before a match take the name's stronger
    // grey.
    drawPieces(painter, info.number, filter, QPoint(r.right() - 118, r.top() + 10), rowHeight, nameColour,
               numberColour, 0);
    painter->restore();
}
} // namespace ShareScreenA

// Holds plain pointers into the widget tree. The widgets belong to their Qt parents, so destroying
// Form frees none of them, and the pointers are valid only after setupUi.
struct ShareScreenPage::Form
{
    QLabel *tv_title;
    QLabel *iv_share_img;
    QLabel *tv_share_tips;
    QFrame *frame;
    BaseLineEdit *number_lineEdit;
    ImageButton *arrow_buttton;
    QPushButton *pushButton;

    void setupUi(QWidget *page);
    void retranslateUi();
};

void ShareScreenPage::Form::setupUi(QWidget *page)
{
    page->setObjectName(QStringLiteral("ShareScreenPage"));
    page->resize(633, 570);
    auto *grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    const QMargins gridMargins = grid->contentsMargins();
    // Only the sides are set to 0; top and bottom keep the margins the style supplies.
    grid->setContentsMargins(0, gridMargins.top(), 0, gridMargins.bottom());
    auto *content = new QWidget(page);
    content->setObjectName(QStringLiteral("content"));
    grid->addWidget(content, 0, 0);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    contentLayout->setSpacing(15);
    contentLayout->setContentsMargins(20, 0, 20, 0);
    tv_title = new QLabel(content);
    tv_title->setObjectName(QStringLiteral("tv_title"));
    tv_title->setMinimumHeight(22);
    contentLayout->addWidget(tv_title);

    auto *bottom = new QWidget(content);
    bottom->setObjectName(QStringLiteral("bottom_content"));
    auto *bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    bottomLayout->setSpacing(25);
    const QMargins bottomMargins = bottomLayout->contentsMargins();
    bottomLayout->setContentsMargins(0, bottomMargins.top(), 0, bottomMargins.bottom());
    iv_share_img = new QLabel(bottom);
    iv_share_img->setObjectName(QStringLiteral("iv_share_img"));
    iv_share_img->setFixedSize(290, 202);
    iv_share_img->setAlignment(Qt::AlignCenter);
    bottomLayout->addWidget(iv_share_img, 0, Qt::AlignHCenter);
    tv_share_tips = new QLabel(bottom);
    tv_share_tips->setObjectName(QStringLiteral("tv_share_tips"));
    tv_share_tips->setAlignment(Qt::AlignCenter);
    bottomLayout->addWidget(tv_share_tips);

    auto *entry = new QVBoxLayout;
    entry->setObjectName(QStringLiteral("verticalLayout"));
    entry->setSpacing(20);
    const QMargins entryMargins = entry->contentsMargins();
    // At the initial width of 633, the 20 pixel margins leave 593 and these leave 393, enough for
    // the 360 pixel field and button.
    entry->setContentsMargins(100, entryMargins.top(), 100, entryMargins.bottom());
    frame = new QFrame(bottom);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFixedSize(360, 34);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    number_lineEdit = new BaseLineEdit(frame);
    number_lineEdit->setObjectName(QStringLiteral("number_lineEdit"));
    number_lineEdit->setMinimumSize(34, 34);
    number_lineEdit->setClearButtonEnabled(false);
    frameLayout->addWidget(number_lineEdit);
    arrow_buttton = new ImageButton(frame);
    // connectSlotsByName matches this name, with its three t's, to on_arrow_buttton_clicked.
    // Renaming one without the other leaves the button dead.
    arrow_buttton->setObjectName(QStringLiteral("arrow_buttton"));
    arrow_buttton->setFixedSize(32, 32);
    arrow_buttton->setIconSize(QSize(12, 12));
    frameLayout->addWidget(arrow_buttton);
    entry->addWidget(frame, 0, Qt::AlignHCenter);
    pushButton = new QPushButton(bottom);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    pushButton->setFixedSize(360, 34);
    entry->addWidget(pushButton, 0, Qt::AlignHCenter);
    bottomLayout->addLayout(entry);
    bottomLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    contentLayout->addWidget(bottom);
    contentLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslateUi();
}

// Runs again on a language change. If the field holds text then, emptying it fires textChanged,
// which resets the filter and closes the list.
void ShareScreenPage::Form::retranslateUi()
{
    tv_title->setText(ShareScreenPage::tr("共享屏幕"));
    tv_share_tips->setText(ShareScreenPage::tr("本地或会议中共享屏幕，无音视频入会"));
    number_lineEdit->setText(QString());
    pushButton->setText(ShareScreenPage::tr("开始共享"));
}

ShareScreenPage::ShareScreenPage(QWidget *parent)
    : BasePagerWidget(parent)
    , ui(std::make_unique<Form>())
{
    qRegisterMetaType<RecentMeetingInfo>("RecentMeetingInfo");
    ui->setupUi(this);
    // Connects the clicks of arrow_buttton and pushButton to their slots by object name, so it
    // must come after setupUi. Connecting those clicks by hand as well would run the slots twice.
    QMetaObject::connectSlotsByName(this);
    setStyleSheet(loadStyleSheet(QLatin1String(LegacyHomeResources::shareScreenStyleSheet)));
    setPlaceholder();
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    connectEngine(adaptor, &RookSdkAdaptor::sigCallHistory, this, &ShareScreenPage::onCallHistoryCallback);
    // Fills the history from the list the adaptor already holds, rather than waiting for the next
    // signal.
    onCallHistoryCallback(adaptor->currentCallHestoryList());
    connect(ui->number_lineEdit, &QLineEdit::textChanged, this, &ShareScreenPage::textChanged);
    // The older home window names its navigation this way; any other parent leaves the page alone.
    if (parent && parent->metaObject()->indexOfSignal("sigStackCurrentIndexChanged(int,int)") >= 0)
        connect(parent, SIGNAL(sigStackCurrentIndexChanged(int, int)), this,
                SLOT(homeStackCurrentIndexChanged(int, int)));
    connect(ui->number_lineEdit, &QLineEdit::returnPressed, this, &ShareScreenPage::on_pushButton_clicked);
    setArrowIcons(false);
}

// Defined here because unique_ptr needs the complete Form to delete it, and the header only
// declares that type.
ShareScreenPage::~ShareScreenPage() = default;

QSet<QWidget *> ShareScreenPage::titleBarWidgets() const
{
    return {ui->tv_title};
}

void ShareScreenPage::setPlaceholder()
{
    ui->number_lineEdit->setPlaceholderText(tr("请输入云会议号或终端号"));
}

void ShareScreenPage::setArrowIcons(bool up)
{
    ui->arrow_buttton->setIcon(
        QLatin1String(up ? LegacyHomeResources::arrowUp : LegacyHomeResources::arrowDown));
    ui->arrow_buttton->setHoverIcon(
        QLatin1String(up ? LegacyHomeResources::arrowUpHover : LegacyHomeResources::arrowDownHover));
}

void ShareScreenPage::onCallHistoryCallback(QList<OvCallRecord> records)
{
    logMessage("UI", 2, "%s %d", "ShareScreenPage::onCallHistoryCallback", int(records.size()));
    // An empty list is ignored, so the entries already held stay; a list with records replaces
    // them completely.
    if (records.isEmpty())
        return;
    _history.clear();
    for (const OvCallRecord &record : qAsConst(records))
        _history.append(RecentMeetingInfo::from(record.number, record.displayName));
}

// Works as a toggle: an open list, including one opened by typing, is closed, and otherwise the
// unfiltered list is opened.
void ShareScreenPage::on_arrow_buttton_clicked()
{
    if (_historyPopup) {
        closeHistoryPopup();
        return;
    }
    setArrowIcons(true);
    logMessage("UI", 2, "%s %d", "ShareScreenPage::on_arrow_buttton_clicked", int(_history.size()));
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    const QString ownNumber = adaptor->meetingRoomNumber.get();
    QVector<RecentMeetingInfo> rows{
        RecentMeetingInfo::from(ownNumber, adaptor->meetingRoomDisplayName.get())};
    // The own room is already the first row, so a history entry with the same number is left out.
    // With own number 9001 and history 9001, 9002 the list shows 9001, 9002.
    for (const RecentMeetingInfo &info : qAsConst(_history)) {
        if (info.number != ownNumber)
            rows.append(info);
    }
    showHistoryPopup(historyModel(rows));
}

// Runs on typing and also on setText and clear from code. It stores the text first, because the
// delegate reads it while painting the new rows.
void ShareScreenPage::textChanged(QString text)
{
    _filterText = text;
    if (text.isEmpty()) {
        closeHistoryPopup();
        return;
    }
    setArrowIcons(false);
    logMessage("UI", 2, "%s %d", "ShareScreenPage::textChanged", int(_history.size()));
    QVector<RecentMeetingInfo> rows;
    for (const RecentMeetingInfo &info : qAsConst(_history)) {
        // A match anywhere in the number or name counts: 90 keeps 19005. The own room is not added
        // here, unlike in the arrow button's list.
        if (info.number.contains(text) || info.name.contains(text))
            rows.append(info);
    }
    if (rows.isEmpty())
        closeHistoryPopup();
    else
        showHistoryPopup(historyModel(rows));
}

// Creates the list on first use and afterwards only swaps its model, so typing does not rebuild
// the widget. Takes ownership of the model.
void ShareScreenPage::showHistoryPopup(QAbstractItemModel *model)
{
    if (!_historyPopup) {
        _historyPopup = new QListView(this);
        _historyPopup->setObjectName(QStringLiteral("historyPopup"));
        _historyPopup->setStyleSheet(QStringLiteral("QListView{border:none}"));
        _historyPopup->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *shadow = new QGraphicsDropShadowEffect(_historyPopup);
        shadow->setOffset(0, 0);
        shadow->setColor(QColor(QStringLiteral("#4D000000")));
        shadow->setBlurRadius(10);
        _historyPopup->setGraphicsEffect(shadow);
        _historyPopup->setItemDelegate(new ShareScreenA::MuItemDelegate(this, _historyPopup));
        _historyPopup->viewport()->setAttribute(Qt::WA_Hover);
        _historyPopup->setCursor(Qt::PointingHandCursor);
        // The list is a child of the page, so the frame's lower left corner is mapped to page
        // coordinates; the list sits 4 pixels below it. The place is worked out only when the list
        // is created.
        const QPoint corner = ui->frame->mapTo(this, QPoint(0, ui->frame->height()));
        _historyPopup->setGeometry(corner.x(), corner.y() + 4, ui->frame->width(), popupHeight);
        _historyPopup->show();
        connect(_historyPopup, &QListView::clicked, this, &ShareScreenPage::onHistoryItemClicked);
    }
    // The list owns its model; the one it replaces goes once the current event is over.
    QAbstractItemModel *previous = _historyPopup->model();
    model->setParent(_historyPopup);
    _historyPopup->setModel(model);
    if (previous && previous != model)
        previous->deleteLater();
}

void ShareScreenPage::closeHistoryPopup()
{
    setArrowIcons(false);
    if (!_historyPopup)
        return;
    QListView *popup = _historyPopup;
    // The pointer is cleared at once, so the next open makes a new list. The old one is deleted
    // later, because this can run inside its own clicked signal.
    _historyPopup = nullptr;
    popup->hide();
    popup->deleteLater();
}

void ShareScreenPage::onHistoryItemClicked(const QModelIndex &index)
{
    // The number is taken from the index before setText runs textChanged, which may swap the model
    // or close the list. The index must not be used after this line.
    ui->number_lineEdit->setText(index.data(Qt::UserRole + 1).value<RecentMeetingInfo>().number);
    ui->number_lineEdit->setFocus(Qt::OtherFocusReason);
    // Needed even though the field is filled: textChanged may have kept the list open with the
    // rows matching the chosen number.
    closeHistoryPopup();
}

void ShareScreenPage::mousePressEvent(QMouseEvent *event)
{
    // The list is an ordinary child widget and does not close by itself, so a press that reaches
    // the page closes it.
    closeHistoryPopup();
    BasePagerWidget::mousePressEvent(event);
}

// Serves both the button and the Return key. An empty field only gives a toast, and no signal is
// sent.
void ShareScreenPage::on_pushButton_clicked()
{
    const QString number = ui->number_lineEdit->text();
    if (number.isEmpty()) {
        OvToast::instance()->showToast(this, tr("请输入云会议号或终端号"));
        return;
    }
    emit sigMeetingStart(number, StartShare);
    // Runs textChanged with an empty text, which also drops the filter and closes the list; number
    // is a copy and stays valid.
    ui->number_lineEdit->clear();
    // Only the first call error after a start is the answer to it.
    if (!m_callErrorConnection)
        m_callErrorConnection = connectEngine(RookSdkAdaptor::getInstance(), &RookSdkAdaptor::sigCallError,
                                              this, &ShareScreenPage::onCallError);
}

void ShareScreenPage::onCallError(int error)
{
    disconnect(m_callErrorConnection);
    // Reset to an empty connection so that the next start sees no watch and connects again.
    m_callErrorConnection = QMetaObject::Connection();
    // Both codes send ShareRefused with an empty number and differ only in the toast. Another code
    // ends the watch without a signal or message from here.
    if (error == 1008) {
        emit sigMeetingStart(QString(), ShareRefused);
        OvToast::instance()->showToast(this, tr("暂不支持与手机号共享桌面,请重新输入云会议室号或终端号"));
    } else if (error == 1009) {
        emit sigMeetingStart(QString(), ShareRefused);
        OvToast::instance()->showToast(this, tr("暂不支持与特服号共享桌面，请重新输入云会议号或终端号"));
    }
}

// The pair 0, 1 leaves the page untouched; another pair, such as 0, 2, empties the field and
// closes the list.
void ShareScreenPage::homeStackCurrentIndexChanged(int outStackIndex, int confStackIndex)
{
    if (outStackIndex == 0 && confStackIndex == 1)
        return;
    ui->number_lineEdit->clear();
    closeHistoryPopup();
}

void ShareScreenPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi();
        // retranslateUi does not set the placeholder, so it is translated again here.
        if (ui->number_lineEdit->text().isEmpty())
            setPlaceholder();
    }
    BasePagerWidget::changeEvent(event);
}
