/*
 * Builds the host page and carries a host request from click to window. Call records from the
 * engine fill an item model, a filter proxy narrows them to the typed text, and a drop-down list
 * shows what is left. A request connects to the adaptor's answer signal first; the answer drops
 * that connection and replaces the host-control window. Setting the number field from code runs
 * the same text handler as typing and can open the list, so handlers that change the field close
 * the list last.
 */
#include "hostmeetingpage.h"

#include "callrecorditem.h"
#include "legacyhomeresources.h"

#include <baselineedit.h>
#include <comperewindow.h>
#include <engineconnect.h>
#include <imagebutton.h>
#include <ovtoast.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>
#include <rooksdkqtrecords.h>

#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
constexpr int historyListHeight = 182;
constexpr int roomNameWidth = 410;

// Both values go in with one arg() call, so a name that itself holds "%2" is not filled in again.
// "Team" and "9001" give "Team(9001)".
QString roomTitle(const QString &name, const QString &number)
{
    return QStringLiteral("%1(%2)").arg(name, number);
}

QPushButton *hostButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(160, 34);
    button->setWhatsThis(QStringLiteral("host_btn"));
    return button;
}
} // namespace

// Plain pointers to the widgets the page uses after building. The widgets belong to their Qt
// parents, so destroying the Form deletes none of them. The pointers are usable once setupUi() has
// run.
struct HostMeetingPage::Form
{
    QLabel *title_label;
    QFrame *inputView;
    BaseLineEdit *number_input;
    ImageButton *historyBtn;
    QPushButton *input_host_btn;
    QLabel *list_title;
    QLabel *self_conf_avatar;
    QLabel *self_conf_name;
    QLabel *self_conf_num;
    QPushButton *list_host_btn;

    void setupUi(QWidget *page);
    void retranslateUi();
};

// Builds the widgets from top to bottom; the expanding spacer at the end takes the spare height.
// Texts are left to retranslateUi(), so the first fill and a later language change take the same
// path.
void HostMeetingPage::Form::setupUi(QWidget *page)
{
    page->setObjectName(QStringLiteral("HostMeetingPage"));
    page->resize(682, 548);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    pageLayout->setSpacing(10);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget(page);
    body->setObjectName(QStringLiteral("verticalWidget"));
    body->setMinimumSize(682, 548);
    pageLayout->addWidget(body);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout"));
    bodyLayout->setSpacing(10);
    const QMargins margins = bodyLayout->contentsMargins();
    bodyLayout->setContentsMargins(20, margins.top(), 20, margins.bottom());

    title_label = new QLabel(body);
    title_label->setObjectName(QStringLiteral("title_label"));
    title_label->setFixedHeight(24);
    bodyLayout->addWidget(title_label);

    auto *inputRow = new QWidget(body);
    inputRow->setObjectName(QStringLiteral("horizontalWidget"));
    auto *inputRowLayout = new QHBoxLayout(inputRow);
    inputRowLayout->setObjectName(QStringLiteral("horizontalLayout"));
    inputRowLayout->setSpacing(10);
    inputRowLayout->setContentsMargins(0, 5, 0, 5);
    inputView = new QFrame(inputRow);
    inputView->setObjectName(QStringLiteral("inputView"));
    inputView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    inputView->setMaximumHeight(32);
    inputView->setFocusPolicy(Qt::StrongFocus);
    inputView->setFrameShape(QFrame::StyledPanel);
    inputView->setFrameShadow(QFrame::Plain);
    auto *inputLayout = new QHBoxLayout(inputView);
    inputLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    inputLayout->setSpacing(0);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    number_input = new BaseLineEdit(inputView);
    number_input->setObjectName(QStringLiteral("number_input"));
    number_input->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    number_input->setMaximumHeight(32);
    number_input->setFocusPolicy(Qt::StrongFocus);
    number_input->setFrame(false);
    number_input->setCursorPosition(0);
    // The call names QLineEdit so that Qt's own clear button is switched off, whatever
    // BaseLineEdit declares under that name.
    number_input->QLineEdit::setClearButtonEnabled(false);
    inputLayout->addWidget(number_input);
    historyBtn = new ImageButton(inputView);
    historyBtn->setObjectName(QStringLiteral("historyBtn"));
    // At most 32 x 32: inside the frame's border it takes the height left, so the border stays visible.
    historyBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    historyBtn->setFixedWidth(32);
    historyBtn->setMaximumHeight(32);
    historyBtn->setIconSize(QSize(12, 12));
    historyBtn->setCheckable(true);
    // The arrow shows whether the list is open, checked or not.
    historyBtn->unlockCheckedIcon();
    inputLayout->addWidget(historyBtn);
    inputRowLayout->addWidget(inputView);
    input_host_btn = hostButton(inputRow, "input_host_btn");
    inputRowLayout->addWidget(input_host_btn);
    bodyLayout->addWidget(inputRow);

    auto *roomLayout = new QVBoxLayout;
    roomLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    roomLayout->setContentsMargins(0, 5, 0, 5);
    auto *line = new QFrame(body);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    roomLayout->addWidget(line);
    list_title = new QLabel(body);
    list_title->setObjectName(QStringLiteral("list_title"));
    roomLayout->addWidget(list_title);
    roomLayout->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto *roomRow = new QHBoxLayout;
    roomRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    roomRow->setSpacing(10);
    const QMargins rowMargins = roomRow->contentsMargins();
    roomRow->setContentsMargins(rowMargins.left(), 0, rowMargins.right(), 0);
    self_conf_avatar = new QLabel(body);
    self_conf_avatar->setObjectName(QStringLiteral("self_conf_avatar"));
    self_conf_avatar->setFixedSize(36, 36);
    self_conf_avatar->setPixmap(QPixmap(QLatin1String(LegacyHomeResources::cloudRoomAvatar)));
    self_conf_avatar->setScaledContents(true);
    self_conf_avatar->setOpenExternalLinks(false);
    roomRow->addWidget(self_conf_avatar);
    auto *roomTexts = new QVBoxLayout;
    roomTexts->setObjectName(QStringLiteral("verticalLayout_3"));
    roomTexts->setSpacing(2);
    self_conf_name = new QLabel(body);
    self_conf_name->setObjectName(QStringLiteral("self_conf_name"));
    self_conf_name->setMargin(0);
    roomTexts->addWidget(self_conf_name);
    self_conf_num = new QLabel(body);
    self_conf_num->setObjectName(QStringLiteral("self_conf_num"));
    roomTexts->addWidget(self_conf_num);
    roomRow->addLayout(roomTexts);
    roomRow->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    list_host_btn = hostButton(body, "list_host_btn");
    roomRow->addWidget(list_host_btn);
    roomLayout->addLayout(roomRow);
    bodyLayout->addLayout(roomLayout);
    bodyLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslateUi();
}

