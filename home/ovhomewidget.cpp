/*
 * Builds the frameless home window and turns what the user does in it into signals for its owner.
 * The constructor has the form create the widget tree, then init connects the buttons, the avatar
 * and the event bus, so setupUi has to run first. Navigation clicks change no page here: the owner
 * hears onclicktype and answers with setCurrentPage and setNavigationChecked. The warning is kept
 * as a flag and a text, from which applyWarning derives the look of the title strip after a
 * change, a resize or a show. The dimming cover lies outside the layouts and is sized by hand.
 */
#include "ovhomewidget.h"

#include "homeresources.h"
#include "ovhomeappcontrol.h"
#include "ovhomeavaterwidget.h"

#include <appnametitle.h>
#include <edition.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovawakeevent.h>
#include <ovcloudconfigpresenter.h>
#include <ovdialog.h>
#include <oveventbus.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>
#include <qtsingleapplication.h>
#include <windowutils.h>

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <iterator>

namespace {
// The number init subscribes to on the event bus and eventFilter compares with; both must use the
// same one or the awake event goes unnoticed.
constexpr int awakeEventType = 1002;

// The title strip and the cap over the navigation bar are separate widgets that look like one
// band, so each state has a pair of sheets, and applyWarning switches both together.
const QString warningTitleStyle =
    QStringLiteral("#title{background-color: #FFEAEA; border-top-right-radius: 5px;}");
const QString warningCapStyle = QStringLiteral("background-color: #FFEAEA; border-top-left-radius: 5px;");
const QString plainTitleStyle =
    QStringLiteral("#title{ background-color: #ffffff; border-top-right-radius: 5px; }");
const QString plainCapStyle = QStringLiteral("background-color: #EDEEF1; border-top-left-radius: 5px;");

// Qt matches a style sheet's property selectors when a widget is polished, so a changed dynamic
// property such as "restore" shows only after this unpolish and polish.
void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

// The 56-pixel side fits the bar: 72 wide less the 7-pixel margins on both sides leaves 58. Page
// buttons pass Qt::TabFocus, so a click does not move the focus to them; Qt::StrongFocus allows
// both.
ImageButton *makeNavigationButton(QWidget *parent, const char *name, Qt::FocusPolicy focus)
{
    auto *button = new ImageButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(56, 56);
    button->setUseSvg(true);
    button->setIconSize(QSize(24, 24));
    button->setCheckable(true);
    button->setFocusPolicy(focus);
    return button;
}

// The height of 32 fills the title strip's fixed height. Qt::ClickFocus keeps these buttons out of
// the tab order.
OvPushButton *makeWindowButton(QWidget *parent, const char *name, const QSize &iconSize)
{
    auto *button = new OvPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(46, 32);
    button->setIconSize(iconSize);
    button->setCheckable(false);
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}
} // namespace

// The widgets of the home window by their object names, which its style sheet selects.
struct OvHomeWidgetForm
{
    // The pointers have no value until setupUi assigns them. The widgets belong to their Qt
    // parents, so deleting this struct destroys none of them.
    QWidget *trueWidget;
    QWidget *navigationBar;
    QWidget *widget_title_part;
    OvHomeAvaterWidget *widget_head;
    ImageButton *ckbt_conf;
    ImageButton *ckbt_adress;
    ImageButton *ckbt_folder;
    ImageButton *ckbt_notice;
    ImageButton *ckbt_set;
    QWidget *mainWidget;
    QWidget *title;
    QPushButton *button_icon;
    QLabel *label_warning;
    OvPushButton *bt_minimize;
    OvPushButton *bt_max;
    OvPushButton *bt_close;
    QStackedWidget *centerWidget;

    void setupUi(QWidget *home);
    void retranslateUi();
};

