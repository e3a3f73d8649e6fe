/*
 * Builds the chooser window in code and turns the user's pick into one shareOtherSourceMsg. The
 * camera box is filled from the presenter at construction and again at each camerasChanged, while
 * the two radio buttons decide which of the box and the address field is enabled. Confirming
 * checks a network address or has the presenter choose the second camera, then emits the message
 * and closes. Style sheets with colour tags have to pass through themed before use, and the
 * picture bundle stays registered from constructor to destructor.
 */
#include "shareothersourceselect.h"

#include "shareothersourcepresenter.h"

#include <ovresourcemanager.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <videocapturemanager.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char kFrameStyleSheet[] = ":/stylesheet/style_handup_dialog.qss";

// The theme's colours put in for the tags of a style sheet made here.
QString themed(QString sheet)
{
    OvThemeConfig *theme = OvThemeConfig::instance();
    // In the pattern "%%1%" only %1 is a place marker, so B1 gives the tag %B1%, which is then
    // replaced by the theme's colour of that name. Sheets without tags come back unchanged.
    for (const char *tag : {"B1", "B2", "B3"})
        sheet.replace(QStringLiteral("%%1%").arg(QLatin1String(tag)), theme->colorName(QLatin1String(tag)));
    return sheet;
}

// The entry combobox-popup: 0 makes the popup a plain list below the box instead of a menu laid
// over it. The %B1% tags are not valid colours until themed has replaced them.
const char kComboStyle[] =
    "QComboBox { border: 1px solid #D8D8D8; font-size: 14px; border-radius: 3px; color: #393946;"
    " padding-left: 12px; combobox-popup: 0; }"
    "QComboBox:hover { border: 1px solid %B1%; }"
    "QComboBox QAbstractItemView { border: none; outline: none; selection-background-color: %B1%; }"
    "QComboBox QAbstractItemView::item { height: 32px; }"
    "QComboBox::drop-down { width: 40px; border: none; }"
    "QComboBox::down-arrow { width: 12px; height: 12px; image: url(:/res/home/ic_arrow_down.png); }"
    "QComboBox::down-arrow:on, QComboBox::down-arrow:hover { image: url(:/res/home/ic_arrow_down_hover.png); "
    "}"
    "QScrollBar:vertical { width: 3px; background: white; }"
    "QScrollBar::handle:vertical { background: rgb(0, 170, 255); }"
    "QScrollBar::handle:vertical:hover { background: rgb(1, 209, 255); }";
const char kLineEditStyle[] =
    "QLineEdit { border: 1px solid #D8D8D8; font-size: 14px; border-radius: 3px; color: #393946;"
    " padding-left: 12px; }"
    "QLineEdit:hover { border: 1px solid %B1%; }";
const char kOkStyle[] =
    "QPushButton { border: none; border-radius: 4px; background-color: %B1%; color: white;"
    " font-family: \"Microsoft YaHei\"; font-size: 14px; font-weight: 400;"
    " padding-left: 9px; padding-right: 9px; }"
    "QPushButton:hover { background-color: %B2%; }"
    "QPushButton:pressed { background-color: %B3%; }";
const char kExitStyle[] =
    "QPushButton { background-color: white; border: 1px solid #D8D8D8; border-radius: 4px;"
    " font-family: \"Microsoft YaHei\"; font-size: 14px; color: #141E31;"
    " padding-left: 9px; padding-right: 9px; }"
    "QPushButton:hover { background-color: #FBFBFB; }"
    "QPushButton:pressed { background-color: #EFEFEF; }";
// Both close button sheets set just the background. Setting a sheet replaces the former one whole,
// so kCloseIcon has to be appended each time or the white icon is lost.
const char kCloseHoverStyle[] = "QPushButton { background-color: rgba(255, 102, 102, 128); }";
const char kCloseStyle[] = "QPushButton { background-color: rgb(42, 46, 51); }";
// The shared sheet's close icon is drawn for a light title bar; this one is dark. The button's own sheet
// comes before its window's.
const char kCloseIcon[] = " QPushButton { qproperty-icon: url(:/res/Bar/ic_btn_close_white.svg);"
                          " qproperty-iconSize: 46px 32px; }";

} // namespace

bool isShareableVideoAddress(const QString &address)
{
    static const QStringList schemes = {QStringLiteral("rtsp"), QStringLiteral("rtmp"),
                                        QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("srt")};
    // Text without a scheme, such as "cam1", still parses as a relative address; its empty scheme
    // fails the list test. A permitted scheme with nothing behind it fails the host test, and
    // empty text is not valid at all.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return url.isValid() && schemes.contains(url.scheme().toLower()) && !url.host().isEmpty();
}

