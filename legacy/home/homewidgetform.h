#pragma once

#include <QList>

class HomeAvaterWidget;
class HomeLeftMenuItemButton;
class ImageButton;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

// The older home window's widget tree: the title bar, the blue module bar, the meeting and settings lists,
// the three page stacks and the four warning strips, with the object names its style sheet addresses.
// Built on the window, which owns the widgets; the form only names them. GUI thread only.
class HomeWidgetForm
{
public:
    void setupUi(QWidget *home);
    void retranslateUi(QWidget *home);

    // The meeting list's entries, in their order.
    QList<QPushButton *> confEntries() const;
    QList<HomeLeftMenuItemButton *> setEntries() const;

    QWidget *trueWidget;
    QWidget *title;
    QWidget *paddingWindowBlack;
    QWidget *paddingWindowGray;
    ImageButton *bt_minimize;
    QWidget *widget_5;
    ImageButton *bt_close;
    QWidget *mainWindow;
    QWidget *moduleBar;
    HomeAvaterWidget *widget_head;
    QWidget *widget_6;
    ImageButton *ckbt_conf;
    ImageButton *ckbt_adress;
    ImageButton *ckbt_folder;
    ImageButton *ckbt_notice;
    ImageButton *ckbt_set;
    QStackedWidget *outStackedWidget;
    QWidget *outpage1;
    QWidget *confList;
    HomeLeftMenuItemButton *ckbt_conf_join;
    HomeLeftMenuItemButton *ckbt_conf_sharescreen;
    HomeLeftMenuItemButton *ckbt_conf_sponsor;
    HomeLeftMenuItemButton *ckbt_conf_host;
    QWidget *widget_3;
    HomeLeftMenuItemButton *ckbt_conf_live;
    QLabel *live_L;
    QWidget *widget_2;
    HomeLeftMenuItemButton *ckbt_conf_me;
    QLabel *schedule_L;
    HomeLeftMenuItemButton *ckbt_conf_edu;
    QWidget *widget;
    QStackedWidget *confStackedWidget;
    QWidget *outpage2;
    QGridLayout *gridLayout_3;
    QWidget *outpage3;
    QGridLayout *gridLayout_2;
    QWidget *outpage4;
    QWidget *setList;
    HomeLeftMenuItemButton *ckbt_set_general;
    HomeLeftMenuItemButton *ckbt_set_meeting;
    HomeLeftMenuItemButton *ckbt_set_record;
    HomeLeftMenuItemButton *ckbt_set_audio;
    HomeLeftMenuItemButton *ckbt_set_vedio;
    HomeLeftMenuItemButton *ckbt_set_ai;
    HomeLeftMenuItemButton *ckbt_set_manager;
    HomeLeftMenuItemButton *ckbt_set_feedback;
    HomeLeftMenuItemButton *ckbt_set_about;
    QWidget *widget_4;
    QStackedWidget *setStackedWidget;
    QFrame *line;
    // The four strips and their rows and buttons, strip 1 first.
    QWidget *warningWidget[4];
    QWidget *warningRow[4];
    QPushButton *versionTip[4];
    QPushButton *warningButton[4];
};