// The room's name and number are data from the adaptor, not translated text, so
// onUpdateUserProfile() and refreshRoomNumber() fill those labels.
void HostMeetingPage::Form::retranslateUi()
{
    title_label->setText(HostMeetingPage::tr("主持会议"));
    number_input->setPlaceholderText(HostMeetingPage::tr("输入云会议室号"));
    input_host_btn->setText(HostMeetingPage::tr("主持会议"));
    list_title->setText(HostMeetingPage::tr("我的云会议室"));
    list_host_btn->setText(HostMeetingPage::tr("主持会议"));
}

// The order matters: resetHistoryModel() creates the drop-down and needs the history button, and
// the style sheet must be set before onUpdateUserProfile() measures the room name.
HostMeetingPage::HostMeetingPage(QWidget *parent)
    : BasePagerWidget(parent)
    , ui(std::make_unique<Form>())
{
    ui->setupUi(this);
    setStyleSheet(loadStyleSheet(QLatin1String(LegacyHomeResources::hostMeetingStyleSheet)));
    resetHistoryModel();
    qRegisterMetaType<RookSDK::OvCloudMeetingRoomResult>("OvCloudMeetingRoomResult");
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    connectEngine(adaptor, &RookSdkAdaptor::sigCallHistory, this, &HostMeetingPage::setCallHistory);
    setCallHistory(adaptor->currentCallHestoryList());
    connect(ui->number_input, &QLineEdit::textChanged, this, &HostMeetingPage::onTextChanged);
    connect(ui->input_host_btn, &QPushButton::clicked, this, &HostMeetingPage::onHostMeeting);
    connect(ui->list_host_btn, &QPushButton::clicked, this, &HostMeetingPage::onHostMineMeeting);
    connectEngine(adaptor, &RookSdkAdaptor::sigMeetingRoomConfig, this, &HostMeetingPage::onConfConfigJson);
    onUpdateUserProfile();
    refreshRoomNumber();
    setArrowIcons(false);
}

// The host-control window has no parent, so the page must delete it. The QPointer is null if the
// window is already gone, and deleting null does nothing.
HostMeetingPage::~HostMeetingPage()
{
    delete m_compere;
}

CompereWindow *HostMeetingPage::compereWindow() const
{
    return m_compere;
}

QSet<QWidget *> HostMeetingPage::titleBarWidgets() const
{
    return {ui->title_label};
}