void OvHomeWidgetForm::setupUi(QWidget *home)
{
    if (home->objectName().isEmpty())
        home->setObjectName(QStringLiteral("OvHomeWidget"));
    home->resize(1024, 640);
    auto *outer = new QVBoxLayout(home);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    trueWidget = new QWidget(home);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    // With no margins around it, this minimum also keeps the layout from letting the window shrink
    // below 1024 by 640.
    trueWidget->setMinimumSize(1024, 640);
    outer->addWidget(trueWidget);
    auto *horizontalLayout_2 = new QHBoxLayout(trueWidget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);

    navigationBar = new QWidget(trueWidget);
    navigationBar->setObjectName(QStringLiteral("navigationBar"));
    navigationBar->setFixedWidth(72);
    navigationBar->setAttribute(Qt::WA_StyledBackground);
    auto *verticalLayout = new QVBoxLayout(navigationBar);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    // The cap beside the title strip takes the strip's colours.
    widget_title_part = new QWidget(navigationBar);
    widget_title_part->setObjectName(QStringLiteral("widget_title_part"));
    // Must equal the height of the title strip, or the band across the top of the window breaks at
    // the edge of the navigation bar.
    widget_title_part->setFixedHeight(32);
    widget_title_part->setAttribute(Qt::WA_StyledBackground);
    verticalLayout->addWidget(widget_title_part);
    auto *verticalLayout_3 = new QVBoxLayout;
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(9);
    verticalLayout_3->setContentsMargins(7, 10, 7, 32);
    verticalLayout->addLayout(verticalLayout_3);

    auto *horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    widget_head = new OvHomeAvaterWidget(navigationBar);
    widget_head->setObjectName(QStringLiteral("widget_head"));
    widget_head->setFocusPolicy(Qt::TabFocus);
    horizontalLayout_3->addWidget(widget_head, 0, Qt::AlignHCenter);
    verticalLayout_3->addLayout(horizontalLayout_3);
    verticalLayout_3->addSpacerItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Fixed));

    ckbt_conf = makeNavigationButton(navigationBar, "ckbt_conf", Qt::TabFocus);
    // Checked before init puts it in the exclusive group, so one page button is lit from the
    // start.
    ckbt_conf->setChecked(true);
    ckbt_adress = makeNavigationButton(navigationBar, "ckbt_adress", Qt::TabFocus);
    ckbt_folder = makeNavigationButton(navigationBar, "ckbt_folder", Qt::TabFocus);
    verticalLayout_3->addWidget(ckbt_conf);
    verticalLayout_3->addWidget(ckbt_adress);
    verticalLayout_3->addWidget(ckbt_folder);
    // The expanding spacer takes the spare height and so pushes the notice and settings buttons to
    // the bottom of the bar.
    verticalLayout_3->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *verticalLayout_5 = new QVBoxLayout;
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout_5->setSpacing(0);
    ckbt_notice = makeNavigationButton(navigationBar, "ckbt_notice", Qt::StrongFocus);
    ckbt_set = makeNavigationButton(navigationBar, "ckbt_set", Qt::StrongFocus);
    verticalLayout_5->addWidget(ckbt_notice);
    verticalLayout_5->addWidget(ckbt_set);
    verticalLayout_3->addLayout(verticalLayout_5);
    horizontalLayout_2->addWidget(navigationBar);

    mainWidget = new QWidget(trueWidget);
    mainWidget->setObjectName(QStringLiteral("mainWidget"));
    mainWidget->setAttribute(Qt::WA_StyledBackground);
    auto *verticalLayout_2 = new QVBoxLayout(mainWidget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    title = new QWidget(mainWidget);
    title->setObjectName(QStringLiteral("title"));
    title->setFixedHeight(32);
    title->setMinimumWidth(46);
    title->setAttribute(Qt::WA_StyledBackground);
    auto *horizontalLayout = new QHBoxLayout(title);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(7);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    button_icon = new QPushButton(title);
    button_icon->setObjectName(QStringLiteral("button_icon"));
    button_icon->setIcon(QIcon(QString::fromLatin1(HomeResources::warningIcon)));
    button_icon->setFlat(true);
    label_warning = new QLabel(title);
    label_warning->setObjectName(QStringLiteral("label_warning"));
    // The text comes from the caller of setWarning; as plain text, markup in it is shown as
    // written and not interpreted.
    label_warning->setTextFormat(Qt::PlainText);
    bt_minimize = makeWindowButton(title, "bt_minimize", QSize(46, 20));
    bt_max = makeWindowButton(title, "bt_max", QSize(46, 32));
    bt_close = makeWindowButton(title, "bt_close", QSize(46, 32));
    horizontalLayout->addSpacerItem(new QSpacerItem(854, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout->addWidget(button_icon);
    horizontalLayout->addWidget(label_warning);
    horizontalLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout->addWidget(bt_minimize);
    horizontalLayout->addWidget(bt_max);
    horizontalLayout->addWidget(bt_close);
    // One factor for each layout item in the order added above: spacer, icon, text, spacer,
    // minimize, maximize, close. Index 0 is the left spacer with 2 and index 3 the right one with
    // 1. Adding or moving an item means changing this table and the loop's bound as well.
    const int stretches[] = {2, 0, 1, 1, 1, 1, 0};
    for (int i = 0; i < 7; ++i)
        horizontalLayout->setStretch(i, stretches[i]);
    verticalLayout_2->addWidget(title);

    centerWidget = new QStackedWidget(mainWidget);
    centerWidget->setObjectName(QStringLiteral("centerWidget"));
    verticalLayout_2->addWidget(centerWidget);
    horizontalLayout_2->addWidget(mainWidget);

    // Has to come last, because it writes to buttons created above.
    retranslateUi();
}

// Runs at the end of setupUi and again from changeEvent when the language changes, so a text set
// here follows the language while one set elsewhere in the form does not.
void OvHomeWidgetForm::retranslateUi()
{
    // The buttons draw their texts in labels of their own; screen readers get them as names, and the two
    // icon-only buttons names of their own.
    const std::pair<ImageButton *, QString> pages[] = {{ckbt_conf, OvHomeWidget::tr("会议")},
                                                       {ckbt_adress, OvHomeWidget::tr("通讯录")},
                                                       {ckbt_folder, OvHomeWidget::tr("文件夹")}};
    for (const auto &page : pages) {
        page.first->setText(page.second);
        page.first->setAccessibleName(page.second);
    }
    ckbt_notice->setAccessibleName(OvHomeWidget::tr("消息中心"));
    ckbt_set->setAccessibleName(OvHomeWidget::tr("设置"));
}

// The order matters: the form fills its pointers, then the title bar and the properties use them,
// and init connects them last.
OvHomeWidget::OvHomeWidget(QWidget *parent)
    : BaseFramelessWidget(parent)
    , m_form(new OvHomeWidgetForm)
{
    // Registration lets the enum travel through queued connections of onclicktype.
    qRegisterMetaType<OvHomeWidget_ClickType>("OvHomeWidget_ClickType");
    m_form->setupUi(this);
    setTitleBar(m_form->title, true);
    setFramelessAttribute(OvFL::DisableEffectTitleBar, true);
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(HomeResources::homeStyleSheet))));
    // Asked once, here. The answer is kept as a dynamic property on the close button and the
    // navigation bar, where style sheet selectors can match it.
    const bool composed = testFramelessAttribute(OvFL::Effect);
    m_form->bt_close->setProperty("compose", composed);
    m_form->navigationBar->setProperty("compose", composed);
    AppNameTitle::follow(this);
    init();
}

