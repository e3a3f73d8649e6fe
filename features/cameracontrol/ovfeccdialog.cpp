/*
 * Builds the floating window that steers a remote participant's camera. Operations from the
 * direction pad and from the two zoom buttons meet in one slot, onFECCOperationOccurred, which
 * passes them with the stored call address to the command sender. That address, the visibility of
 * the zoom buttons and the showing or closing of the window all come from on_sigFeccSetCapability.
 * The constructor depends on its order: the form first, then the resource bundle, then the pad,
 * and the bus subscription last.
 */
#include "ovfeccdialog.h"

#include "guithread.h"
#include "logging.h"
#include "ovfecccommandsender.h"
#include "ovfeccoperationwidget.h"
#include "ovpushbutton.h"
#include "ovresourcemanager.h"
#include "quickapplication.h"
#include "windowutils.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kFeccBundle = QStringLiteral("OvFECC.rcc");
// The capability is a bit mask. With 22 (16 + 4 + 2), 22 & 16 is 16 and the zoom buttons show;
// with 6 (4 + 2) the result is 0 and they hide.
constexpr int kZoomBit = 16;
// Shared by the circle picture's holder and the pad laid over it, so that the two squares stay
// congruent.
constexpr int kCircleSide = 114;

QFont labelFont()
{
    QFont font;
    font.setPointSize(12);
    font.setWeight(50);
    return font;
}
} // namespace