// Creates the drop-down on the first call and returns the same one afterwards, so its connections
// are made once. Its parent is the page, not the input row, so it can hang over the widgets below
// the field.
QListView *HostMeetingPage::historyListView()
{
    if (m_historyList)
        return m_historyList;
    m_historyList = new QListView(this);
    m_historyList->setObjectName(QStringLiteral("historyList"));
    m_historyList->setStyleSheet(loadStyleSheet(QLatin1String(LegacyHomeResources::hostListStyleSheet)));
    m_historyList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_historyDelegate = new HostMeetingItem(this);
    m_historyList->setItemDelegate(m_historyDelegate);
    m_historyList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_historyList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_historyList->viewport()->setAttribute(Qt::WA_Hover);
    auto *shadow = new QGraphicsDropShadowEffect(m_historyList);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(0, 0, 0, 66));
    m_historyList->setGraphicsEffect(shadow);
    m_historyList->hide();
    ui->historyBtn->setChecked(false);
    connect(m_historyList, &QListView::clicked, this, &HostMeetingPage::onListViewDidClicked);
    // The clicked signal carries the button's new checked state, which becomes the show argument.
    // setChecked() does not emit it, so showHistoryList() can correct the button without calling
    // itself.
    connect(ui->historyBtn, &QPushButton::clicked, this, &HostMeetingPage::showHistoryList);
    return m_historyList;
}

void HostMeetingPage::setArrowIcons(bool up)
{
    ui->historyBtn->setIcon(QLatin1String(up ? LegacyHomeResources::arrowUp : LegacyHomeResources::arrowDown),
                            true);
    ui->historyBtn->setHoverIcon(
        QLatin1String(up ? LegacyHomeResources::arrowUpHover : LegacyHomeResources::arrowDownHover), true);
}

// Creates the model and the filter if they are missing, then empties both. The objects survive
// each reset, so pointers from the accessors stay valid. An empty fixed string matches every row,
// so an old filter hides no new record.
void HostMeetingPage::resetHistoryModel()
{
    if (!m_historyModel)
        m_historyModel = new QStandardItemModel(this);
    if (!m_historyFilter) {
        QListView *list = historyListView();
        m_historyFilter = new QSortFilterProxyModel(list);
        m_historyFilter->setFilterCaseSensitivity(Qt::CaseSensitive);
        m_historyFilter->setSourceModel(m_historyModel);
        list->setModel(m_historyFilter);
    }
    m_historyFilter->setFilterFixedString(QString());
    m_historyModel->clear();
}

// The filter searches the item's text, which is the name joined to the number, so either can be
// typed. "Anna" and "1001" become "Anna1001": "nna" and "100" match, while "anna" does not,
// because case counts. The whole record is kept in Qt::UserRole + 1 for onListViewDidClicked().
void HostMeetingPage::setCallHistory(const QList<OvCallRecord> &records)
{
    resetHistoryModel();
    m_chosenRecord = OvCallRecord();
    for (const OvCallRecord &record : records) {
        auto *item = new QStandardItem(record.displayName + record.number);
        item->setData(QVariant::fromValue(record), Qt::UserRole + 1);
        m_historyModel->appendRow(item);
    }
}

// Opens or closes the drop-down and keeps the button and arrow in step. A request to open is
// turned down when the filter leaves no rows.
void HostMeetingPage::showHistoryList(bool show)
{
    QListView *list = historyListView();
    if (ui->historyBtn->isChecked() != show)
        ui->historyBtn->setChecked(show);
    // isVisibleTo() tells whether the list would show if the page did, so the test also works
    // while the page is hidden. isVisible() would be false in hideEvent(), and the list would come
    // back with the page.
    if (list->isVisibleTo(this) == show)
        return;
    const bool visible = show && m_historyFilter->rowCount() > 0;
    if (visible) {
        const QSize size(ui->inputView->width(), historyListHeight);
        list->setMaximumSize(size);
        list->resize(size);
        const QRect input = ui->inputView->geometry();
        list->move(ui->inputView->mapTo(this, QPoint(input.x(), input.bottom() + 4)));
        list->raise();
    }
    list->setVisible(visible);
    setArrowIcons(visible);
}

void HostMeetingPage::onTextChanged(const QString &arg)
{
    if (!m_historyFilter)
        return;
    const int rows = m_historyFilter->rowCount();
    m_historyDelegate->setKeyword(arg);
    // The typed text is matched as it stands, never as a pattern.
    m_historyFilter->setFilterFixedString(arg);
    showHistoryList(m_historyFilter->rowCount() > 0);
    // With the same row count the view may see no model change, yet the delegate holds a new
    // keyword, so a repaint is forced. Typing "1" when all 5 rows contain it takes this branch.
    if (rows == m_historyFilter->rowCount())
        m_historyList->viewport()->update();
}

// The record is read first because setText() runs onTextChanged(), which refilters and can make
// the index stale. That call can also open the list, so the filter is cleared and the list closed
// afterwards.
void HostMeetingPage::onListViewDidClicked(const QModelIndex &index)
{
    m_chosenRecord = index.data(Qt::UserRole + 1).value<OvCallRecord>();
    ui->number_input->setText(m_chosenRecord.number);
    m_historyFilter->setFilterFixedString(QString());
    showHistoryList(false);
}