// The bus is left first, so that it holds no subscription of a half-destroyed window. The form is
// no QObject and has to be deleted by hand; its widgets go later, with the QWidget base.
OvHomeWidget::~OvHomeWidget()
{
    logMessage("UI", 2, "line: %d, func: %s", __LINE__, "OvHomeWidget::~OvHomeWidget");
    OvEventBus::instance()->unsubscribe(this);
    delete m_form;
    logMessage("UI", 3, "%s Exit", "OvHomeWidget::~OvHomeWidget");
}

void OvHomeWidget::init()
{
    // The group holds just the three page buttons. Notice and settings stay outside it, so they
    // can be lit beside the current page's button.
    m_pageButtons = new QButtonGroup(m_form->navigationBar);
    m_pageButtons->setExclusive(true);
    m_pageButtons->addButton(m_form->ckbt_conf);
    m_pageButtons->addButton(m_form->ckbt_adress);
    m_pageButtons->addButton(m_form->ckbt_folder);
    m_form->button_icon->hide();
    m_form->label_warning->hide();
    m_form->ckbt_notice->unlockCheckedIcon();
    setNoticeHasMessage(false);
    setSettingHasMessage(false);

    // The window filters its own events: eventFilter picks the awake event out of them and turns
    // it into a signal.
    installEventFilter(this);
    OvEventBus::instance()->subscribe(this, {awakeEventType});

    // Remote inspection of pages that carry the session key stays a developer's explicit choice.
    if (qEnvironmentVariableIntValue("TAMARO_WEB_REMOTE_DEBUGGING") == 1)
        enableWebViewDebugging();

    centerWidget(this);
    // The starting value for the maximize button's look; from here on changeEvent keeps the
    // property equal to the window's state.
    m_form->bt_max->setProperty("restore", false);
    repolish(m_form->bt_max);

    // The result of close() is not looked at: the window is asked to close first, and the
    // application is told to quit either way.
    connect(m_form->bt_close, &QPushButton::clicked, this, [this] {
        close();
        OvHomeAppControl::instance()->quit();
    });
    connect(m_form->bt_minimize, &QPushButton::clicked, this, [this] { showMinimized(); });
    connect(m_form->bt_max, &QPushButton::clicked, this, &OvHomeWidget::toggleMaximized);
    const std::pair<ImageButton *, OvHomeWidget_ClickType> navigation[] = {
        {m_form->ckbt_conf, OvHomeWidget_ClickMeeting},  {m_form->ckbt_adress, OvHomeWidget_ClickAddressBook},
        {m_form->ckbt_folder, OvHomeWidget_ClickFolder}, {m_form->ckbt_notice, OvHomeWidget_ClickNotice},
        {m_form->ckbt_set, OvHomeWidget_ClickSetting},
    };
    for (const auto &entry : navigation) {
        // The type is copied so that the lambda holds a value of its own; the table it comes from
        // is gone when init returns. The clicked signal does not fire on setChecked, so
        // setNavigationChecked cannot come back here as a click.
        const OvHomeWidget_ClickType type = entry.second;
        connect(entry.first, &QPushButton::clicked, this, [this, type] { emit onclicktype(type); });
    }

    // A child of trueWidget in no layout, so nothing moves or sizes it automatically. The geometry
    // below is a placeholder that fitCoverView replaces before the cover is shown. It must exist
    // before the first resize event, since resizeEvent reads it without a null test.
    m_coverView = new QWidget(m_form->trueWidget);
    m_coverView->setObjectName(QStringLiteral("coverView"));
    m_coverView->setGeometry(0, 0, 1002, 572);
    m_coverView->setAttribute(Qt::WA_StyledBackground);
    m_coverView->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0.30);border-radius: 6;"));
    m_coverView->hide();

    // Three of these pass the avatar's signal straight on as the window's own; onLogout ends in a
    // slot that puts up a prompt first.
    OvHomeAvaterWidget *avatar = m_form->widget_head;
    connect(avatar, &OvHomeAvaterWidget::onProfileCreateClicked, this, &OvHomeWidget::onProfileCreateClicked);
    connect(avatar, &OvHomeAvaterWidget::onEditedUserPhotoError, this, &OvHomeWidget::onEditedUserPhotoError);
    connect(avatar, &OvHomeAvaterWidget::onAccountClicked, this, &OvHomeWidget::onAccountClicked);
    connect(avatar, &OvHomeAvaterWidget::onLogout, this, &OvHomeWidget::onLogout);
}