ShareOtherSourceSelect::ShareOtherSourceSelect(bool includeMainCamera, QWidget *parent,
                                               ShareOtherSourcePresenter *presenter)
    : BaseFramelessWidget(parent)
    , m_presenter(presenter ? presenter : ShareOtherSourcePresenter::forProcess(this))
    , m_includeMainCamera(includeMainCamera)
{
    // Takes ownership of a presenter handed in by the caller, which must not delete it afterwards.
    // One made by forProcess has this parent already.
    m_presenter->setParent(this);
    // Registered before the style sheets that name pictures are set. The destructor holds the
    // matching call.
    OvResourceManager::registerResource(QLatin1String(kOtherSourceBundle));
    setObjectName(QStringLiteral("ShareOtherSourceSelect"));
    resize(494, 280);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *title = new QWidget(this);
    title->setObjectName(QStringLiteral("title"));
    title->setFixedHeight(32);
    title->setAttribute(Qt::WA_StyledBackground);
    title->setStyleSheet(QStringLiteral("#title { background-color: rgb(42, 46, 51);"
                                        " border-top-left-radius: 4px; border-top-right-radius: 4px; }"));
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addStretch(1);
    m_close = new QPushButton(title);
    m_close->setObjectName(QStringLiteral("btn_close"));
    m_close->setFixedSize(46, 32);
    m_close->setAccessibleName(tr("关闭"));
    m_close->setToolTip(tr("关闭"));
    titleRow->addWidget(m_close);
    outer->addWidget(title);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("Truewidget"));
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet(
        QStringLiteral("#Truewidget { background-color: white;"
                       " border-bottom-left-radius: 4px; border-bottom-right-radius: 4px; }"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(20, 0, 20, 22);
    column->setSpacing(10);
    // Both radio buttons have body as parent, which makes them exclusive: checking one unchecks
    // the other without a button group.
    m_videoInput = new QRadioButton(tr("视频输入"), body);
    m_videoInput->setObjectName(QStringLiteral("rtButton_videoInput"));
    m_videoInput->setStyleSheet(QStringLiteral("font-size: 14px;"));
    m_devices = new QComboBox(body);
    m_devices->setObjectName(QStringLiteral("comboBox_deviceChoose"));
    m_devices->setFixedHeight(36);
    m_devices->setAccessibleName(tr("视频输入"));
    m_onlineSource = new QRadioButton(tr("网络视频设备"), body);
    // The spelling has to match on_rtButton_onlinteSource_clicked, since the slot is found by this
    // name. Changing one without the other leaves the button without effect on the fields.
    m_onlineSource->setObjectName(QStringLiteral("rtButton_onlinteSource"));
    m_onlineSource->setStyleSheet(QStringLiteral("font-size: 14px;"));
    m_address = new QLineEdit(body);
    m_address->setObjectName(QStringLiteral("lineEdit_onlineUrl"));
    m_address->setFixedHeight(36);
    m_address->setAccessibleName(tr("网络视频设备"));
    // Equal stretches here and below the address field keep the four controls centred between the
    // title and the buttons.
    column->addStretch(1);
    column->addWidget(m_videoInput);
    column->addWidget(m_devices);
    column->addWidget(m_onlineSource);
    column->addWidget(m_address);
    column->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    auto *ok = new QPushButton(tr("确定"), body);
    ok->setObjectName(QStringLiteral("pushButton_OK"));
    ok->setFixedSize(104, 36);
    auto *exit = new QPushButton(tr("取消"), body);
    exit->setObjectName(QStringLiteral("pushButton_exit"));
    exit->setFixedWidth(104);
    exit->setMinimumHeight(26);
    exit->setMaximumHeight(36);
    buttons->addWidget(ok);
    buttons->addWidget(exit);
    column->addLayout(buttons);
    outer->addWidget(body, 1);
    // Connects the on_<object name>_clicked slots to the two radio buttons and the OK button. It
    // has to run after these children exist and have their names. The cancel and close buttons
    // have no such slots and are connected by hand below.
    QMetaObject::connectSlotsByName(this);

    setWindowTitle(QStringLiteral(" "));
    setTitleBar(title);
    addExcludeItem(m_close);
    setFramelessStyleSheet(QLatin1String(kFrameStyleSheet));
    moveToScreenCenter();
    m_close->setProperty("composite", testFramelessAttribute(OvFL::Effect));
    m_close->setStyleSheet(QLatin1String(kCloseStyle) + QLatin1String(kCloseIcon));
    m_close->installEventFilter(this);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    // With a QListView in place of the default view, the item rules of kComboStyle, such as the
    // 32px row height, take effect.
    m_devices->setView(new QListView(m_devices));
    m_videoInput->setChecked(true);
    // setChecked does not emit clicked, so the slot that would disable the address field does not
    // run for the initial state.
    m_address->setEnabled(false);
    m_devices->setStyleSheet(themed(QLatin1String(kComboStyle)));
    m_address->setStyleSheet(themed(QLatin1String(kLineEditStyle)));
    ok->setStyleSheet(themed(QLatin1String(kOkStyle)));
    exit->setStyleSheet(QLatin1String(kExitStyle));

    connect(m_presenter, &ShareOtherSourcePresenter::camerasChanged, this,
            &ShareOtherSourceSelect::fillCameraList);
    // camerasChanged reports later changes only, so the first fill is made directly.
    fillCameraList();
}

ShareOtherSourceSelect::~ShareOtherSourceSelect()
{
    // Runs before the child widgets and the presenter are destroyed, as Qt deletes children in the
    // base class destructors.
    OvResourceManager::unregisterResource(QLatin1String(kOtherSourceBundle));
}

void ShareOtherSourceSelect::fillCameraList()
{
    // Remembered before the list is emptied, so that a camera plugged in while the user has the
    // list open does not close it for good.
    const bool popupOpen = m_devices->view()->isVisible();
    m_devices->hidePopup();
    m_devices->clear();
    for (const OvVideoCapture &camera : m_presenter->cameras()) {
        // A camera without a name would show as a blank row, so it is left out.
        if (camera.devName.isEmpty())
            continue;
        // The selected camera is the meeting's own. From B, A (selected), C the box shows A, B, C
        // when the main camera is wanted and B, C otherwise. The device id travels as item data
        // for the OK slot.
        if (!camera.isSelected)
            m_devices->addItem(camera.devName, camera.devId);
        else if (m_includeMainCamera)
            m_devices->insertItem(0, camera.devName, camera.devId);
    }
    if (popupOpen)
        m_devices->showPopup();
    // Each refill returns to the first entry. With an empty box the index stays -1.
    m_devices->setCurrentIndex(0);
}

void ShareOtherSourceSelect::on_rtButton_videoInput_clicked()
{
    // The button is checked by the click itself; only the input fields are left to switch. The
    // text typed so far is kept.
    m_address->setEnabled(false);
    m_devices->setEnabled(true);
}

void ShareOtherSourceSelect::on_rtButton_onlinteSource_clicked()
{
    m_devices->setEnabled(false);
    m_address->setEnabled(true);
}

void ShareOtherSourceSelect::on_pushButton_OK_clicked()
{
    // Starts as type 0 with an empty value, and is sent just so when the camera button is checked
    // but no camera is listed.
    shareOtherSourceMsg message;
    if (m_onlineSource->isChecked()) {
        const QString address = m_address->text().trimmed();
        if (!isShareableVideoAddress(address)) {
            OvToast::instance()->showToast(this, tr("请输入正确的网络视频设备地址"));
            // Leaves before the signal and close, so the user can correct the text that is still
            // in the field.
            return;
        }
        message.type = 1;
        // The trimmed text is sent, so receivers get the same address that was checked.
        message.value = address;
    } else if (m_devices->count() > 0) {
        message.value = m_devices->currentData().toString();
        // The engine is told before the message goes out, so a directly connected receiver finds
        // the second camera chosen already.
        m_presenter->chooseSecondCamera(message.value);
    }
    emit sendSiginal(message);
    close();
}

bool ShareOtherSourceSelect::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_close) {
        switch (event->type()) {
        case QEvent::Enter:
            // Hover is done by swapping sheets on Enter and Leave. The event is still passed to
            // the base class below, so the button handles it as usual.
            m_close->setStyleSheet(QLatin1String(kCloseHoverStyle) + QLatin1String(kCloseIcon));
            break;
        case QEvent::Leave:
            m_close->setStyleSheet(QLatin1String(kCloseStyle) + QLatin1String(kCloseIcon));
            break;
        default:
            break;
        }
    }
    return BaseFramelessWidget::eventFilter(watched, event);
}

// The combo box's popup would stay open over other programs' windows once the chooser loses the focus.
bool ShareOtherSourceSelect::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate)
        m_devices->hidePopup();
    return BaseFramelessWidget::event(event);
}