OvFECCDialog::OvFECCDialog(QWidget *parent, OvFECCCommandSender *sender)
    : BaseFramelessDialog(parent)
    , m_sender(sender)
{
    // A tool window without a frame: the sub-window type the dialog once added means nothing to X11.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    // Comes first: the findChild lookups and the member pointers used below exist only once the
    // form is built.
    buildForm();
    // Registered before the style sheet and pictures below are read, so that whatever this bundle
    // holds can be found under its ":/" path.
    OvResourceManager::registerResource(kFeccBundle);
    setTitleBar(findChild<QWidget *>(QStringLiteral("widget_topbar")));
    setBackgroundColor(QColor(255, 255, 255, 127));
    setCenterOnShow(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(readStyleSheetFile(QStringLiteral(":/qss/OvFECCDialog.qss")));
    m_close->setProperty("composite", testFramelessAttribute(OvFL::Effect));
    findChild<QLabel *>(QStringLiteral("lb_bg"))
        ->setPixmap(QPixmap(QStringLiteral(":/icons/fecc_big_circle.png")));

    // The pad lies over the circle picture, in the same square.
    m_operation = new OvFECCOperationWidget(m_bg);
    // The pad is a child of m_bg but not in its layout, so nothing else gives it a position or
    // size.
    m_operation->setGeometry(0, 0, kCircleSide, kCircleSide);
    // The picture label is a sibling inside m_bg; the pad has to be above it to be seen and to get
    // the mouse.
    m_operation->raise();
    connect(m_operation, &OvFECCOperationWidget::sigFECCOperationOccurred, this,
            &OvFECCDialog::onFECCOperationOccurred);
    // The middle row needs 28 + 36 + 18 + 114 + 18 + 36 + 28 = 278 pixels of width, which fits in
    // 280. Of the height, 32 + 156 = 188 go to the upper rows and 52 remain for the note.
    resize(280, 240);
    connect(m_zoomIn, &OvFECCButton::sigFECCOperationOccurred, this, &OvFECCDialog::onFECCOperationOccurred);
    connect(m_zoomOut, &OvFECCButton::sigFECCOperationOccurred, this, &OvFECCDialog::onFECCOperationOccurred);
    m_zoomIn->setDirection(OvFECCButton::ZoomInDirection);
    m_zoomOut->setDirection(OvFECCButton::ZoomOutDirection);
    connect(m_close, &QPushButton::clicked, this, &OvFECCDialog::on_bt_close_clicked);
    // After the pad: the pad hears of a new participant first and stops the old one's camera while the
    // address here is still the old one.
    QuickApplication::subscibeEvent(this, "sigFeccSetCapability", -1);
}

// Runs before the base class deletes the child widgets, so the pad is still alive here and ends
// its own subscription later, in its own destructor.
OvFECCDialog::~OvFECCDialog()
{
    QuickApplication::UnsubscribeEvent(this);
    OvResourceManager::unregisterResource(kFeccBundle);
}

// Stacks three rows: title bar, operation row and note. The object names are more than labels: the
// constructor looks up "widget_topbar" and "lb_bg" by name and uses the results unchecked, so
// renaming either here means renaming it there.
void OvFECCDialog::buildForm()
{
    setObjectName(QStringLiteral("OvFECCDialog"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("widget_content"));
    content->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *topBar = new QWidget(content);
    topBar->setObjectName(QStringLiteral("widget_topbar"));
    topBar->setFixedHeight(32);
    auto *topLayout = new QHBoxLayout(topBar);
    topLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    topLayout->setContentsMargins(20, 0, 0, 0);
    m_title = new QLabel(topBar);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_title->setFont(labelFont());
    m_title->setStyleSheet(QStringLiteral("color:rgb(255, 255, 255)"));
    m_title->setAlignment(Qt::AlignCenter);
    topLayout->addWidget(m_title, 1);
    m_close = new OvPushButton(topBar);
    m_close->setObjectName(QStringLiteral("bt_close"));
    m_close->setFixedSize(46, 32);
    // The picture is drawn for the whole button.
    m_close->setIconSize(QSize(46, 32));
    topLayout->addWidget(m_close);
    column->addWidget(topBar);

    auto *operation = new QWidget(content);
    operation->setObjectName(QStringLiteral("widget_operation"));
    operation->setFixedHeight(156);
    auto *operationLayout = new QHBoxLayout(operation);
    operationLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    operationLayout->setSpacing(18);
    operationLayout->setContentsMargins(28, 22, 28, 22);
    m_zoomIn = new OvFECCButton(operation);
    m_zoomIn->setObjectName(QStringLiteral("btn_zoomIn"));
    m_zoomIn->setFixedSize(36, 36);
    operationLayout->addWidget(m_zoomIn);
    m_bg = new QWidget(operation);
    m_bg->setObjectName(QStringLiteral("widget_bg"));
    m_bg->setFixedSize(kCircleSide, kCircleSide);
    auto *bgLayout = new QVBoxLayout(m_bg);
    bgLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    bgLayout->setContentsMargins(0, 0, 0, 0);
    auto *circle = new QLabel(m_bg);
    circle->setObjectName(QStringLiteral("lb_bg"));
    // The label stretches the picture to its own size, so the picture file need not measure
    // exactly 114 by 114.
    circle->setScaledContents(true);
    bgLayout->addWidget(circle);
    operationLayout->addWidget(m_bg, 0, Qt::AlignCenter);
    m_zoomOut = new OvFECCButton(operation);
    m_zoomOut->setObjectName(QStringLiteral("btn_zoomOut"));
    m_zoomOut->setFixedSize(36, 36);
    operationLayout->addWidget(m_zoomOut);
    column->addWidget(operation);

    auto *noteRow = new QWidget(content);
    noteRow->setObjectName(QStringLiteral("widget_note"));
    auto *noteLayout = new QHBoxLayout(noteRow);
    noteLayout->setObjectName(QStringLiteral("horizontalLayout"));
    noteLayout->setContentsMargins(10, 0, 10, 0);
    auto *indicatorHolder = new QWidget(noteRow);
    indicatorHolder->setObjectName(QStringLiteral("widget"));
    indicatorHolder->setFixedWidth(20);
    auto *indicatorLayout = new QHBoxLayout(indicatorHolder);
    indicatorLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    indicatorLayout->setContentsMargins(0, 8, 0, 0);
    auto *indicator = new OvPushButton(indicatorHolder);
    indicator->setObjectName(QStringLiteral("btnIndicator"));
    indicator->setFixedSize(14, 14);
    // Keeps the indicator out of the Tab order and stops a click on it from taking the focus.
    indicator->setFocusPolicy(Qt::NoFocus);
    indicatorLayout->addWidget(indicator, 0, Qt::AlignTop);
    noteLayout->addWidget(indicatorHolder);
    m_note = new QLabel(noteRow);
    m_note->setObjectName(QStringLiteral("label_note"));
    m_note->setFont(labelFont());
    m_note->setWordWrap(true);
    m_note->setScaledContents(true);
    m_note->setIndent(0);
    noteLayout->addWidget(m_note, 1);
    column->addWidget(noteRow);
    // Last, because it writes into the title, note, close and zoom widgets, all of which must
    // exist by then.
    retranslateUi();
}

// Only sets texts on existing widgets, so it can run again whenever the language changes. A new
// visible text belongs here rather than in buildForm, or it would keep its old language.
void OvFECCDialog::retranslateUi()
{
    setWindowTitle(tr("遥控摄像头"));
    m_title->setText(tr("遥控摄像头"));
    m_note->setText(tr("默认控制当前大窗口中的参会终端摄像头；或者双击视频窗口，全屏后再进行遥控"));
    m_close->setAccessibleName(tr("关闭"));
    m_close->setToolTip(tr("关闭"));
    m_zoomIn->setAccessibleName(tr("放大"));
    m_zoomIn->setToolTip(tr("放大"));
    m_zoomOut->setAccessibleName(tr("缩小"));
    m_zoomOut->setToolTip(tr("缩小"));
}

void OvFECCDialog::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed. The base class gets it
    // afterwards in either case.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    BaseFramelessDialog::changeEvent(event);
}

bool OvFECCDialog::event(QEvent *event)
{
    // The event bus gets the first look at each event; one it handles goes no further, the rest
    // take the normal widget path.
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    return BaseFramelessDialog::event(event);
}

void OvFECCDialog::on_bt_close_clicked()
{
    // Emitted before the close, so directly connected listeners run while the window is still
    // open. Closing then hides the pad, whose hideEvent can still send a stop through this dialog
    // to the address held here.
    emit closeRemoteCamera();
    close();
}

void OvFECCDialog::onFECCOperationOccurred(OvFECCButton::UIFeccOperation op)
{
    if (op == OvFECCButton::UnknownOperation) {
        logMessage("UI", 2, "%s unknown FECC operation", "OvFECCDialog::onFECCOperationOccurred");
        return;
    }
    // The sender is optional and not owned: without one the operation is dropped, and a given one
    // must outlive the dialog.
    if (m_sender)
        m_sender->sendFECCCommand(m_callUri, int(op));
}

// Takes over the new participant's address before it touches the window. Any nonzero capability
// shows the window: 6 shows it without zoom buttons, 16 shows it with them while the pad disables
// its directions. Zero closes it.
void OvFECCDialog::on_sigFeccSetCapability(int capability, int participantId, QString callUri)
{
    mustBeOnGuiThread("OvFECCDialog::on_sigFeccSetCapability");
    // The pad uses the id to notice a change of participant; here the address is enough.
    Q_UNUSED(participantId)
    m_callUri = callUri;
    m_zoomIn->setVisible(capability & kZoomBit);
    m_zoomOut->setVisible(capability & kZoomBit);
    if (capability != 0) {
        show();
        raise();
    } else {
        close();
    }
}