// The stack becomes the page's parent. An index out of range appends the page, and the first page
// inserted becomes current. Inserting at or before the current index keeps the same page showing
// but raises its index by one.
void OvHomeWidget::insertPage(QWidget *page, int index)
{
    m_form->centerWidget->insertWidget(index, page);
}

// An index with no page leaves the current one showing. The navigation buttons are not touched;
// setNavigationChecked lights them separately.
void OvHomeWidget::setCurrentPage(int index)
{
    m_form->centerWidget->setCurrentIndex(index);
}

void OvHomeWidget::setNavigationChecked(OvHomeWidget_ClickType type, bool checked)
{
    // The order must match the values of OvHomeWidget_ClickType, which index this array:
    // OvHomeWidget_ClickNotice is 3 and finds ckbt_notice. A value such as -1 or 5 is ignored by
    // the test below.
    ImageButton *const buttons[] = {m_form->ckbt_conf, m_form->ckbt_adress, m_form->ckbt_folder,
                                    m_form->ckbt_notice, m_form->ckbt_set};
    if (int(type) < 0 || int(type) >= int(std::size(buttons)))
        return;
    // The exclusive group keeps one page button lit; unchecking that one is refused by the group.
    buttons[type]->setChecked(checked);
}

// The flag is not stored; the icon is its sole record. init starts both this button and the
// settings button without a message.
void OvHomeWidget::setNoticeHasMessage(bool hasMessage)
{
    m_form->ckbt_notice->setIcon(QString::fromLatin1(hasMessage ? HomeResources::noticeHasMessageIcon
                                                                : HomeResources::noticeNoMessageIcon));
    m_form->ckbt_notice->refreshIcon();
}

