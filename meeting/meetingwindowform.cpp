/*
 * Builds the meeting window's fixed widget tree in one pass: a title bar on top, and below it the
 * call area beside a sidebar. Small helpers create the named widgets, layouts and spacers, and
 * setupUi puts them together from the outside in, storing the pointers in the form for the
 * window's other parts to use. Those pointers are null until setupUi has run, and it expects a
 * window that has no layout yet. Qt's parent links own what is built, so the form itself deletes
 * nothing.
 */
#include "meetingwindowform.h"

#include <imagebutton.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The parent owns the new widget and deletes it with itself. T needs a constructor that takes just
// the parent, and the name should be plain Latin-1 because it is read as such.
template <typename T> T *namedChild(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The layout starts without a parent, so nothing owns it until it is passed to addLayout, which
// takes it over. A layout left out of the tree would leak.
template <typename T> T *namedLayout(const char *name)
{
    auto *layout = new T;
    layout->setObjectName(QLatin1String(name));
    return layout;
}

// It grows sideways from a preferred 40 pixels and adds no vertical stretch. The layout that
// receives it through addItem becomes its owner, so each call must return a new one.
QSpacerItem *expandingSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The height of 32 equals the title bar's, so the button fills the bar from top to bottom, and the
// icon covers the whole button.
ImageButton *titleButton(QWidget *parent, const char *name)
{
    auto *button = namedChild<ImageButton>(parent, name);
    button->setFixedSize(46, 32);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    button->setIconSize(QSize(46, 32));
    return button;
}

} // namespace

