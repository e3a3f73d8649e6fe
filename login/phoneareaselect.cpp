/*
 * Fills a fixed-size pop-up with countries and reports the one clicked. loadCountries turns the
 * built-in table into one model item per country, holding a PhoneAreaItem under a private role,
 * and keeps the dial codes in the same order for matchAreaCode. The delegate reads that role and
 * paints name and code itself. While the pop-up is shown, an event filter on the whole application
 * watches for presses outside it.
 */
#include "phoneareaselect.h"

#include "loginresources.h"
#include "ovloginmodel.h"

#include <applanguage.h>
#include <basescrollbar.h>
#include <logging.h>
#include <ovsysteminfo.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
// The items carry no display text, so a delegate that does not read this role would show blank
// rows.
constexpr int kAreaRole = Qt::UserRole + 1;
constexpr int kAreaRowHeight = 25;
constexpr int kAreaTextWidth = 100;
constexpr int kAreaTextHeight = 15;
} // namespace

MuItemDelegate::MuItemDelegate(QObject *parent)
    : BaseQStyleItemDelegate(parent)
{}

void MuItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    painter->save();
    const QVariant value = index.data(kAreaRole);
    // An index without the record falls back to the defaults and is painted as "+0" with an empty
    // name.
    const PhoneAreaItem item =
        value.canConvert<PhoneAreaItem>() ? value.value<PhoneAreaItem>() : PhoneAreaItem();
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle on the right and
    // bottom; the smaller size keeps the shade inside the row.
    const QRectF r(option.rect.x(), option.rect.y(), option.rect.width() - 1, option.rect.height() - 1);
    // The order matters: a row both hovered and selected is filled twice, and the selection colour
    // ends on top.
    for (const auto &shade : {std::make_pair(QStyle::State_MouseOver, QColor(QStringLiteral("#ebeced"))),
                              std::make_pair(QStyle::State_Selected, QColor(QStringLiteral("#e3e3e5")))}) {
        if (!(option.state & shade.first))
            continue;
        painter->setPen(shade.second);
        painter->setBrush(shade.second);
        painter->drawRect(r);
    }
    // For a row 256 wide starting at 0, r is 255 wide: the left column spans 16 to 116 and the
    // right one 135 to 235. Vertically 5 + 15 + 5 fill the row height of 25.
    const QRect left(int(r.left() + 16), int(r.top() + 5), kAreaTextWidth, kAreaTextHeight);
    const QRect right(int(r.left() + r.width() - 120), int(r.top() + 5), kAreaTextWidth, kAreaTextHeight);
    painter->setPen(QColor(57, 57, 70, 204));
    QFont font;
    font.setPixelSize(11);
    painter->setFont(font);
    const QString code = QLatin1Char('+') + QString::number(item.code);
    if (layout == 0) {
        painter->drawText(left, item.name, QTextOption());
        painter->drawText(right, Qt::AlignRight | Qt::AlignVCenter, code);
    } else if (layout == 1) {
        painter->drawText(right, item.name, QTextOption());
        painter->drawText(left, code, QTextOption());
    }
    painter->restore();
}

QSize MuItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), kAreaRowHeight);
}

PhoneAreaSelect::PhoneAreaSelect(int layout, QWidget *parent)
    : BaseWidget(parent, true, false)
    , m_layout(layout)
{
    qRegisterMetaType<PhoneAreaItem>("PhoneAreaItem");
    setupUi();
    setStyleSheet(QStringLiteral("border:none;"));
    m_listView->setStyleSheet(QStringLiteral("#listView{background:white;padding-top:8px;}"));
    // Without a compositing manager the translucent margin would paint black.
    if (OvHDPIScaling::isCompositionEnabled())
        setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(m_frame);
    shadow->setOffset(0, 1);
    shadow->setBlurRadius(5);
    shadow->setColor(QColor(0, 0, 0, 76));
    m_frame->setGraphicsEffect(shadow);
    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Needs the list view that setupUi creates, since it installs the delegate and the model on
    // it.
    loadCountries();
    // The list's own bar is off; this one is drawn over its right edge instead.
    auto *scrollBar = new BaseScrollBar(nullptr);
    scrollBar->attachTo(m_listView);
    // Filtering its own events is how the pop-up notices its Show and Hide and switches the
    // application-wide filter.
    installEventFilter(this);
}