void OvHomeWidget::setSettingHasMessage(bool hasMessage)
{
    m_form->ckbt_set->setIcon(QString::fromLatin1(hasMessage ? HomeResources::settingHasMessageIcon
                                                             : HomeResources::settingNoMessageIcon));
    m_form->ckbt_set->refreshIcon();
}

// Both values are kept even when nothing can be shown, so that applyWarning can work out the same
// result later from resizeEvent and showEvent.
void OvHomeWidget::setWarning(bool show, const QString &text)
{
    m_warningShown = show;
    m_warningText = text;
    applyWarning();
}

void OvHomeWidget::applyWarning()
{
    // The warning needs both the flag and a text: true with an empty text counts as hidden and
    // gives the plain colours. The label keeps its old text while hidden.
    const bool visible = m_warningShown && !m_warningText.isEmpty();
    if (visible)
        m_form->label_warning->setText(m_warningText);
    m_form->button_icon->setVisible(visible);
    m_form->label_warning->setVisible(visible);
    m_form->title->setStyleSheet(visible ? warningTitleStyle : plainTitleStyle);
    m_form->widget_title_part->setStyleSheet(visible ? warningCapStyle : plainCapStyle);
}

// Measures trueWidget and not the window, because the cover is its child and sits at its origin.
void OvHomeWidget::fitCoverView()
{
    m_coverView->resize(m_form->trueWidget->size());
}

// Fitting comes first, because resizeEvent skips a hidden cover and its size may be out of date.
// Raising puts it above the navigation bar and the main area, its siblings.
void OvHomeWidget::showCoverView()
{
    fitCoverView();
    m_coverView->show();
    m_coverView->raise();
    logMessage("UI", 2, "_coverView size w: %d h: %d.  homewidget size w: %d, h: %d", m_coverView->width(),
               m_coverView->height(), width(), height());
}

void OvHomeWidget::setUserDisplayName(const QString &name)
{
    m_form->widget_head->setDisplayName(name);
}

void OvHomeWidget::refreshAvatar()
{
    m_form->widget_head->refreshAvatar();
}

// The state is read at the click and acted on 100 ms later, so two clicks within that time ask for
// the same result and do not cancel out. sigToMax carries the new state: true after a click on a
// normal window. A window destroyed meanwhile drops the timer.
void OvHomeWidget::toggleMaximized()
{
    const bool wasMaximized = isMaximized();
    QTimer::singleShot(100, this, [this, wasMaximized] {
        if (wasMaximized)
            showNormal();
        else
            showMaximized();
        emit sigToMax(!wasMaximized);
    });
}