void HostMeetingPage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        showHistoryList(false);
    BasePagerWidget::mousePressEvent(event);
}

void HostMeetingPage::showEvent(QShowEvent *event)
{
    showHistoryList(false);
    refreshRoomNumber();
    BasePagerWidget::showEvent(event);
}

void HostMeetingPage::hideEvent(QHideEvent *event)
{
    BasePagerWidget::hideEvent(event);
    // Clearing a field that holds text runs onTextChanged(), which opens the list again if there
    // are records. The showHistoryList(false) below must therefore stay last.
    ui->number_input->clear();
    if (m_historyFilter)
        m_historyFilter->setFilterFixedString(QString());
    showHistoryList(false);
}

// Connects before asking, so that even an answer sent during the call is received. A valid
// m_hostUrlConnection marks a pending request, which is what isHostUrlPending() reports.
void HostMeetingPage::requestHostUrl(const QString &number)
{
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    // One answer per request: a second click before the answer adds no second connection.
    if (!m_hostUrlConnection)
        m_hostUrlConnection = connectEngine(adaptor, &RookSdkAdaptor::sigHostMeetingUrl, this,
                                            &HostMeetingPage::onHostMeetingUrl);
    adaptor->getHostMeetingUrl(number);
}

void HostMeetingPage::onHostMeeting()
{
    const QString number = ui->number_input->text();
    if (!number.isEmpty())
        requestHostUrl(number);
}

void HostMeetingPage::onHostMineMeeting()
{
    requestHostUrl(RookSdkAdaptor::getInstance()->meetingRoomNumber.get());
}

// The title comes from the user's own room if the address contains its number, next from the
// record chosen in the list, and last from the answer's name with the typed number. With own
// number 9001, an address containing 9001 is titled with the own room's name and "(9001)".
void HostMeetingPage::onHostMeetingUrl(const QString &url, const QString &mdisplayName)
{
    // This precedes the failure test, so a failed request also clears the pending mark and the
    // next click can connect again.
    disconnect(m_hostUrlConnection);
    m_hostUrlConnection = QMetaObject::Connection();
    if (url.isEmpty()) {
        OvToast::instance()->showToast(this, tr("云会议号输入有误，请核对后重新输入"));
        return;
    }
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    const QString ownNumber = adaptor->meetingRoomNumber.get();
    QString title;
    // An empty own number would match every address.
    if (!ownNumber.isEmpty() && url.contains(ownNumber)) {
        title = roomTitle(adaptor->meetingRoomDisplayName.get(), ownNumber);
    } else {
        title = m_chosenRecord.number.isEmpty()
                    ? roomTitle(mdisplayName, ui->number_input->text())
                    : roomTitle(m_chosenRecord.displayName, m_chosenRecord.number);
    }
    closeCompereWindow();
    m_compere = new CompereWindow(nullptr);
    m_compere->loadCompere(title, url, false);
}

// Polishing applies the style sheet's font before the text is measured; otherwise the width could
// be judged with another font. A name wider than 410 pixels ends in an ellipsis.
void HostMeetingPage::onUpdateUserProfile()
{
    ui->self_conf_name->ensurePolished();
    ui->self_conf_name->setText(ui->self_conf_name->fontMetrics().elidedText(
        RookSdkAdaptor::getInstance()->meetingRoomDisplayName.get(), Qt::ElideRight, roomNameWidth));
}

// The result is ignored; the signal is a cue to read the name from the adaptor again.
void HostMeetingPage::onConfConfigJson(const RookSDK::OvCloudMeetingRoomResult &)
{
    onUpdateUserProfile();
}

void HostMeetingPage::refreshRoomNumber()
{
    ui->self_conf_num->setText(RookSdkAdaptor::getInstance()->meetingRoomNumber.get());
}

// The member is cleared before close(), so code that runs during the close finds no window and a
// nested call returns at once. deleteLater() waits for the event loop, which allows a call from
// one of the window's own signals.
void HostMeetingPage::closeCompereWindow()
{
    if (!m_compere)
        return;
    CompereWindow *window = m_compere;
    m_compere = nullptr;
    window->close();
    window->deleteLater();
}

// Hides and resets the window where closeCompereWindow() closes it, so hiding it sends no close
// event.
void HostMeetingPage::releaseCompereWindow()
{
    if (!m_compere)
        return;
    CompereWindow *window = m_compere;
    m_compere = nullptr;
    window->hide();
    window->reset();
    window->deleteLater();
}

void HostMeetingPage::hideCompereWindow()
{
    if (m_compere)
        m_compere->hide();
}

bool HostMeetingPage::isCompereWindowVisible() const
{
    return m_compere && m_compere->isVisible();
}

void HostMeetingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi();
    BasePagerWidget::changeEvent(event);
}