PhoneAreaSelect::~PhoneAreaSelect()
{
    removeEventFilter(this);
    // The pop-up may be destroyed while shown, with this filter still installed; if it is not, Qt
    // ignores the call.
    qApp->removeEventFilter(this);
    // The model has no parent, and setModel does not take ownership, so it is freed here.
    delete m_model;
}

void PhoneAreaSelect::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PhoneAreaSelect"));
    resize(260, 244);
    setMinimumSize(260, 244);
    setMaximumSize(260, 244);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    // The margins leave room for the frame's shadow inside the fixed size. They leave 244 - 11 =
    // 233 for the list, and its top padding of 8 leaves 225, which is nine rows of 25.
    verticalLayout->setContentsMargins(2, 2, 2, 9);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    auto *verticalLayout2 = new QVBoxLayout(m_frame);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setSpacing(0);
    verticalLayout2->setContentsMargins(0, 0, 0, 0);
    m_listView = new QListView(m_frame);
    m_listView->setObjectName(QStringLiteral("listView"));
    verticalLayout2->addWidget(m_listView);
    verticalLayout->addWidget(m_frame);
    setWindowTitle(tr("Form"));
    // Connects on_listView_clicked through the object name "listView", so it must run after the
    // list is named, and renaming either one breaks the click.
    QMetaObject::connectSlotsByName(this);
}

void PhoneAreaSelect::loadCountries()
{
    // Comes before the file is opened, because the table is read from the compiled-in resources.
    initLoginResources();
    QByteArray table;
    QFile file(QStringLiteral(":/raw/countries.json"));
    if (file.open(QIODevice::ReadOnly))
        table = file.readAll();
    else
        logMessage("[UILogin]", 2, "%s", "PhoneAreaSelect: the country table is missing.");
    m_model = new QStandardItemModel;
    m_areaCodes.clear();
    // The same order and names as the login pages' country lists.
    for (const OvLoginDef::OvCountryInfo &country :
         OvLoginModel::countriesFromTable(table, currentAppLanguage())) {
        // "+86" becomes "86" and then the number 86; a code that toInt cannot read becomes 0.
        QString digits = country.code;
        digits.remove(QLatin1Char('+'));
        PhoneAreaItem item;
        item.code = digits.toInt();
        item.name = country.name;
        m_areaCodes << QString::number(item.code);
        auto *row = new QStandardItem;
        row->setData(QVariant::fromValue(item), kAreaRole);
        m_model->appendRow(row);
    }
    auto *delegate = new MuItemDelegate(this);
    delegate->layout = m_layout;
    m_listView->setItemDelegate(delegate);
    m_listView->setModel(m_model);
}

// Compares plain digits from the start of the number: "8613" matches the code "86", while "+8613"
// matches none, as the stored codes have no plus sign.
QString PhoneAreaSelect::matchAreaCode(const QString &number) const
{
    for (const QString &code : m_areaCodes) {
        if (number.startsWith(code))
            return code;
    }
    return QString();
}

void PhoneAreaSelect::on_listView_clicked(const QModelIndex &index)
{
    const PhoneAreaItem item = index.data(kAreaRole).value<PhoneAreaItem>();
    // Calling an empty std::function throws, so an owner that set no callback is allowed for. The
    // callback runs while the pop-up is still visible.
    if (areaSelected)
        areaSelected(item.code, item.name);
    hide();
}

bool PhoneAreaSelect::eventFilter(QObject *object, QEvent *event)
{
    if (object == this) {
        if (event->type() == QEvent::Show)
            qApp->installEventFilter(this);
        else if (event->type() == QEvent::Hide)
            qApp->removeEventFilter(this);
    }
    // Any widget of the application can be the target here, so the position is mapped from global
    // coordinates. The rectangle includes the shadow margin, and a press there counts as inside.
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (!rect().contains(mapFromGlobal(press->globalPos()))) {
            hide();
            // Swallows the press, so the widget under the pointer does not react to it; presses
            // inside go on to the list.
            return true;
        }
    }
    return BaseWidget::eventFilter(object, event);
}