void OvHomeWidget::onLogout()
{
    // Taken before the dialog exists, which could become the active window itself. The dialog is
    // centred on it, or on the home window if there was none or it has since been destroyed.
    QPointer<QWidget> activeWindow = QApplication::activeWindow();
    auto *dialog = new OvDialog(0, 0, this, false, false);
    dialog->setSubTitle(tr("退出应用"));
    dialog->setMessage(tr("您确定要退出应用吗？"));
    dialog->addButton(tr("取消"), 0);
    dialog->addButton(tr("退出应用"), 2);
    fitCoverView();
    m_coverView->show();
    m_coverView->raise();
    // Turns null if the cover is destroyed while the dialog is open, hence the tests in the
    // handlers below.
    QPointer<QWidget> cover = m_coverView;
    connect(dialog, &OvDialog::clickedButton, this, [dialog, cover](int sign) {
        dialog->close();
        if (sign == 1) {
            logMessage("UI", 2, "Logout: %s", "OvHomeWidget::onLogout");
            OvHomeAppControl::instance()->exit(0);
        } else if (cover) {
            cover->hide();
        }
    });
    connect(dialog, &OvDialog::sigCloseAction, this, [cover] {
        if (cover)
            cover->hide();
    });
    dialog->showCenter(activeWindow ? activeWindow.data() : this, true);
    dialog->deleteLater();
}

// The signal passes on the event pointer itself, which is valid just during delivery, so receivers
// need a direct connection and must not keep it. The event is not consumed and goes on to the
// window.
bool OvHomeWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Type(awakeEventType))
        emit onAwakeEvent(event);
    return QObject::eventFilter(watched, event);
}

void OvHomeWidget::paintEvent(QPaintEvent *event)
{
    BaseFramelessWidget::paintEvent(event);
}

void OvHomeWidget::resizeEvent(QResizeEvent *event)
{
    BaseFramelessWidget::resizeEvent(event);
    // Qt has the layout place trueWidget before this handler runs, so the cover gets the new size.
    // A hidden cover is fitted when it is next shown.
    if (m_coverView->isVisible())
        fitCoverView();
    applyWarning();
    logMessage("UI", 2, "home resize event: (%d,%d)", width(), height());
}

void OvHomeWidget::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    // Lets a message from a second start of the program bring this window forward. The cast gives
    // null, and the step is skipped, when the application object is of another class.
    if (auto *app = qobject_cast<QtSingleApplication *>(qApp))
        app->setActivationWindow(this, true);
    refreshAvatar();
    applyWarning();
    // Qt may also send show and hide events when the window is restored or minimized, so receivers
    // should expect both signals many times over the window's life.
    emit onShowEvent();
}

void OvHomeWidget::hideEvent(QHideEvent *event)
{
    BaseFramelessWidget::hideEvent(event);
    emit onHideEvent();
}

void OvHomeWidget::changeEvent(QEvent *event)
{
    BaseFramelessWidget::changeEvent(event);
    // Qt sends this event after the state has changed, so isMaximized() already gives the new one.
    if (event->type() == QEvent::WindowStateChange) {
        // Whichever road maximised the window (button, title double-click, window manager), the button's
        // glyph offers the way back.
        m_form->bt_max->setProperty("restore", isMaximized());
        repolish(m_form->bt_max);
        return;
    }
    if (event->type() != QEvent::LanguageChange)
        return;
    m_form->retranslateUi();
}

// Going to sleep is logged and handed to the base; waking (dormancy false) also emits the signal,
// after the base has dealt with the change.
bool OvHomeWidget::onDormancyStateChanged(bool dormancy)
{
    logMessage("UI", 2, "%s dormancy = %d", "OvHomeWidget::onDormancyStateChanged", int(dormancy));
    BaseFramelessWidget::onDormancyStateChanged(dormancy);
    if (!dormancy)
        emit sigResumedFromDormancy();
    return false;
}

// The base acts on the double click before the signal goes out. Receivers of sigToMax hear nothing
// of it from here, as toggleMaximized alone emits that.
void OvHomeWidget::onTitleDoubleClicked(bool leftClick)
{
    BaseFramelessWidget::onTitleDoubleClicked(leftClick);
    emit titleDoubleClicked(leftClick);
}
