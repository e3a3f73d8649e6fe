/*
 * Builds a frameless dialog by hand and lets callers pick one of five content pages and a button
 * or progress row at construction. buildForm creates every page, prepareWidgets then hides what
 * the chosen page does not need, and setSubTitle and setMessage write to the labels of that page
 * or do nothing. Each button carries a sign, its place in the order of adding; a click or an
 * expired countdown sends the sign through onButtonClicked to done, so it becomes the dialog's
 * result. Closing stops the countdowns and sets closedResult instead.
 */
#include "ovdialog.h"

#include "imagebutton.h"
#include "ovthemeconfig.h"
#include "svgcheckbox.h"

#include <cloudconfigaccess.h>
#include <logging.h>
#include <quickapplication.h>
#include <uidelay.h>
#include <utils.h>

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTimerEvent>
#include <QVBoxLayout>

// Plain pointers to the widgets buildForm creates. Qt's parent tree owns them, so destroying this
// struct deletes none. The suffixes _p1 to _p5 belong to content page indexes 0 to 4.
struct OvDialogForm
{
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *contentView = nullptr;
    QWidget *titleBar = nullptr;
    QLabel *titleLabel = nullptr;
    ImageButton *closeBtn = nullptr;
    QWidget *lineWidget = nullptr;
    QFrame *line = nullptr;
    QStackedWidget *contentStackedWidget = nullptr;
    QLabel *lb_subTitle_p1 = nullptr;
    QLabel *lb_msg_p1 = nullptr;
    QWidget *operationWidget = nullptr;
    QLabel *lb_subTitle_p2 = nullptr;
    QLineEdit *lineEdit_p2 = nullptr;
    QLabel *lb_msg_p2 = nullptr;
    QLabel *lb_subTitle_p3 = nullptr;
    QLabel *lb_msg1_p3 = nullptr;
    QLabel *lb_msg2_p3 = nullptr;
    QLabel *lb_note_p3 = nullptr;
    QLabel *lb_subTitle_p4 = nullptr;
    SvgCheckBox *cb_camera_p4 = nullptr;
    SvgCheckBox *cb_mute_p4 = nullptr;
    QLabel *lb_msg_p5 = nullptr;
    QStackedWidget *bottomStackedWidget = nullptr;
    QHBoxLayout *bottonLayout = nullptr;
    QSpacerItem *rightSpacer = nullptr;
    QProgressBar *progressBar = nullptr;
};