void MeetingWindowForm::setupUi(QWidget *window)
{
    // A name given beforehand is kept, so style rules written for that name go on matching.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MeetingWindow"));
    // The starting size is also the minimum, so the window can grow from here but not shrink below
    // it.
    window->resize(960, 628);
    window->setMinimumSize(960, 628);

    // Constructing the layout with the window installs it there. Without margins and spacing the
    // title bar and the content touch each other and the window's edges.
    verticalLayout = new QVBoxLayout(window);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    titlebar = namedChild<QWidget>(window, "titlebar");
    titlebar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    titlebar->setMinimumSize(0, 32);
    // 16777215 is Qt's largest widget size, so the width is unlimited while the height stays
    // pinned at 32 by the equal minimum and maximum.
    titlebar->setMaximumSize(16777215, 32);
    horizontalLayout_4 = new QHBoxLayout(titlebar);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(0);
    horizontalLayout_4->setContentsMargins(0, 0, 0, 0);

    horizontalLayout_2 = namedLayout<QHBoxLayout>("horizontalLayout_2");
    horizontalLayout_2->setSpacing(12);
    horizontalLayout_2->setContentsMargins(9, 0, 0, 0);
    bt_net_level = namedChild<ImageButton>(titlebar, "bt_net_level");
    bt_lock = namedChild<ImageButton>(titlebar, "bt_lock");
    for (ImageButton *button : {bt_net_level, bt_lock}) {
        button->setFixedSize(20, 20);
        button->setIconSize(QSize(20, 20));
        horizontalLayout_2->addWidget(button);
    }
    tv_meeting_time = namedChild<QLabel>(titlebar, "tv_meeting_time");
    tv_meeting_time->setLineWidth(0);
    horizontalLayout_2->addWidget(tv_meeting_time);
    bt_enhance_voice = namedChild<QPushButton>(titlebar, "bt_enhance_voice");
    // The height is fixed at 23, while the width may follow the text between 136 and 220.
    bt_enhance_voice->setMinimumSize(136, 23);
    bt_enhance_voice->setMaximumSize(220, 23);
    horizontalLayout_2->addWidget(bt_enhance_voice);
    horizontalLayout_2->addItem(expandingSpacer());

    title_tools_button_container = namedLayout<QHBoxLayout>("title_tools_button_container");
    title_tools_button_container->setSpacing(5);
    // This spacer and the one that closes the group share the spare width, which keeps the number
    // and its buttons in the middle of their section.
    title_tools_button_container->addItem(expandingSpacer());
    tv_meeting_number = namedChild<QLabel>(titlebar, "tv_meeting_number");
    tv_meeting_number->setLineWidth(0);
    tv_meeting_number->setAlignment(Qt::AlignCenter);
    title_tools_button_container->addWidget(tv_meeting_number, 0, Qt::AlignVCenter);
    bt_info_show = namedChild<QToolButton>(titlebar, "bt_info_show");
    title_tools_button_container->addWidget(bt_info_show, 0, Qt::AlignVCenter);
    bt_dark_watermark_show = namedChild<QToolButton>(titlebar, "bt_dark_watermark_show");
    bt_dark_watermark_show->setFixedSize(15, 15);
    title_tools_button_container->addWidget(bt_dark_watermark_show);
    title_tools_button_container->addItem(expandingSpacer());

    horizontalLayout = namedLayout<QHBoxLayout>("horizontalLayout");
    horizontalLayout->setSpacing(2);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // With a spacer at the front only, the three window buttons are pushed to the right edge.
    horizontalLayout->addItem(expandingSpacer());
    bt_min = titleButton(titlebar, "bt_min");
    bt_max = titleButton(titlebar, "bt_max");
    bt_close = titleButton(titlebar, "bt_close");
    // The order in this list is the order on screen, from left to right.
    for (ImageButton *button : {bt_min, bt_max, bt_close})
        horizontalLayout->addWidget(button);

    // Equal stretch gives the three groups a third of the bar each, about 320 of 960 pixels, as
    // long as their contents fit. That keeps the middle group centred in the window; unequal
    // factors would shift it.
    horizontalLayout_4->addLayout(horizontalLayout_2, 1);
    horizontalLayout_4->addLayout(title_tools_button_container, 1);
    horizontalLayout_4->addLayout(horizontalLayout, 1);
    verticalLayout->addWidget(titlebar);

    wgt_container = namedChild<QWidget>(window, "wgt_container");
    horizontalLayout_3 = new QHBoxLayout(wgt_container);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);

    wgt_call = namedChild<QWidget>(wgt_container, "wgt_call");
    verticalLayout_2 = new QVBoxLayout(wgt_call);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    video_holder = namedChild<QWidget>(wgt_call, "video_holder");
    camerawidget = namedChild<QWidget>(video_holder, "camerawidget");
    // No layout manages this widget, so it keeps the position until code moves it. At the starting
    // size, with no width taken by the sidebar, the holder is 960 wide and 628 - 32 - 56 = 540
    // high. The widget ends at 950 and 530, 10 pixels from the right and bottom edges.
    camerawidget->setGeometry(650, 320, 300, 210);
    verticalLayout_2->addWidget(video_holder);

    bottom_bar_holder = namedChild<QWidget>(wgt_call, "bottom_bar_holder");
    bottom_bar_holder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Only the width has a real minimum, 56. The height may go down to 0 and, by the next line, up
    // to 56.
    bottom_bar_holder->setMinimumSize(56, 0);
    bottom_bar_holder->setMaximumSize(16777215, 56);
    horizontalLayout_5 = new QHBoxLayout(bottom_bar_holder);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setSpacing(0);
    horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
    // The spacer takes no width. Its preferred height of 60 is above the holder's limit, so the
    // holder still ends at 56.
    horizontalLayout_5->addItem(new QSpacerItem(0, 60, QSizePolicy::Minimum, QSizePolicy::Preferred));
    bottom_bar = namedChild<QWidget>(bottom_bar_holder, "bottom_bar");
    bottom_bar->setFixedHeight(56);
    horizontalLayout_5->addWidget(bottom_bar);
    horizontalLayout_5->addItem(new QSpacerItem(0, 60, QSizePolicy::Minimum, QSizePolicy::Preferred));
    // Item 1 is the bar, between the spacers at 0 and 2, so it receives all the spare width.
    // Adding an item before it would move the stretch to the wrong one.
    horizontalLayout_5->setStretch(1, 1);
    verticalLayout_2->addWidget(bottom_bar_holder);
    horizontalLayout_3->addWidget(wgt_call);

    wgt_sidebar = namedChild<QWidget>(wgt_container, "wgt_sidebar");
    // The fixed policy holds the sidebar to the width its content asks for, from 0 up to 360, and
    // leaves the rest of the row to the call area.
    wgt_sidebar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    wgt_sidebar->setMinimumSize(0, 0);
    wgt_sidebar->setMaximumWidth(360);
    verticalLayout_3 = new QVBoxLayout(wgt_sidebar);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_3->addWidget(wgt_sidebar);
    verticalLayout->addWidget(wgt_container);

    // The context and the source text together are the key for the translation lookup; if no entry
    // matches, the source text itself is shown.
    window->setWindowTitle(QCoreApplication::translate("MeetingWindow", "青禾云会"));
}
