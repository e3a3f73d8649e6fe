/*
 * Builds the older home window's widget tree in code and keeps a public pointer to each part that
 * the window works with later. setupUi goes from the outside in: title bar, module bar, then an
 * outer stack of four pages, two of which hold a list beside an inner stack. The inner stacks stay
 * empty here and are filled by the window. The four warning strips are made first without a parent
 * and are adopted when a page's layout takes them. setupUi must run once before a member is read,
 * and it ends with retranslateUi, which can be run again after a language change.
 */
#include "homewidgetform.h"

#include "homeavaterwidget.h"

#include <homeleftmenuitembutton.h>
#include <imagebutton.h>

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The same value as Qt's QWIDGETSIZE_MAX, which means no maximum. It frees the window's width
// while its height stays fixed.
constexpr int unbounded = 16777215;
constexpr char versionTipIcon[] = ":/res/meeting/version_tip.png";

// The parent owns the result. The object name is what a style sheet selector such as #moduleBar
// matches, so a rename here has to be made in the style sheet as well.
QWidget *namedWidget(QWidget *parent, const char *name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    // The style sheet paints the plain containers' backgrounds.
    widget->setAttribute(Qt::WA_StyledBackground);
    return widget;
}

// Builds both icon paths from one word: "conf" gives :/res/home/module_conf.png and
// :/res/home/module_conf_checked.png. A null picture leaves the button without an icon. The
// minimum applies to width and height alike.
ImageButton *moduleButton(QWidget *parent, const char *name, int minimum, const char *picture = nullptr)
{
    auto *button = new ImageButton(parent);
    if (picture) {
        const QString path = QStringLiteral(":/res/home/module_%1").arg(QLatin1String(picture));
        button->setIcon(path + QStringLiteral(".png"), false);
        button->setCheckedIcon(path + QStringLiteral("_checked.png"));
    }
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(minimum, minimum);
    button->setIconSize(QSize(24, 24));
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Makes one list row, 54 pixels high. Exclusivity is left to the caller, because the two lists
// treat it differently.
HomeLeftMenuItemButton *entry(QWidget *parent, const char *name, int width)
{
    auto *button = new HomeLeftMenuItemButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, 54);
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Spacing and margins otherwise come from the platform style, which would shift the fixed pixel
// sizes used in this form. Both have to be reset for the sums of widths and heights to hold.
void zero(QLayout *layout, int spacing = 0)
{
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
}

// Takes a QString rather than a literal because the strips' names are put together with their
// number.
QPushButton *stripButton(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

void HomeWidgetForm::setupUi(QWidget *home)
{
    home->setObjectName(QStringLiteral("HomeWidget"));
    home->resize(1006, 572);
    home->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Minimum and maximum height are both 572, so the height cannot change, while the width may
    // range freely. The size policy alone would not stop a direct resize.
    home->setMinimumSize(0, 572);
    home->setMaximumSize(unbounded, 572);
    home->setWindowOpacity(1);
    auto *gridLayout = new QGridLayout(home);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    zero(gridLayout);
    trueWidget = namedWidget(home, "trueWidget");
    gridLayout->addWidget(trueWidget, 0, 0);
    auto *verticalLayout_2 = new QVBoxLayout(trueWidget);
    zero(verticalLayout_2);

    title = namedWidget(trueWidget, "title");
    title->setFixedHeight(24);
    auto *horizontalLayout = new QHBoxLayout(title);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 10, 0);
    paddingWindowBlack = namedWidget(title, "paddingWindowBlack");
    // The two fillers repeat the column widths below them, 64 for moduleBar and 260 for confList
    // and setList, so that the columns' colours can continue up through the title bar. Change the
    // widths together.
    paddingWindowBlack->setFixedWidth(64);
    paddingWindowBlack->setMinimumHeight(26);
    paddingWindowGray = namedWidget(title, "paddingWindowGray");
    paddingWindowGray->setFixedWidth(260);
    bt_minimize = new ImageButton(title);
    bt_minimize->setObjectName(QStringLiteral("bt_minimize"));
    bt_close = new ImageButton(title);
    bt_close->setObjectName(QStringLiteral("bt_close"));
    bt_minimize->setIcon(QStringLiteral(":/res/titlebar/ic_minimize.svg"));
    bt_minimize->setHoverIcon(QStringLiteral(":/res/titlebar/ic_minimize_hover.svg"));
    bt_close->setIcon(QStringLiteral(":/res/titlebar/ic_close_small.svg"));
    for (ImageButton *button : {bt_minimize, bt_close}) {
        button->setFixedSize(20, 20);
        button->setIconSize(QSize(12, 12));
    }
    widget_5 = namedWidget(title, "widget_5");
    widget_5->setFixedWidth(10);
    horizontalLayout->addWidget(paddingWindowBlack);
    horizontalLayout->addWidget(paddingWindowGray);
    horizontalLayout->addStretch();
    horizontalLayout->addWidget(bt_minimize);
    horizontalLayout->addWidget(widget_5);
    horizontalLayout->addWidget(bt_close);
    verticalLayout_2->addWidget(title);

    mainWindow = namedWidget(trueWidget, "mainWindow");
    // With an alignment set, the layout gives mainWindow its preferred width instead of stretching
    // it, so in a wider window the free space stays on the right.
    verticalLayout_2->addWidget(mainWindow, 0, Qt::AlignLeft);
    auto *horizontalLayout_2 = new QHBoxLayout(mainWindow);
    zero(horizontalLayout_2);

    moduleBar = namedWidget(mainWindow, "moduleBar");
    moduleBar->setFixedWidth(64);
    auto *verticalLayout_8 = new QVBoxLayout(moduleBar);
    verticalLayout_8->setSpacing(22);
    verticalLayout_8->setContentsMargins(7, 4, 7, 36);
    widget_head = new HomeAvaterWidget(moduleBar);
    widget_head->setObjectName(QStringLiteral("widget_head"));
    widget_head->setFixedSize(38, 38);
    widget_6 = namedWidget(moduleBar, "widget_6");
    auto *verticalLayout = new QVBoxLayout(widget_6);
    zero(verticalLayout, 24);
    // Qt's auto-exclusivity reaches only buttons under the same parent. ckbt_conf and ckbt_adress
    // sit in widget_6 while the other module buttons sit in moduleBar, so unchecking across the
    // two groups has to be done in code.
    ckbt_conf = moduleButton(widget_6, "ckbt_conf", 50, "conf");
    ckbt_conf->setChecked(true);
    ckbt_conf->setAutoRepeat(false);
    ckbt_adress = moduleButton(widget_6, "ckbt_adress", 50, "contacts");
    verticalLayout->addWidget(ckbt_conf);
    verticalLayout->addWidget(ckbt_adress);
    ckbt_folder = moduleButton(moduleBar, "ckbt_folder", 50, "folder");
    ckbt_notice = moduleButton(moduleBar, "ckbt_notice", 24);
    // Keeps a checked notice button from unchecking ckbt_folder or ckbt_set, which share its
    // parent.
    ckbt_notice->setAutoExclusive(false);
    ckbt_set = moduleButton(moduleBar, "ckbt_set", 40, "set");
    verticalLayout_8->addWidget(widget_head, 0, Qt::AlignHCenter);
    verticalLayout_8->addWidget(widget_6);
    verticalLayout_8->addWidget(ckbt_folder);
    // The stretch takes the spare height and so holds the notice and settings buttons at the
    // bottom of the bar.
    verticalLayout_8->addStretch();
    verticalLayout_8->addWidget(ckbt_notice, 0, Qt::AlignHCenter);
    verticalLayout_8->addWidget(ckbt_set, 0, Qt::AlignHCenter);
    horizontalLayout_2->addWidget(moduleBar, 0, Qt::AlignLeft);

    outStackedWidget = new QStackedWidget(mainWindow);
    outStackedWidget->setObjectName(QStringLiteral("outStackedWidget"));
    // 942 is the window's initial width of 1006 less the 64 of the module bar. Less the 260 of a
    // list it leaves 682, the width the first and last strips are limited to.
    outStackedWidget->setMaximumWidth(942);
    horizontalLayout_2->addWidget(outStackedWidget, 0, Qt::AlignLeft);

    // The meetings column
    outpage1 = namedWidget(outStackedWidget, "outpage1");
    auto *horizontalLayout_3 = new QHBoxLayout(outpage1);
    horizontalLayout_3->setSpacing(0);
    horizontalLayout_3->setContentsMargins(0, 0, 1, 1);
    confList = namedWidget(outpage1, "confList");
    confList->setFixedWidth(260);
    auto *verticalLayout_3 = new QVBoxLayout(confList);
    zero(verticalLayout_3);
    // Rows are 259 wide in a 260 column, which leaves one pixel of confList uncovered at the right
    // edge.
    ckbt_conf_join = entry(confList, "ckbt_conf_join", 259);
    ckbt_conf_join->setChecked(true);
    ckbt_conf_sharescreen = entry(confList, "ckbt_conf_sharescreen", 259);
    ckbt_conf_sponsor = entry(confList, "ckbt_conf_sponsor", 259);
    ckbt_conf_sponsor->setAutoExclusive(false);
    ckbt_conf_host = entry(confList, "ckbt_conf_host", 259);
    widget_3 = namedWidget(confList, "widget_3");
    // A holder without a layout, so that the label can lie on top of the button; a layout would
    // place them side by side. The button is 260 wide and is clipped to the holder's 259.
    widget_3->setFixedSize(259, 54);
    ckbt_conf_live = entry(widget_3, "ckbt_conf_live", 260);
    ckbt_conf_live->setGeometry(0, 0, 260, 54);
    ckbt_conf_live->setAutoExclusive(false);
    live_L = new QLabel(widget_3);
    live_L->setObjectName(QStringLiteral("live_L"));
    // The label is created after the button and therefore stacks above it. Its 7 pixel square
    // starts at y 24, which puts its centre at 27.5, about the middle of the 54 pixel row.
    live_L->setGeometry(240, 24, 7, 7);
    widget_2 = namedWidget(confList, "widget_2");
    widget_2->setFixedSize(259, 54);
    ckbt_conf_me = entry(widget_2, "ckbt_conf_me", 260);
    ckbt_conf_me->setGeometry(0, 0, 260, 54);
    ckbt_conf_me->setAutoExclusive(false);
    schedule_L = new QLabel(widget_2);
    schedule_L->setObjectName(QStringLiteral("schedule_L"));
    schedule_L->setGeometry(240, 24, 7, 7);
    ckbt_conf_edu = entry(confList, "ckbt_conf_edu", 259);
    // A click on this row still emits clicked but leaves no checked state, so it never looks like
    // the selected page.
    ckbt_conf_edu->setCheckable(false);
    // The casts give the braced list one element type. The live and my-meetings rows are
    // represented by their holders; adding the buttons themselves would move them out of the
    // holders and away from their labels.
    for (QWidget *item :
         {static_cast<QWidget *>(ckbt_conf_join), static_cast<QWidget *>(ckbt_conf_sharescreen),
          static_cast<QWidget *>(ckbt_conf_sponsor), static_cast<QWidget *>(ckbt_conf_host), widget_3,
          widget_2, static_cast<QWidget *>(ckbt_conf_edu)})
        verticalLayout_3->addWidget(item);
    // The expanding spacer takes the remaining height, so the rows stay packed at the top.
    verticalLayout_3->addSpacerItem(new QSpacerItem(20, 510, QSizePolicy::Minimum, QSizePolicy::Expanding));
    widget = namedWidget(outpage1, "widget");
    auto *verticalLayout_5 = new QVBoxLayout(widget);
    zero(verticalLayout_5, 3);
    horizontalLayout_3->addWidget(confList);
    horizontalLayout_3->addWidget(widget);

    // The four strips
    for (int i = 0; i < 4; ++i) {
        // Names count from one while the arrays count from zero: i = 0 yields warningWidgetP1,
        // widget_p1_warning, bt_version_tip1 and bt_p1_warning.
        const QString n = QString::number(i + 1);
        // Has no parent yet; adding it to a page's layout further down gives it one. A strip that
        // is not added to a layout would stay a separate top-level window that nothing owns.
        warningWidget[i] = new QWidget;
        warningWidget[i]->setObjectName(QStringLiteral("warningWidgetP") + n);
        warningRow[i] = new QWidget(warningWidget[i]);
        warningRow[i]->setObjectName(QStringLiteral("widget_p%1_warning").arg(n));
        warningRow[i]->setAttribute(Qt::WA_StyledBackground);
        auto *stripLayout = new QHBoxLayout(warningWidget[i]);
        zero(stripLayout);
        auto *rowLayout = new QHBoxLayout(warningRow[i]);
        zero(rowLayout, 8);
        versionTip[i] = stripButton(warningRow[i], QStringLiteral("bt_version_tip") + n);
        versionTip[i]->setIcon(QIcon(QString::fromLatin1(versionTipIcon)));
        warningButton[i] = stripButton(warningRow[i], QStringLiteral("bt_p%1_warning").arg(n));
        warningButton[i]->setFixedHeight(30);
        versionTip[i]->setFixedHeight(30);
        // Equal stretches before and after keep the icon and the text centred together in the row.
        rowLayout->addStretch();
        rowLayout->addWidget(versionTip[i]);
        rowLayout->addWidget(warningButton[i]);
        rowLayout->addStretch();
        stripLayout->addWidget(warningRow[i]);
    }
    warningWidget[0]->setMaximumSize(682, 30);
    // Set explicitly so that the icon stays to the left of the text under a right-to-left locale
    // too; the row inside inherits it.
    warningWidget[0]->setLayoutDirection(Qt::LeftToRight);
    warningButton[0]->setMaximumWidth(642);
    // Indexes 1 and 2 are strips 2 and 3, which go onto outpage2 and outpage3.
    for (int i : {1, 2}) {
        warningRow[i]->setMinimumSize(652, 30);
        warningWidget[i]->setMaximumHeight(36);
        warningButton[i]->setMinimumSize(64, 30);
        warningButton[i]->setMaximumSize(642, 30);
    }
    warningWidget[1]->setMinimumWidth(642);
    warningRow[3]->setMinimumSize(648, 30);
    warningWidget[3]->setFixedSize(682, 36);
    warningButton[3]->setMinimumSize(30, 30);
    warningButton[3]->setFixedHeight(30);
    verticalLayout_5->addWidget(warningWidget[0]);
    confStackedWidget = new QStackedWidget(widget);
    confStackedWidget->setObjectName(QStringLiteral("confStackedWidget"));
    confStackedWidget->setFrameShape(QFrame::NoFrame);
    confStackedWidget->setLineWidth(1);
    // The window's height is fixed: a shown strip takes its 30 pixels from the pages, never the reverse.
    confStackedWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    verticalLayout_5->addWidget(confStackedWidget);
    // The order of these addWidget calls sets the page indexes: outpage1 is 0, outpage2 is 1,
    // outpage3 is 2 and outpage4 is 3. Inserting a page in between shifts the index of each later
    // one.
    outStackedWidget->addWidget(outpage1);

    // Contacts: the strip, then the page laid into the grid at construction
    outpage2 = namedWidget(outStackedWidget, "outpage2");
    gridLayout_3 = new QGridLayout(outpage2);
    zero(gridLayout_3);
    auto *stripTwo = new QHBoxLayout;
    // The 258 pixel spacer and the 1 pixel line take up 259 pixels, the width of a list row, so
    // the strip begins where the lists of the other pages end.
    stripTwo->addSpacerItem(new QSpacerItem(258, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    line = new QFrame(outpage2);
    line->setObjectName(QStringLiteral("line"));
    line->setMaximumWidth(1);
    line->setStyleSheet(QStringLiteral("border:none;\nbackground: #EBEBEB;"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    stripTwo->addWidget(line);
    stripTwo->addWidget(warningWidget[1]);
    // Adding the nested layout to the page's grid is what gives the strip its parent, outpage2.
    gridLayout_3->addLayout(stripTwo, 0, 0);
    outStackedWidget->addWidget(outpage2);

    outpage3 = namedWidget(outStackedWidget, "outpage3");
    gridLayout_2 = new QGridLayout(outpage3);
    zero(gridLayout_2);
    // Row 0 holds the strip. The layout is kept as a member so that the page can be added below it
    // later.
    gridLayout_2->addWidget(warningWidget[2], 0, 0);
    outStackedWidget->addWidget(outpage3);

    // Settings
    outpage4 = namedWidget(outStackedWidget, "outpage4");
    auto *horizontalLayout_4 = new QHBoxLayout(outpage4);
    zero(horizontalLayout_4);
    setList = namedWidget(outpage4, "setList");
    setList->setFixedWidth(260);
    auto *verticalLayout_4 = new QVBoxLayout(setList);
    zero(verticalLayout_4);
    ckbt_set_general = entry(setList, "ckbt_set_general", 259);
    ckbt_set_general->setChecked(true);
    ckbt_set_meeting = entry(setList, "ckbt_set_meeting", 259);
    ckbt_set_record = entry(setList, "ckbt_set_record", 259);
    ckbt_set_audio = entry(setList, "ckbt_set_audio", 259);
    ckbt_set_vedio = entry(setList, "ckbt_set_vedio", 259);
    ckbt_set_ai = entry(setList, "ckbt_set_ai", 260);
    ckbt_set_manager = entry(setList, "ckbt_set_manager", 259);
    ckbt_set_feedback = entry(setList, "ckbt_set_feedback", 259);
    ckbt_set_about = entry(setList, "ckbt_set_about", 259);
    // Must come after all nine buttons have been created, because setEntries() reads their
    // pointers. The returned order becomes the order on screen. Auto-exclusivity is enough here,
    // since the nine share the parent setList.
    for (HomeLeftMenuItemButton *item : setEntries()) {
        item->setAutoExclusive(true);
        verticalLayout_4->addWidget(item);
    }
    verticalLayout_4->addSpacerItem(new QSpacerItem(20, 510, QSizePolicy::Minimum, QSizePolicy::Expanding));
    widget_4 = namedWidget(outpage4, "widget_4");
    widget_4->setMinimumSize(400, 348);
    auto *verticalLayout_6 = new QVBoxLayout(widget_4);
    zero(verticalLayout_6);
    verticalLayout_6->addWidget(warningWidget[3], 0, Qt::AlignHCenter);
    setStackedWidget = new QStackedWidget(widget_4);
    setStackedWidget->setObjectName(QStringLiteral("setStackedWidget"));
    setStackedWidget->setFocusPolicy(Qt::StrongFocus);
    // As with confStackedWidget, an ignored height hint lets the strip above take its space from
    // the pages instead of asking for a taller window.
    setStackedWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    verticalLayout_6->addWidget(setStackedWidget);
    horizontalLayout_4->addWidget(setList);
    horizontalLayout_4->addWidget(widget_4);
    outStackedWidget->addWidget(outpage4);

    // Needs the finished tree, because it dereferences the buttons of both lists and the four
    // strips.
    retranslateUi(home);
    outStackedWidget->setCurrentIndex(0);
}

// The Chinese source texts are also the lookup keys in the context "HomeWidget". Changing one here
// loses its existing translations, and translate() then returns the source text itself.
void HomeWidgetForm::retranslateUi(QWidget *home)
{
    home->setWindowTitle(QCoreApplication::translate("HomeWidget", "Form"));
    ckbt_conf->setText(QCoreApplication::translate("HomeWidget", "会议"));
    ckbt_adress->setText(QCoreApplication::translate("HomeWidget", "通讯录"));
    ckbt_folder->setText(QCoreApplication::translate("HomeWidget", "文件夹"));
    ckbt_conf_join->setTitle(QCoreApplication::translate("HomeWidget", "加入会议"));
    ckbt_conf_sharescreen->setTitle(QCoreApplication::translate("HomeWidget", "共享屏幕"));
    ckbt_conf_sponsor->setTitle(QCoreApplication::translate("HomeWidget", "发起会议"));
    ckbt_conf_host->setTitle(QCoreApplication::translate("HomeWidget", "主持会议"));
    ckbt_conf_live->setTitle(QCoreApplication::translate("HomeWidget", "我的直播"));
    ckbt_conf_me->setTitle(QCoreApplication::translate("HomeWidget", "我的会议"));
    ckbt_conf_edu->setTitle(QCoreApplication::translate("HomeWidget", "我的培训"));
    // Puts the new-version text into each strip, so after a language change a strip that was
    // showing another message has to be given that message again.
    for (QPushButton *button : warningButton)
        button->setText(QCoreApplication::translate("HomeWidget", "发现新版本，立即更新！"));
    ckbt_set_general->setTitle(QCoreApplication::translate("HomeWidget", "通用"));
    ckbt_set_meeting->setTitle(QCoreApplication::translate("HomeWidget", "云会议室"));
    ckbt_set_record->setTitle(QCoreApplication::translate("HomeWidget", "录制"));
    ckbt_set_audio->setTitle(QCoreApplication::translate("HomeWidget", "音频"));
    ckbt_set_vedio->setTitle(QCoreApplication::translate("HomeWidget", "视频"));
    ckbt_set_ai->setTitle(QCoreApplication::translate("HomeWidget", "虚拟背景与美颜"));
    ckbt_set_manager->setTitle(QCoreApplication::translate("HomeWidget", "管理"));
    ckbt_set_feedback->setTitle(QCoreApplication::translate("HomeWidget", "反馈"));
    ckbt_set_about->setTitle(QCoreApplication::translate("HomeWidget", "关于"));
}

// Returns the buttons themselves, not the holders around the live and my-meetings rows.
// Exclusivity is uneven here: three rows switch it off, two of them have a parent of their own and
// one is not checkable. Code that wants a single checked row must uncheck the others itself.
QList<QPushButton *> HomeWidgetForm::confEntries() const
{
    return {ckbt_conf_join, ckbt_conf_sharescreen, ckbt_conf_sponsor, ckbt_conf_host,
            ckbt_conf_live, ckbt_conf_me,          ckbt_conf_edu};
}

// Both the screen order and the loop in setupUi that makes the rows exclusive come from this list,
// so a new settings row has to be added here as well.
QList<HomeLeftMenuItemButton *> HomeWidgetForm::setEntries() const
{
    return {ckbt_set_general, ckbt_set_meeting, ckbt_set_record,   ckbt_set_audio, ckbt_set_vedio,
            ckbt_set_ai,      ckbt_set_manager, ckbt_set_feedback, ckbt_set_about};
}