namespace {
constexpr int unbounded = QWIDGETSIZE_MAX;
// Indexes into bottomStackedWidget; they hold because buildForm adds the button page first.
constexpr int buttonPage = 0;
constexpr int progressPage = 1;

template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QVBoxLayout *pageLayout(QWidget *widget, const char *name, int spacing, const QMargins &margins)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

// A page of the content stack with its one inner widget and that widget's layout.
QVBoxLayout *addContentPage(QStackedWidget *stack, const char *pageName, const char *outerLayout,
                            const char *innerName, const char *innerLayout, int spacing,
                            const QMargins &margins)
{
    auto *page = named<QWidget>(stack, pageName);
    auto *outer = pageLayout(page, outerLayout, 0, QMargins());
    // prepareWidgets shows or hides a page through its first direct child widget, so this must
    // stay the page's only one.
    auto *inner = named<QWidget>(page, innerName);
    outer->addWidget(inner);
    stack->addWidget(page);
    return pageLayout(inner, innerLayout, spacing, margins);
}

QFont pointFont(const QFont &base, int points, bool bold = false)
{
    QFont font = base;
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// "Close (%1)" with 5 becomes "Close (5)". A title without the marker comes back unchanged, as
// QString::arg would only print a warning for it.
QString applyCountdown(const QString &title, quint8 seconds)
{
    return title.contains(QLatin1String("%1")) ? title.arg(seconds) : title;
}

// The qproperty- entries set the box's icon, hoverIcon and checkedIcon properties from the sheet.
// The native indicator gets no image, so only these icons show.
const char *const checkBoxStyle = "QCheckBox{qproperty-icon: url(:/res/unSelected.svg);"
                                  "qproperty-hoverIcon: url(:/res/unSelected_hover.svg);"
                                  "qproperty-checkedIcon: url(:/res/selected.svg);"
                                  "font-size: 14px; font-weight: 400; color: rgba(20, 30, 49, 0.9);}"
                                  "QCheckBox::indicator:unchecked{image: none;}"
                                  "QCheckBox::indicator:checked{image: none;}";
} // namespace

// The order matters: buildForm must fill the form before anything reads it, and the page numbers
// and hideLine must be stored before prepareWidgets uses them.
OvDialog::OvDialog(int contentPage, int bottomPage, QWidget *parent, bool showLine, bool titleBarDragArea)
    : BaseFramelessDialog(parent)
    , form(std::make_unique<OvDialogForm>())
{
    // Lets CheckBoxType travel in queued signal connections.
    qRegisterMetaType<OvDialog::CheckBoxType>();
    styleSheetText = readStyleSheet(QStringLiteral(":/stylesheet/style_base_dialog.qss"));
    buildForm();
    form->closeBtn->setHoverIcon(QStringLiteral(":/res/Bar/ic_btn_close_white.svg"));
    form->closeBtn->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    setWindowFlags(windowFlags() | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    if (titleBarDragArea)
        setTitleBar(form->titleBar);
    // Out-of-range pages are pulled to the nearest one, -1 to 0 and 9 to 4; a bottom page other
    // than 1 means buttons. this-> is needed because the parameters hide the members.
    this->contentPage = qBound(0, contentPage, 4);
    this->bottomPage = bottomPage == progressPage ? progressPage : buttonPage;
    hideLine = !showLine;
    prepareWidgets();
    QFont font = this->font();
    font.setHintingPreference(QFont::PreferDefaultHinting);
    setFontRecursively(this, font);
}

OvDialog::~OvDialog()
{
    const QList<OvDialogButton *> buttons = findChildren<OvDialogButton *>();
    for (OvDialogButton *button : buttons)
        button->deleteLater();
}

void OvDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvDialog"));
    resize(448, 290);
    setMinimumSize(448, 193);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setWindowOpacity(1);
    setSizeGripEnabled(false);
    OvDialogForm &f = *form;
    f.verticalLayout = pageLayout(this, "verticalLayout", 0, QMargins());

    f.contentView = named<QWidget>(this, "contentView");
    f.contentView->setMinimumWidth(420);
    auto *contentLayout = pageLayout(f.contentView, "contentLayout", 0, QMargins());
    f.verticalLayout->addWidget(f.contentView);

    f.titleBar = named<QWidget>(f.contentView, "titleBar");
    f.titleBar->setFixedHeight(32);
    f.titleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *titleBarLayout = new QHBoxLayout(f.titleBar);
    titleBarLayout->setObjectName(QStringLiteral("titleBarLayout"));
    titleBarLayout->setSpacing(0);
    titleBarLayout->setContentsMargins(17, 0, 0, 0);
    titleBarLayout->addSpacerItem(new QSpacerItem(49, 18, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.titleLabel = named<QLabel>(f.titleBar, "titleLabel");
    f.titleLabel->setMinimumWidth(200);
    f.titleLabel->setAlignment(Qt::AlignCenter);
    titleBarLayout->addWidget(f.titleLabel);
    titleBarLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.closeBtn = named<ImageButton>(f.titleBar, "closeBtn");
    f.closeBtn->setFixedSize(46, 32);
    f.closeBtn->setIconSize(QSize(46, 32));
    f.closeBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    titleBarLayout->addWidget(f.closeBtn);
    contentLayout->addWidget(f.titleBar);

    f.lineWidget = named<QWidget>(f.contentView, "lineWidget");
    f.lineWidget->setFixedHeight(18);
    auto *lineLayout = pageLayout(f.lineWidget, "verticalLayout_3", 0, QMargins(0, 4, 0, 0));
    f.line = named<QFrame>(f.lineWidget, "line");
    f.line->setFrameShape(QFrame::HLine);
    f.line->setFrameShadow(QFrame::Sunken);
    lineLayout->addWidget(f.line);
    lineLayout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    contentLayout->addWidget(f.lineWidget);
    contentLayout->addSpacerItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));

    f.contentStackedWidget = named<QStackedWidget>(f.contentView, "contentStackedWidget");
    f.contentStackedWidget->setLineWidth(0);
    QStackedWidget *stack = f.contentStackedWidget;

    // Each page's index is its place in this order, and the switches on contentPage rely on it:
    // contentPage1 is index 0, contentPage5 is index 4.
    QVBoxLayout *p1 = addContentPage(stack, "contentPage1", "msgLayout", "widget", "verticalLayout_7", 10,
                                     QMargins(32, 0, 32, 0));
    stack->widget(0)->setMinimumWidth(420);
    QWidget *inner = stack->widget(0)->findChild<QWidget *>(QStringLiteral("widget"));
    f.lb_subTitle_p1 = named<QLabel>(inner, "lb_subTitle_p1");
    // 384 is the dialog's width of 448 less the 32 px margins on both sides.
    f.lb_subTitle_p1->setFixedSize(384, 26);
    QFont subTitleFont(QStringLiteral("Microsoft YaHei UI"));
    subTitleFont.setPointSize(14);
    subTitleFont.setBold(true);
    f.lb_subTitle_p1->setFont(subTitleFont);
    f.lb_subTitle_p1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    f.lb_msg_p1 = named<QLabel>(inner, "lb_msg_p1");
    f.lb_msg_p1->setMinimumWidth(384);
    f.lb_msg_p1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    f.lb_msg_p1->setWordWrap(false);
    f.operationWidget = named<QWidget>(inner, "operationWidget");
    p1->addWidget(f.lb_subTitle_p1);
    p1->addWidget(f.lb_msg_p1);
    p1->addWidget(f.operationWidget);
    p1->addSpacerItem(new QSpacerItem(20, 28, QSizePolicy::Minimum, QSizePolicy::Fixed));

    QVBoxLayout *p2 = addContentPage(stack, "contentPage2", "verticalLayout_2", "widget_2",
                                     "verticalLayout_8", 4, QMargins(20, 0, 20, 0));
    inner = stack->widget(1)->findChild<QWidget *>(QStringLiteral("widget_2"));
    f.lb_subTitle_p2 = named<QLabel>(inner, "lb_subTitle_p2");
    // 380 plus the two 20 px margins makes the 420 px minimum width of contentView.
    f.lb_subTitle_p2->setFixedWidth(380);
    f.lineEdit_p2 = named<QLineEdit>(inner, "lineEdit_p2");
    f.lineEdit_p2->setFixedSize(380, 32);
    f.lb_msg_p2 = named<QLabel>(inner, "lb_msg_p2");
    f.lb_msg_p2->setFixedWidth(380);
    p2->addWidget(f.lb_subTitle_p2);
    p2->addWidget(f.lineEdit_p2);
    p2->addWidget(f.lb_msg_p2);
    p2->addSpacerItem(new QSpacerItem(20, 28, QSizePolicy::Minimum, QSizePolicy::Fixed));

    QVBoxLayout *p3 = addContentPage(stack, "contentPage3", "verticalLayout_4", "widget_3",
                                     "verticalLayout_9", 0, QMargins(20, 0, 20, 0));
    inner = stack->widget(2)->findChild<QWidget *>(QStringLiteral("widget_3"));
    f.lb_subTitle_p3 = named<QLabel>(inner, "lb_subTitle_p3");
    f.lb_subTitle_p3->setFixedHeight(20);
    f.lb_subTitle_p3->setFont(pointFont(font(), 14));
    f.lb_msg1_p3 = named<QLabel>(inner, "lb_msg1_p3");
    f.lb_msg2_p3 = named<QLabel>(inner, "lb_msg2_p3");
    f.lb_note_p3 = named<QLabel>(inner, "lb_note_p3");
    for (QLabel *label : {f.lb_msg1_p3, f.lb_msg2_p3, f.lb_note_p3}) {
        label->setMaximumHeight(18);
        label->setFont(pointFont(font(), 12));
    }
    p3->addWidget(f.lb_subTitle_p3);
    p3->addSpacing(12);
    p3->addWidget(f.lb_msg1_p3);
    p3->addSpacing(4);
    p3->addWidget(f.lb_msg2_p3);
    p3->addSpacing(12);
    p3->addWidget(f.lb_note_p3);
    p3->addSpacing(32);

    QVBoxLayout *p4 = addContentPage(stack, "contentPage4", "verticalLayout_6", "widget_4",
                                     "verticalLayout_10", 16, QMargins(40, 0, 20, 32));
    stack->widget(3)->setMinimumWidth(420);
    inner = stack->widget(3)->findChild<QWidget *>(QStringLiteral("widget_4"));
    f.lb_subTitle_p4 = named<QLabel>(inner, "lb_subTitle_p4");
    f.lb_subTitle_p4->setMaximumSize(380, 20);
    f.lb_subTitle_p4->setFont(pointFont(font(), 18));
    auto *checkRow = named<QWidget>(inner, "widget_p4");
    checkRow->setMaximumHeight(22);
    auto *checkLayout = new QHBoxLayout(checkRow);
    checkLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    checkLayout->setSpacing(16);
    checkLayout->setContentsMargins(0, 0, 0, 0);
    f.cb_camera_p4 = named<SvgCheckBox>(checkRow, "cb_camera_p4");
    f.cb_mute_p4 = named<SvgCheckBox>(checkRow, "cb_mute_p4");
    checkLayout->addWidget(f.cb_camera_p4);
    checkLayout->addWidget(f.cb_mute_p4);
    checkLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    p4->addWidget(f.lb_subTitle_p4);
    p4->addWidget(checkRow);

    QVBoxLayout *p5 = addContentPage(stack, "contentPage5", "verticalLayout_12", "widget_5",
                                     "verticalLayout_11", 0, QMargins(40, 0, 40, 0));
    inner = stack->widget(4)->findChild<QWidget *>(QStringLiteral("widget_5"));
    f.lb_msg_p5 = named<QLabel>(inner, "lb_msg_p5");
    p5->addWidget(f.lb_msg_p5);
    p5->addSpacerItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    contentLayout->addWidget(stack);

    f.bottomStackedWidget = named<QStackedWidget>(f.contentView, "bottomStackedWidget");
    f.bottomStackedWidget->setMinimumHeight(40);
    f.bottomStackedWidget->setMaximumHeight(56);
    auto *bottomPage1 = named<QWidget>(f.bottomStackedWidget, "bottomPage1");
    bottomPage1->setMinimumHeight(32);
    bottomPage1->setMaximumHeight(56);
    auto *rowHolder = new QHBoxLayout(bottomPage1);
    rowHolder->setObjectName(QStringLiteral("horizontalLayout"));
    rowHolder->setSpacing(0);
    rowHolder->setContentsMargins(0, 0, 0, 22);
    f.bottonLayout = new QHBoxLayout;
    f.bottonLayout->setObjectName(QStringLiteral("bottonLayout"));
    f.bottonLayout->setSpacing(12);
    f.bottonLayout->setContentsMargins(32, -1, 32, 0);
    // The expanding spacer pushes everything after it to the right, while addCheckBox inserts at
    // index 0, left of it.
    f.bottonLayout->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    f.bottonLayout->addSpacerItem(new QSpacerItem(5, 32, QSizePolicy::Fixed, QSizePolicy::Minimum));
    f.rightSpacer = new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    f.bottonLayout->addSpacerItem(f.rightSpacer);
    rowHolder->addLayout(f.bottonLayout);
    f.bottomStackedWidget->addWidget(bottomPage1);
    auto *bottomPage2 = named<QWidget>(f.bottomStackedWidget, "bottomPage2");
    bottomPage2->setMinimumHeight(32);
    bottomPage2->setMaximumHeight(46);
    auto *progressLayout = pageLayout(bottomPage2, "verticalLayout_5", 0, QMargins(20, 0, 20, 40));
    f.progressBar = named<QProgressBar>(bottomPage2, "progressBar");
    f.progressBar->setMaximumHeight(6);
    f.progressBar->setValue(0);
    f.progressBar->setTextVisible(false);
    progressLayout->addWidget(f.progressBar);
    progressLayout->addSpacerItem(new QSpacerItem(20, 7, QSizePolicy::Minimum, QSizePolicy::Expanding));
    f.bottomStackedWidget->addWidget(bottomPage2);
    contentLayout->addWidget(f.bottomStackedWidget);

    stack->raise();
    f.titleBar->raise();
    f.lineWidget->raise();
    f.bottomStackedWidget->raise();
    stack->setCurrentIndex(0);
    retranslateForm();
}

void OvDialog::retranslateForm()
{
    // The application name from the cloud configuration names the dialog; the built-in one stands in
    // until the configuration is known.
    const QString appName = localizedAppName();
    setWindowTitle(appName.isEmpty() ? tr("青禾云会") : appName);
    OvDialogForm &f = *form;
    f.titleLabel->setText(tr("TextLabel"));
    f.lb_subTitle_p1->setText(tr("这是一个大标题"));
    f.lb_subTitle_p2->setText(tr("这是一个大标题"));
    f.lb_subTitle_p4->setText(tr("这是一个大标题"));
    f.lb_msg_p1->setText(tr("这是说明文字-可以换行-也可以单独显示"));
    f.lb_msg_p2->setText(tr("这是说明文字-可以换行-也可以单独显示"));
    f.lb_subTitle_p3->setText(tr("您有一场会议正在进行"));
    f.lb_msg1_p3->setText(tr("会议号："));
    f.lb_msg2_p3->setText(tr("会议主题："));
    f.lb_note_p3->setText(tr("结束会议，进入新会议？"));
    f.cb_camera_p4->setText(tr("入会时关闭摄像头"));
    f.cb_mute_p4->setText(tr("入会时静音"));
    f.lb_msg_p5->setText(tr("TextLabel"));
    f.closeBtn->setWhatsThis(QStringLiteral("win_buttons"));
    f.closeBtn->setText(QString());
    f.closeBtn->setToolTip(tr("关闭"));
    f.closeBtn->setAccessibleName(tr("关闭"));
}

// Shapes the finished form for the chosen pages and connects its signals. Calling it a second time
// would double the connections and so the emitted signals.
void OvDialog::prepareWidgets()
{
    OvDialogForm &f = *form;
    f.operationWidget->hide();
    // Buttons are appended after the stretch and the 5 px gap, so they sit at the right end.
    f.bottonLayout->removeItem(f.rightSpacer);
    // removeItem gives the spacer back to the caller, so it is deleted here.
    delete f.rightSpacer;
    f.rightSpacer = nullptr;
    f.lineWidget->setVisible(!hideLine);
    f.titleLabel->hide();
    f.closeBtn->show();
    QStackedWidget *stack = f.contentStackedWidget;
    stack->setCurrentIndex(contentPage);
    // A QStackedWidget's size hint covers all its pages, not just the current one. Hiding the
    // inner widgets of the others takes them out of their layouts, so a tall unused page does not
    // stretch the dialog.
    for (int i = 0; i < stack->count(); ++i) {
        if (auto *first = stack->widget(i)->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            first->setVisible(i == contentPage);
    }
    switch (contentPage) {
    case 0:
        f.lb_subTitle_p1->hide();
        f.lb_msg_p1->hide();
        break;
    case 1:
        f.lineEdit_p2->show();
        break;
    case 3:
        f.lb_subTitle_p4->hide();
        break;
    case 4:
        f.closeBtn->hide();
        break;
    default:
        break;
    }
    f.bottomStackedWidget->setCurrentIndex(bottomPage);
    f.bottomStackedWidget->setFixedHeight(bottomPage == progressPage ? 46 : 56);
    f.bottomStackedWidget->adjustSize();
    connect(f.closeBtn, &QPushButton::clicked, this, &OvDialog::clostBtnAction);
    connect(f.cb_camera_p4, &QCheckBox::stateChanged, this, &OvDialog::onCheckBoxStateChanged);
    connect(f.cb_mute_p4, &QCheckBox::stateChanged, this, &OvDialog::onCheckBoxStateChanged);
}

// An empty title hides the label and the line strip. With a title the strip returns even when
// hideLine is set; then just the line itself is hidden and the 18 px of space stay.
void OvDialog::setTitle(const QString &text)
{
    form->titleLabel->setText(text);
    form->titleLabel->setVisible(!text.isEmpty());
    form->lineWidget->setVisible(!text.isEmpty());
    if (hideLine)
        form->line->hide();
}

// On page index 2 the text replaces the first message line and the heading stays as it is. Page
// indexes 1 and 4 ignore the call.
void OvDialog::setSubTitle(const QString &text)
{
    switch (contentPage) {
    case 0:
        form->lb_subTitle_p1->setText(text);
        form->lb_subTitle_p1->setVisible(!text.isEmpty());
        break;
    case 2:
        form->lb_msg1_p3->setText(text);
        break;
    case 3:
        form->lb_subTitle_p4->setText(text);
        form->lb_subTitle_p4->setVisible(!text.isEmpty());
        break;
    default:
        break;
    }
}

// Page index 0 hides its label for an empty text and is the one page where openExternalLinks
// counts. Index 2 takes the text as its second line; indexes 1 and 3 ignore it.
void OvDialog::setMessage(const QString &text, bool openExternalLinks)
{
    switch (contentPage) {
    case 0:
        form->lb_msg_p1->setOpenExternalLinks(openExternalLinks);
        // Must come before applyMessage, which reads the label's hidden state to skip an empty
        // text.
        form->lb_msg_p1->setVisible(!text.isEmpty());
        if (deferredWrap)
            applyMessage(text);
        else
            placeMessage(text);
        break;
    case 2:
        form->lb_msg2_p3->setText(text);
        break;
    case 4:
        form->lb_msg_p5->setText(text);
        break;
    default:
        break;
    }
}

// Keeps the text until the dialog is visible, because the dialog's style sheet is set in showEvent
// and may change the font that the wrapping has to measure. setMessage comes here only after
// setWrapMessage(true).
void OvDialog::applyMessage(const QString &text)
{
    QLabel *label = form->lb_msg_p1;
    if (text.isEmpty() && label->isHidden())
        return;
    if (!isVisible()) {
        pendingMessage = text;
        return;
    }
    placeMessage(text);
    // text can be pendingMessage itself, as showEvent passes it by reference, so it is cleared
    // only once it has been placed.
    pendingMessage.clear();
}

// Plain text gets its breaks from wrapTextForWidget, and the label's own wrapping stays off so
// that lines are not broken twice.
void OvDialog::placeMessage(const QString &text)
{
    QLabel *label = form->lb_msg_p1;
    // Breaks put into rich text read as spaces and its markup has no width: the label wraps it itself.
    const bool rich = Qt::mightBeRichText(text);
    label->setWordWrap(rich);
    label->setText(rich ? text : wrapTextForWidget(label, text, false));
}

// Counts from the next setMessage on, so it has to be called before the text is set.
void OvDialog::setWrapMessage(bool on)
{
    deferredWrap = on;
}

// Signs run 0, 1, 2 in the order of adding and become the result of done. On a progress page
// nothing is added and the count stays. A countdown of 0 means none, and a fixedWidth of 0 keeps
// the button's minimum of 104 x 36 and lets it grow.
void OvDialog::addButton(const QString &text, int styleKind, quint8 countdown, int fixedWidth)
{
    if (bottomPage == progressPage)
        return;
    // The layout later moves the button under the button page; it remains a descendant of the
    // dialog, so findChildren in stopCountdowns still reaches it.
    auto *button = new OvDialogButton(styleKind, this);
    if (fixedWidth != 0)
        button->setFixedWidth(fixedWidth);
    button->setSign(buttonCount);
    connect(button, &OvDialogButton::sigClicked, this, &OvDialog::onButtonClicked);
    button->setTitle(text);
    if (countdown > 0)
        button->startCountdown(countdown);
    form->bottonLayout->addWidget(button);
    button->show();
    ++buttonCount;
}

// Reached by a click and by a countdown that runs out, with no difference between them. Listeners
// hear of the answer before done runs, so a slot must not delete the dialog at once; deleteLater
// fits.
void OvDialog::onButtonClicked(int sign)
{
    QuickApplication::publishEvent(QByteArrayLiteral("sigOvDialogClickedButton"), 0, sign);
    emit clickedButton(sign);
    done(sign);
}

void OvDialog::done(int result)
{
    // An answer ends every countdown, so none answers a second time.
    stopCountdowns();
    BaseFramelessDialog::done(result);
}

void OvDialog::stopCountdowns()
{
    const QList<OvDialogButton *> buttons = findChildren<OvDialogButton *>();
    for (OvDialogButton *button : buttons)
        button->stopCountdown();
}

// close runs closeEvent first, so sigCloseAction arrives after the countdowns have stopped. The
// signal belongs to this button: closeEvent itself does not send it.
void OvDialog::clostBtnAction()
{
    close();
    emit sigCloseAction();
}

// CheckBox4 goes into the row under the message on page index 0. Every other type goes to the left
// end of the button row, before the stretch, and the latest added stands leftmost.
void OvDialog::addCheckBox(const QString &text, int type)
{
    auto *box = new SvgCheckBox(this);
    // onCheckBoxStateChanged recovers the type from this name, so both must build it the same way.
    box->setObjectName(QStringLiteral("cb_%1").arg(type));
    connect(box, &QCheckBox::stateChanged, this, &OvDialog::onCheckBoxStateChanged);
    box->setText(text);
    box->setStyleSheet(QLatin1String(checkBoxStyle));
    if (type == CheckBox4) {
        box->setIconSize(QSize(16, 16));
        QWidget *operation = form->operationWidget;
        if (!operation->layout()) {
            auto *layout = new QHBoxLayout(operation);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        operation->layout()->addWidget(box);
        operation->show();
    } else {
        form->operationWidget->hide();
        form->bottonLayout->insertWidget(0, box);
    }
}

// sender() names the box, so this works only when a signal calls it. cb_mute_p4 means
// MuteCheckBox, cb_ plus a number one of the three added types, and any other name, cb_camera_p4
// included, CameraCheckBox. A partly checked box counts as checked.
void OvDialog::onCheckBoxStateChanged(int state)
{
    const QString name = sender() ? sender()->objectName() : QString();
    CheckBoxType type = CameraCheckBox;
    if (name == QLatin1String("cb_mute_p4")) {
        type = MuteCheckBox;
    } else {
        for (int candidate : {CheckBox2, CheckBox3, CheckBox4}) {
            if (name == QStringLiteral("cb_%1").arg(candidate))
                type = CheckBoxType(candidate);
        }
    }
    emit sigCheckBoxChange(type, state != Qt::Unchecked);
}

// Handles just the two boxes of page index 3. A real change fires stateChanged and thus
// sigCheckBoxChange, as if the user had clicked; setting the present value sends nothing.
void OvDialog::setCheckBoxChecked(int type, bool checked)
{
    if (type == CameraCheckBox)
        form->cb_camera_p4->setChecked(checked);
    else if (type == MuteCheckBox)
        form->cb_mute_p4->setChecked(checked);
}

void OvDialog::hideCloseButton()
{
    form->closeBtn->hide();
}

void OvDialog::showCenter(QWidget *target, bool modal)
{
    logMessage("UI", 2, "%s enter", "OvDialog::showCenter");
    raise();
    // Comes before moveToCenter so that the adjusted size is centred. With modal, exec below
    // blocks in its own event loop and the end line is logged after the dialog has finished.
    adjustSize();
    moveToCenter(target);
    if (modal)
        exec();
    else
        show();
    logMessage("UI", 2, "%s end", "OvDialog::showCenter");
}

// dispatchEvent gets each event first. When it returns true the event ends here and handlers such
// as closeEvent or showEvent do not run.
bool OvDialog::event(QEvent *event)
{
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    return BaseFramelessDialog::event(event);
}

void OvDialog::resizeEvent(QResizeEvent *event)
{
    BaseFramelessDialog::resizeEvent(event);
    form->titleLabel->setFixedHeight(form->titleBar->height());
}

void OvDialog::closeEvent(QCloseEvent *event)
{
    stopCountdowns();
    // Closing is no answer: it must not read as the first button's sign.
    setResult(closedResult);
    BaseFramelessDialog::closeEvent(event);
}

void OvDialog::showEvent(QShowEvent *event)
{
    // A style sheet set by the caller before the first show wins, and a later show does not set it
    // again.
    if (styleSheet().isEmpty())
        setStyleSheet(styleSheetText);
    BaseFramelessDialog::showEvent(event);
    // setMessage stores this page's text unwrapped; the breaks go in here, once the style sheet is
    // set.
    if (contentPage == 4)
        form->lb_msg_p5->setText(wrapTextForWidget(form->lb_msg_p5, form->lb_msg_p5->text(), false));
    // The widget already counts as visible inside showEvent, so applyMessage places the text
    // instead of storing it again.
    if (deferredWrap && !pendingMessage.isEmpty())
        applyMessage(pendingMessage);
}

void OvDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
    BaseFramelessDialog::changeEvent(event);
}

// A kind without a style sheet leaves the button to the dialog's sheet. The lambda reads m_sign at
// the click, so setSign may follow construction.
OvDialogButton::OvDialogButton(int styleKind, QWidget *parent)
    : QPushButton(parent)
    , m_styleKind(styleKind)
{
    const QString sheet = styleSheetForKind(styleKind);
    if (!sheet.isEmpty())
        setStyleSheet(sheet);
    resize(104, 36);
    setMinimumSize(104, 36);
    connect(this, &QPushButton::clicked, this, [this] { emit sigClicked(m_sign); });
}

// Kind 0 is an outline that turns to the first colour on hover and the second when pressed; kind 1
// is filled with the first, second and third colour for normal, hover and pressed. Kind 2 has
// fixed reds and ignores the theme. arg replaces each occurrence of a marker, so %1 may stand
// twice.
QString OvDialogButton::styleSheetForKind(int styleKind)
{
    const OvThemeConfig *theme = OvThemeConfig::instance();
    const QString b1 = theme->colorName(QStringLiteral("B1"));
    const QString b2 = theme->colorName(QStringLiteral("B2"));
    const QString b3 = theme->colorName(QStringLiteral("B3"));
    switch (styleKind) {
    case 0:
        return QStringLiteral("QPushButton{background:white;border:1px solid rgba(20, 30, 49, 0.2);"
                              "border-radius:4px;font-size:14px;color:rgba(20, 30, 49, 1);"
                              "padding-left:9px;padding-right:9px;}"
                              "QPushButton:hover{border:1px solid %1;color:%1;}"
                              "QPushButton:pressed{border:1px solid %2;color:%2;}")
            .arg(b1, b2);
    case 1:
        return QStringLiteral("QPushButton{border-radius:4px;background-color:%1;color:white;"
                              "font-family:\"Microsoft YaHei\";font-size:14px;font-weight:400;"
                              "padding-left:9px;padding-right:9px;}"
                              "QPushButton:hover{background-color:%2;}"
                              "QPushButton:pressed{background-color:%3;}")
            .arg(b1, b2, b3);
    case 2:
        return QStringLiteral(
            "QPushButton{border-radius:4px;background-color:rgba(255, 82, 82, 1);"
            "color:white;font-size:14px;font-weight:400;padding-left:9px;padding-right:9px;}"
            "QPushButton:hover{background-color:rgba(242, 78, 78, 1);}"
            "QPushButton:pressed{background-color:rgba(229, 74, 74, 1);}");
    default:
        return QString();
    }
}

void OvDialogButton::setTitle(const QString &text)
{
    m_title = text;
    showTitle();
}

void OvDialogButton::showTitle()
{
    setText(m_timerId >= 0 ? applyCountdown(m_title, m_countdown) : m_title);
}

// Ends an earlier countdown first, so one button has at most one timer. The timer must start
// before showTitle, which puts the number in only while one is running.
void OvDialogButton::startCountdown(quint8 seconds)
{
    stopCountdown();
    m_countdown = seconds;
    constexpr int countdownStepMs = 1000; // the title counts whole seconds
    m_timerId = startTimer(uiDelayMs(countdownStepMs), Qt::CoarseTimer);
    showTitle();
}

void OvDialogButton::stopCountdown()
{
    if (m_timerId < 0)
        return;
    killTimer(m_timerId);
    m_timerId = -1;
}

// Other ids belong to QPushButton's base, which uses timers for auto-repeat and animated clicks,
// so they are passed on.
void OvDialogButton::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timerId)
        updateCountdownTitle();
    else
        QPushButton::timerEvent(event);
}

// With 3 seconds the title shows 3, then 2 and 1 after the first two ticks; the third reaches 0
// and answers with the button's sign. It emits sigClicked directly, so the clicked signal is not
// sent.
void OvDialogButton::updateCountdownTitle()
{
    if (m_countdown > 0)
        --m_countdown;
    if (m_countdown > 0) {
        showTitle();
        return;
    }
    // Stopped before the signal, because the answer closes the dialog and may destroy this button.
    stopCountdown();
    emit sigClicked(m_sign);
}
