/*
 * Builds the general settings page of a meeting client and ties its controls to the local cache,
 * the account, the network layer and the settings presenter. Form creates the widget tree and its
 * texts; the page constructor loads the stored values, connects the signals and sends the first
 * requests. Answers come back later as signals, which refill the name, e-mail, route and network
 * test controls. Boxes connected through stateChanged also react when code sets them, while those
 * connected through clicked react to the user alone, so loading code has to know which kind it
 * touches. A server change is written to UIConfig first and then signs the user out.
 */
#include "commonsettingspage.h"

#include <namedwidget.h>

#include "nettestdialog.h"
#include "nettestdtdialog.h"
#include "passworddialog.h"
#include "simplepassworddialog.h"

#include <aifacemanager.h>
#include <applanguage.h>
#include <buttonhoverwatcher.h>
#include <cachekeys.h>
#include <edition.h>
#include <imagebutton.h>
#include <logging.h>
#include <modalrun.h>
#include <ovawakeevent.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcapability.h>
#include <ovcloudconfigpresenter.h>
#include <ovdialog.h>
#include <ovnetmanageradaptor.h>
#include <ovnetmanagersettingspage.h>
#include <ovsettingspresenter.h>
#include <ovtoast.h>
#include <ovuseraccountadaptor.h>
#include <proxydata.h>
#include <proxydialog.h>
#include <quickapplication.h>
#include <rooksdkadaptor.h>
#include <uiconfig.h>
#include <utils.h>
#include <windowutils.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char commonStyleSheet[] = ":/stylesheet/style_settings_common.qss";
constexpr char tipIcon[] = ":/res/SettingsPage/waitcomment.svg";
constexpr char tipHoverIcon[] = ":/res/SettingsPage/iwaitcomment.svg";
constexpr char errorToastIcon[] = ":/res/login/proxy_socks5_test_error.png";
// Must stay equal to the context literal in the QT_TRANSLATE_NOOP calls below, or the tip texts
// would be looked up under a context that has no entry for them.
constexpr char context[] = "CommonSettingsPage";
// Given to QLineEdit::setMaxLength, which counts UTF-16 units, so a character outside the basic
// plane uses up two of the 40.
constexpr int maximumNameLength = 40;
// Checked when editing ends, not while typing; a shorter name is replaced by the account's current
// one instead of being sent.
constexpr int minimumNameLength = 2;
// While this capability is absent the route label and box stay hidden, although the route list is
// still requested.
constexpr int routeCapability = 7;
// The printable ranges a display name may hold when the server names none, with line breaks.
constexpr char builtInNameCharacters[] = "\\u0020-\\u007E;\\u00A0-\\u00BE;\\u2E80-\\uA4CF;\\uFE30-\\uFE4F;"
                                         "\\uFF00-\\uFFEF;\\u2000-\\u201f;\r;\n";

// A partially checked state counts as off here, while the handlers that compare with Qt::Unchecked
// would count it as on. No box on this page is made tristate, so the two tests agree.
bool isChecked(int state)
{
    return state == Qt::Checked;
}

// Only bit 0 is this page's: the other bits are sharing's own options.
qint32 withCaptureAudio(qint32 options, bool capture)
{
    // With options 6 and capture on, 6 | 1 gives 7; with options 7 and capture off, 7 & ~1 gives
    // 6. The bits above bit 0 come through unchanged both ways.
    return capture ? (options | 1) : (options & ~1);
}

// Returns the widget under its own type, so creating, marking and assigning fit in one expression.
// The marker occupies the What's This text, so giving such a widget real help text would overwrite
// it.
template <typename T> T *marked(T *widget, const char *marker)
{
    widget->setWhatsThis(QLatin1String(marker));
    return widget;
}
} // namespace

// Plain holder of widget pointers. The widgets belong to their Qt parents, so deleting a Form
// frees only the struct and leaves the controls to be destroyed with the page.
struct CommonSettingsPage::Form
{
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    // section() appends to this layout, so the order of the section() calls is the order of the
    // sections from top to bottom.
    QVBoxLayout *column;
    QWidget *widget_4;
    QLabel *tv_title_name;
    QLabel *lb_name_error;
    QLineEdit *et_name;
    QLabel *lb_symbol;
    QWidget *widget_email;
    QLabel *tv_title_email;
    QLabel *lb_emailNote;
    QLineEdit *et_email;
    QPushButton *bt_change_email;
    QWidget *widget_5;
    QLabel *tv_title_host;
    QLabel *tv_content_host;
    QFrame *fl_host;
    QLabel *label_5;
    QLineEdit *et_host;
    QFrame *fl_http_port;
    QLabel *label_6;
    QLineEdit *et_http_port;
    QFrame *fl_https_port;
    QLabel *label_7;
    QLineEdit *et_https_port;
    QLabel *error_label;
    QPushButton *bt_change_host;
    QPushButton *bt_reset_host;
    QWidget *widget_6;
    QLabel *tv_title_lang;
    QComboBox *cob_lang;
    QWidget *widget_7;
    QLabel *label_2;
    QComboBox *cob_route;
    QWidget *widget_8;
    QLabel *tv_title_net;
    QPushButton *bt_set_proxy;
    QPushButton *bt_net_test;
    QWidget *widget_9;
    QLabel *tv_title_login;
    QPushButton *bt_change_pwd;
    QPushButton *bt_logout;
    QCheckBox *cb_auto_login;
    QWidget *widget_10;
    QLabel *label_3;
    QCheckBox *cb_dual_window;
    ImageButton *bt_dual_tips;
    QWidget *widget_11;
    QLabel *tv_title_call;
    QCheckBox *cb_no_disturb_in_call;
    QCheckBox *cb_recall;
    QCheckBox *cb_hostMeeting_noDisturb;
    QCheckBox *cb_enter_sound;
    QCheckBox *cb_alwaysShowToolbar;
    QWidget *face_view;
    QLabel *face_label;
    QCheckBox *eb_check;
    QWidget *widget_share_content;
    QLabel *label_share;
    QCheckBox *cb_share_capture_audio;
    QCheckBox *cb_share_enhance;
    QWidget *widget_share;
    QCheckBox *cb_share_multi_window;
    ImageButton *bt_share_multi_window_tips;
    QCheckBox *cb_share_echo_local_content;
    QWidget *widget_mode;
    QLabel *label_mode;
    QWidget *widget_mode_trueWidget;
    QCheckBox *cb_lowPerMode;
    ImageButton *bt_lowPerModeInfo;

    // The scroll contents and the column layout have to exist before the first section() call,
    // which uses both. Texts come last because retranslateUi() touches widgets from all the
    // sections.
    explicit Form(QWidget *page)
    {
        page->setObjectName(QStringLiteral("CommonSettingsPage"));
        page->resize(877, 731);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        auto *widget = namedWidget<QWidget>(page, "widget");
        pageLayout->addWidget(widget);
        auto *widgetLayout = new QVBoxLayout(widget);
        widgetLayout->setContentsMargins(0, 0, 0, 0);
        scrollArea = namedWidget<QScrollArea>(widget, "scrollArea");
        scrollArea->setWidgetResizable(true);
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widgetLayout->addWidget(scrollArea);
        // Created without a parent because setWidget() at the end of the constructor hands it over
        // to the scroll area.
        scrollAreaWidgetContents = namedWidget<QWidget>(nullptr, "scrollAreaWidgetContents");
        scrollAreaWidgetContents->setGeometry(0, 0, 858, 1342);
        column = new QVBoxLayout(scrollAreaWidgetContents);
        column->setContentsMargins(14, 14, 14, 14);
        column->setSpacing(20);

        widget_4 = section("widget_4");
        tv_title_name = marked(label(widget_4, "tv_title_name"), "style_title");
        lb_name_error = label(widget_4, "lb_name_error");
        et_name = marked(edit(widget_4, "et_name"), "et_gray_border");
        et_name->setMaximumWidth(360);
        lb_symbol = label(widget_4, "lb_symbol");
        lb_symbol->setStyleSheet(QStringLiteral("color:rgb(252, 1, 7)"));
        QFont small = lb_symbol->font();
        small.setPointSize(10);
        lb_symbol->setFont(small);
        addRow(widget_4, {tv_title_name, lb_name_error});
        widget_4->layout()->addWidget(et_name);
        widget_4->layout()->addWidget(lb_symbol);

        widget_email = section("widget_email");
        tv_title_email = marked(label(widget_email, "tv_title_email"), "style_title");
        lb_emailNote = label(widget_email, "lb_emailNote");
        et_email = marked(edit(widget_email, "et_email"), "et_gray_border");
        et_email->setMaximumWidth(360);
        bt_change_email = marked(button(widget_email, "bt_change_email"), "bt_style_blue");
        addRow(widget_email, {tv_title_email, lb_emailNote});
        addRow(widget_email, {et_email, bt_change_email});

        widget_5 = section("widget_5");
        tv_title_host = marked(label(widget_5, "tv_title_host"), "style_title");
        tv_content_host = marked(label(widget_5, "tv_content_host"), "style_content");
        widget_5->layout()->addWidget(tv_title_host);
        widget_5->layout()->addWidget(tv_content_host);
        // Besides returning the frame, field() fills label_5 and et_host through its reference
        // parameters; before this call both pointers are unset.
        fl_host = field(widget_5, "fl_host", label_5, "label_5", et_host, "et_host");
        fl_http_port = field(widget_5, "fl_http_port", label_6, "label_6", et_http_port, "et_http_port");
        fl_https_port = field(widget_5, "fl_https_port", label_7, "label_7", et_https_port, "et_https_port");
        // field() has already stacked both port frames in the section's column. Qt moves a widget
        // that is added to a second layout, so this row takes them out of the column and sets them
        // side by side.
        addRow(widget_5, {fl_http_port, fl_https_port});
        error_label = label(widget_5, "error_label");
        widget_5->layout()->addWidget(error_label);
        bt_change_host = marked(button(widget_5, "bt_change_host"), "bt_style_blue");
        bt_reset_host = marked(button(widget_5, "bt_reset_host"), "bt_style_white");
        addRow(widget_5, {bt_change_host, bt_reset_host});

        widget_6 = section("widget_6");
        tv_title_lang = label(widget_6, "tv_title_lang");
        cob_lang = combo(widget_6, "cob_lang");
        widget_6->layout()->addWidget(tv_title_lang);
        widget_6->layout()->addWidget(cob_lang);

        widget_7 = section("widget_7");
        label_2 = label(widget_7, "label_2");
        cob_route = combo(widget_7, "cob_route");
        widget_7->layout()->addWidget(label_2);
        widget_7->layout()->addWidget(cob_route);

        widget_8 = section("widget_8");
        tv_title_net = marked(label(widget_8, "tv_title_net"), "style_title");
        bt_set_proxy = button(widget_8, "bt_set_proxy");
        bt_net_test = marked(button(widget_8, "bt_net_test"), "bt_style_blue");
        widget_8->layout()->addWidget(tv_title_net);
        addRow(widget_8, {bt_set_proxy, bt_net_test});

        widget_9 = section("widget_9");
        tv_title_login = marked(label(widget_9, "tv_title_login"), "style_title");
        bt_change_pwd = marked(button(widget_9, "bt_change_pwd"), "bt_style_blue");
        bt_logout = marked(button(widget_9, "bt_logout"), "bt_style_red");
        cb_auto_login = box(widget_9, "cb_auto_login");
        widget_9->layout()->addWidget(tv_title_login);
        addRow(widget_9, {bt_change_pwd, bt_logout});
        widget_9->layout()->addWidget(cb_auto_login);

        widget_10 = section("widget_10");
        label_3 = label(widget_10, "label_3");
        cb_dual_window = box(widget_10, "cb_dual_window");
        bt_dual_tips = tipButton(widget_10, "bt_dual_tips");
        widget_10->layout()->addWidget(label_3);
        addRow(widget_10, {cb_dual_window, bt_dual_tips});

        widget_11 = section("widget_11");
        tv_title_call = label(widget_11, "tv_title_call");
        widget_11->layout()->addWidget(tv_title_call);
        cb_no_disturb_in_call = box(widget_11, "cb_no_disturb_in_call");
        cb_recall = box(widget_11, "cb_recall");
        cb_hostMeeting_noDisturb = box(widget_11, "cb_hostMeeting_noDisturb");
        cb_enter_sound = box(widget_11, "cb_enter_sound");
        cb_alwaysShowToolbar = box(widget_11, "cb_alwaysShowToolbar");
        for (QCheckBox *callBox : {cb_no_disturb_in_call, cb_recall, cb_hostMeeting_noDisturb, cb_enter_sound,
                                   cb_alwaysShowToolbar})
            widget_11->layout()->addWidget(callBox);

        face_view = section("face_view");
        face_label = label(face_view, "face_label");
        eb_check = box(face_view, "eb_check");
        face_view->layout()->addWidget(face_label);
        face_view->layout()->addWidget(eb_check);

        widget_share_content = section("widget_share_content");
        label_share = label(widget_share_content, "label_share");
        cb_share_capture_audio = box(widget_share_content, "cb_share_capture_audio");
        cb_share_enhance = box(widget_share_content, "cb_share_enhance");
        // A holder of its own lets initShareWindowOptions() show or hide the check box and its tip
        // button with one call.
        widget_share = namedWidget<QWidget>(widget_share_content, "widget_share");
        cb_share_multi_window = box(widget_share, "cb_share_multi_window");
        bt_share_multi_window_tips = tipButton(widget_share, "bt_share_multi_window_tips");
        rowOf(widget_share, {cb_share_multi_window, bt_share_multi_window_tips});
        cb_share_echo_local_content = box(widget_share_content, "cb_share_echo_local_content");
        // The list type is spelled out because the elements are pointers to different widget
        // classes, from which a braced list cannot deduce a common type.
        for (QWidget *shareWidget :
             std::initializer_list<QWidget *>{label_share, cb_share_capture_audio, cb_share_enhance,
                                              widget_share, cb_share_echo_local_content})
            widget_share_content->layout()->addWidget(shareWidget);

        widget_mode = section("widget_mode");
        label_mode = label(widget_mode, "label_mode");
        widget_mode_trueWidget = namedWidget<QWidget>(widget_mode, "widget_mode_trueWidget");
        cb_lowPerMode = box(widget_mode_trueWidget, "cb_lowPerMode");
        bt_lowPerModeInfo = tipButton(widget_mode_trueWidget, "bt_lowPerModeInfo");
        rowOf(widget_mode_trueWidget, {cb_lowPerMode, bt_lowPerModeInfo});
        widget_mode->layout()->addWidget(label_mode);
        widget_mode->layout()->addWidget(widget_mode_trueWidget);

        // The stretch takes up spare height at the bottom, so the sections keep to the top when
        // the page is taller than its contents.
        column->addStretch();
        // The scroll area takes ownership here, after the layout and its sections are in place. Qt
        // needs the layout set before setWidget(), or the contents would not show.
        scrollArea->setWidget(scrollAreaWidgetContents);
        retranslateUi();
    }

    // Runs at construction and again on each language change. It puts neutral texts on the e-mail
    // title and button and the hint text on lb_symbol, so a caller that needs the account's state
    // in those labels has to call refreshEmailLabels() afterwards.
    void retranslateUi()
    {
        // Form is not a QObject and has no tr() of its own, so this local one looks texts up in
        // the page's context.
        auto tr = [](const char *text) { return QCoreApplication::translate(context, text); };
        tv_title_name->setText(tr("名称"));
        lb_name_error->setText(tr("管理员禁止修改"));
        lb_symbol->setText(tr("不支持输入表情和特殊符号"));
        tv_title_email->setText(tr("邮箱"));
        lb_emailNote->setText(tr("邮箱修改后需要打开验证邮件进行激活"));
        bt_change_email->setText(tr("修改"));
        tv_title_host->setText(tr("设置服务器"));
        tv_content_host->setText(tr("更改服务器地址后 , 点击\"修改\"按钮客户端会自动重启 , 再次登录后生效"));
        label_5->setText(tr("服务器地址  : "));
        label_6->setText(tr("  HTTP端口  :"));
        label_7->setText(tr("  HTTPS端口  :"));
        bt_change_host->setText(tr("修改"));
        bt_reset_host->setText(tr("恢复默认值"));
        tv_title_lang->setText(tr("语言选择"));
        label_2->setText(tr("路由线路选择"));
        tv_title_net->setText(tr("网络"));
        bt_set_proxy->setText(tr("设置代理"));
        bt_net_test->setText(tr("网络测试"));
        tv_title_login->setText(tr("登录"));
        bt_change_pwd->setText(tr("修改密码"));
        bt_logout->setText(tr("退出登录"));
        cb_auto_login->setText(tr("自动登录"));
        label_3->setText(tr("双显示器"));
        cb_dual_window->setText(tr("启用双显示器模式"));
        tv_title_call->setText(tr("通话"));
        cb_no_disturb_in_call->setText(tr("通话中免打扰"));
        cb_recall->setText(tr("云会议断线重呼"));
        cb_hostMeeting_noDisturb->setText(tr("主持会议免打扰"));
        cb_enter_sound->setText(tr("入会提示音"));
        cb_alwaysShowToolbar->setText(tr("始终显示会议操作栏"));
        face_label->setText(tr("人脸识别"));
        eb_check->setText(tr("广播本地电子铭牌"));
        label_share->setText(tr("共享"));
        cb_share_capture_audio->setText(tr("共享内容时采集电脑声音"));
        cb_share_enhance->setText(tr("共享内容画面增强"));
        cb_share_multi_window->setText(tr("共享内容独立弹窗模式"));
        cb_share_echo_local_content->setText(tr("回显本地共享内容"));
        label_mode->setText(tr("模式"));
        cb_lowPerMode->setText(tr("节能模式"));
        // The tip buttons show an icon without text, so assistive tools need a name to announce.
        const QString tip = tr("说明");
        for (ImageButton *tipButton : {bt_dual_tips, bt_share_multi_window_tips, bt_lowPerModeInfo})
            tipButton->setAccessibleName(tip);
    }

private:
    // Gives the widget a vertical layout before returning it. addRow() and field() rely on that
    // layout being there.
    QWidget *section(const char *name)
    {
        auto *widget = namedWidget<QWidget>(scrollAreaWidgetContents, name);
        auto *layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        column->addWidget(widget);
        return widget;
    }

    static QLabel *label(QWidget *parent, const char *name) { return namedWidget<QLabel>(parent, name); }

    static QLineEdit *edit(QWidget *parent, const char *name)
    {
        auto *lineEdit = namedWidget<QLineEdit>(parent, name);
        lineEdit->setFixedHeight(32);
        return lineEdit;
    }

    static QPushButton *button(QWidget *parent, const char *name)
    {
        auto *pushButton = namedWidget<QPushButton>(parent, name);
        pushButton->setMinimumSize(100, 32);
        pushButton->setFixedHeight(32);
        pushButton->setCursor(Qt::PointingHandCursor);
        return pushButton;
    }

    static QCheckBox *box(QWidget *parent, const char *name) { return namedWidget<QCheckBox>(parent, name); }

    static QComboBox *combo(QWidget *parent, const char *name)
    {
        auto *comboBox = namedWidget<QComboBox>(parent, name);
        comboBox->setFixedSize(360, 32);
        QFont font = comboBox->font();
        font.setPointSize(12);
        comboBox->setFont(font);
        return comboBox;
    }

    // Starts with the resting icon; installTip() later swaps it for the hover icon and back.
    static ImageButton *tipButton(QWidget *parent, const char *name)
    {
        auto *tip = namedWidget<ImageButton>(parent, name);
        tip->setFixedSize(16, 16);
        tip->setIconSize(QSize(12, 12));
        tip->setUseSvg(true);
        tip->setIcon(QLatin1String(tipIcon));
        return tip;
    }

    // Builds a bordered frame holding a title and an edit, appends it to the parent's layout and
    // returns it, so a caller can still move it into a row.
    QFrame *field(QWidget *parent, const char *frameName, QLabel *&title, const char *titleName,
                  QLineEdit *&lineEdit, const char *editName)
    {
        auto *frame = marked(namedWidget<QFrame>(parent, frameName), "fl_gray_border");
        frame->setMinimumHeight(36);
        frame->setMaximumWidth(360);
        auto *row = new QHBoxLayout(frame);
        row->setContentsMargins(8, 2, 8, 2);
        title = marked(label(frame, titleName), "style_title");
        lineEdit = marked(edit(frame, editName), "et_no_frame");
        row->addWidget(title);
        // The stretch factor gives the edit all the width that the title leaves free.
        row->addWidget(lineEdit, 1);
        parent->layout()->addWidget(frame);
        return frame;
    }

    // Makes the row the holder's own layout, so the holder must not have one yet. For a widget
    // made by section(), which already has a vertical layout, use addRow() instead.
    static void rowOf(QWidget *holder, std::initializer_list<QWidget *> widgets)
    {
        auto *row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        for (QWidget *widget : widgets)
            row->addWidget(widget);
        row->addStretch();
    }

    // Nests a horizontal row in the section's existing layout, which takes ownership of it. The
    // trailing stretch keeps the widgets at the left instead of spreading them.
    static void addRow(QWidget *sectionWidget, std::initializer_list<QWidget *> widgets)
    {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        for (QWidget *widget : widgets)
            row->addWidget(widget);
        row->addStretch();
        // The cast is unchecked and holds because the widgets passed in come from section(), which
        // installs a QVBoxLayout.
        static_cast<QVBoxLayout *>(sectionWidget->layout())->addLayout(row);
    }
};

// --- Rules ---

QString CommonSettingsPage::filterNameCharacters(const QString &name, const QString &exclusive,
                                                 const QString &defaults)
{
    // The first non-empty list wins outright and the lists are not merged: the exclusive one, then
    // the defaults, then the built-in ranges. A short exclusive list can therefore forbid
    // characters that the defaults allow.
    QString rule = exclusive.isEmpty() ? defaults : exclusive;
    if (rule.isEmpty())
        rule = QLatin1String(builtInNameCharacters);
    // Character by character against the list; the server's text is never compiled into a pattern.
    QString kept;
    // Working on code points keeps surrogate pairs whole. U+1F600 takes two UTF-16 units in a
    // QString but is one entry here, so it is kept or dropped as a unit and never leaves half a
    // pair behind.
    const QVector<uint> codePoints = name.toUcs4();
    for (const uint codePoint : codePoints) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (matchesSupportedCharacters(character, rule))
            kept += character;
    }
    // Kept characters stay in their original order. The result is empty when no character is
    // allowed, and equal to the input when nothing was dropped, which is what onNametextEdited()
    // tests for.
    return kept;
}

// A private external entry numbered 3 and named A becomes "自有线路3:A-外网" in the source language. The
// translations are looked up on each call, so retranslateRouteList() can rebuild the label from
// the stored entry.
QString CommonSettingsPage::routeLabel(const CommonRouteEntry &entry)
{
    return (entry.isPrivate ? tr("自有线路") : tr("公共线路")) + QString::number(entry.number) +
           QLatin1Char(':') + entry.routeName + QLatin1Char('-') + (entry.external ? tr("外网") : tr("内网"));
}

// --- Construction ---

CommonSettingsPage::CommonSettingsPage(QWidget *parent, RookSdkAdaptor *adaptor)
    : BasePagerWidget(parent)
    , form(new Form(this))
    , changeNameTimer(new QTimer(this))
    , netTestTimer(new QTimer(this))
    , adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
    , account(new OvUserAccountAdaptor(this->adaptor, this))
    , network(new OvNetManagerAdaptor(this->adaptor, this))
    , presenter(new OvSettingsPresenter(this->adaptor, this))
{
    // These handlers are attached before the stored values are loaded, so a setChecked() that
    // changes a box also runs its handler. The boxes start unchecked: an enter sound setting that
    // reads as true, even by default, is written to the cache during loading, while false triggers
    // nothing.
    connect(form->cb_no_disturb_in_call, &QCheckBox::stateChanged, this,
            &CommonSettingsPage::on_cb_no_disturb_in_call_stateChanged);
    connect(form->cb_recall, &QCheckBox::stateChanged, this, &CommonSettingsPage::on_cb_recall_stateChanged);
    connect(form->cb_hostMeeting_noDisturb, &QCheckBox::stateChanged, this,
            &CommonSettingsPage::on_cb_hostMeeting_noDisturb_stateChanged);
    connect(form->cb_enter_sound, &QCheckBox::stateChanged, this,
            &CommonSettingsPage::on_cb_enter_sound_stateChanged);
    connect(form->cb_alwaysShowToolbar, &QCheckBox::stateChanged, this,
            &CommonSettingsPage::on_cb_alwaysShowToolbar_stateChanged);

    // destroyed is emitted from QObject's destructor, after the page's own destructor has run, so
    // the lambda may use the page's address but none of its members.
    connect(this, &QObject::destroyed, [this] { QuickApplication::UnsubscribeEvent(this); });
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigLowPerfMode"), -1);
    // The keys have to match the table in onCloudConfigChanged(); a new switch needs an entry in
    // both places. The destructor undoes the registration.
    OvCloudConfigPresenter::instance()->registerInterface(
        this,
        {QStringLiteral("showChangePassword"), QStringLiteral("showMailbox"), QStringLiteral("showNetTest"),
         QStringLiteral("showServerConfig"), QStringLiteral("commonShareSettingSwitchPC")},
        this);
    setStyleSheet(readStyleSheetFile(QLatin1String(commonStyleSheet)));

    form->error_label->hide();
    form->et_name->setText(account->displayName());
    fillServerFields();
    form->lb_name_error->hide();
    OvCache *cache = OvCache::instance();
    form->cb_enter_sound->setChecked(cache->getBool(cacheKeyEnterSound(), true));
    refreshEmailLabels();
    loadAutoLoginFromDB();
    connect(presenter, &OvSettingsPresenter::clientConfigArrived, this,
            &CommonSettingsPage::onClientConfigCallback);
    loadLang();
    initFaceOptions();
    initShareEnhance();
    // retranslateUi() filled the hint in. It stays empty and hidden until onNametextEdited()
    // removes a character.
    form->lb_symbol->setText(QString());
    form->lb_symbol->hide();

    alwaysShowToolbar = cache->getBool(cacheKeyAlwaysShowToolbar(), true);
    form->cb_alwaysShowToolbar->setChecked(alwaysShowToolbar);
    form->cb_no_disturb_in_call->setChecked(presenter->noDisturbInCall());
    form->cb_recall->setChecked(presenter->callRecovery());
    form->cb_hostMeeting_noDisturb->setChecked(presenter->noDisturbInHosting());

    changeNameTimer->setObjectName(QStringLiteral("changeNameTimer"));
    // The timer is started by onUpdateProfileResult() when it locks the name box, and its timeout
    // unlocks the box again.
    changeNameTimer->setSingleShot(true);
    changeNameTimer->setInterval(changeNameLockMs);
    // The name is already in the box at this point, and Qt cuts text that exceeds a new maximum,
    // so a longer stored name shows its first 40 units.
    form->et_name->setMaxLength(maximumNameLength);
    // editingFinished comes on Return and on loss of focus, so leaving the box is enough to submit
    // the name; there is no button for it.
    connect(form->et_name, &QLineEdit::editingFinished, this, &CommonSettingsPage::onNameEditingFinished);
    // textEdited reports the user's typing but not setText(), so the handler can correct the text
    // without calling itself again.
    connect(form->et_name, &QLineEdit::textEdited, this, &CommonSettingsPage::onNametextEdited);
    connect(form->bt_change_email, &QPushButton::clicked, this, &CommonSettingsPage::onEmailClicked);
    connect(form->bt_change_pwd, &QPushButton::clicked, this, &CommonSettingsPage::onPasswordClicked);
    connect(form->bt_logout, &QPushButton::clicked, this, &CommonSettingsPage::onLogoutClicked);
    // clicked is not emitted by setChecked(), so loading the stored state does not write it back.
    connect(form->cb_auto_login, &QCheckBox::clicked, this, &CommonSettingsPage::updateAutoLoginToDB);
    connect(form->bt_change_host, &QPushButton::clicked, this, &CommonSettingsPage::onChangeHostClicked);
    connect(form->bt_reset_host, &QPushButton::clicked, this, &CommonSettingsPage::onResetHostClicked);
    connect(form->bt_set_proxy, &QPushButton::clicked, this, &CommonSettingsPage::onSetProxyClicked);
    connect(form->bt_net_test, &QPushButton::clicked, this, &CommonSettingsPage::onNetTestClicked);
    connect(network, &OvNetManagerEngine::netTestReceived, this, &CommonSettingsPage::onNetTestCallback);
    // The account's new name replaces whatever is in the box, including text that has not been
    // submitted.
    connect(account, &OvUserAccountEngine::userNameChanged, this,
            [this] { form->et_name->setText(account->displayName()); });
    connect(account, &OvUserAccountEngine::profileUpdated, this, &CommonSettingsPage::onUpdateProfileResult);
    connect(network, &OvNetManagerEngine::routeListReceived, this, &CommonSettingsPage::onRouteListRecvdata);
    connect(account, &OvUserAccountEngine::userNameCharacters, this,
            &CommonSettingsPage::onUserServerConfigRecvdata);
    connect(account, &OvUserAccountEngine::defaultNameCharacters, this,
            &CommonSettingsPage::onDefaultServerConfigRecvdata);
    connect(account, &OvUserAccountEngine::emailValidated, this, &CommonSettingsPage::onValidateMailSuccess);
    connect(changeNameTimer, &QTimer::timeout, this, &CommonSettingsPage::onChangeNameTimeout);
    netTestTimer->setObjectName(QStringLiteral("netTestTimer"));
    netTestTimer->setSingleShot(true);
    netTestTimer->setInterval(netTestTimeoutMs);
    connect(netTestTimer, &QTimer::timeout, this, &CommonSettingsPage::onNetTestTimeout);

    // Sends requests, so it runs after the route list and name character handlers are connected;
    // an answer delivered at once would otherwise be lost.
    loadRoute();
    // A first value for choosing the password dialog; the enterprise configuration response
    // requested below overwrites it.
    inEnterprise = account->inEnterprise();
    initDualWindow();
    initShareWindowOptions();
    initLowPerfMode();
    // The options are read again at click time and only the audio bit is changed, so other bits
    // stored since the page was built are preserved.
    connect(form->cb_share_capture_audio, &QCheckBox::clicked, this, [cache](bool checked) {
        cache->set(withCaptureAudio(cache->getInt32(cacheKeyShareContentOptions(), 0), checked),
                   cacheKeyShareContentOptions());
    });
    loadShareCaptureAudio();

    // The constructor parameter hides the member and may be null. The member has fallen back to
    // the shared instance in that case, hence the explicit this.
    connect(this->adaptor, &RookSdkAdaptor::sigGetEnterpriseConfigResponse, this,
            [this](bool ifInEnterprise) { inEnterprise = ifInEnterprise; });
    account->getEnterpriseConfig(account->accountId());

    // In a private build the address is shown for reading only: no change button, no editing and
    // no note about activation.
    if (isPrivateBuild()) {
        form->bt_change_email->hide();
        form->et_email->setEnabled(false);
        form->lb_emailNote->hide();
    }
    const bool routes = OvCapability::instance()->hasCapability(routeCapability);
    form->label_2->setVisible(routes);
    form->cob_route->setVisible(routes);
}

// Unregisters first, so that the cloud presenter has no registration left for a page whose Form is
// about to go.
CommonSettingsPage::~CommonSettingsPage()
{
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    if (dualTipBubble)
        dualTipBubble->deleteLater();
    delete form;
    // The network test dialogs are created with window() as parent rather than the page, so they
    // are not part of the page's own child cleanup and are deleted by hand.
    delete netTestDTDialog;
    delete netTestDialog;
    delete emailDialog;
}

// Accepts a partial map: a key that is absent leaves its widgets as they are, so an update for one
// switch does not disturb the others.
void CommonSettingsPage::onCloudConfigChanged(QMap<QString, QString> values)
{
    const QList<QPair<QString, QList<QWidget *>>> switches{
        {QStringLiteral("showChangePassword"), {form->bt_change_pwd}},
        {QStringLiteral("showMailbox"), {form->bt_change_email}},
        {QStringLiteral("showNetTest"), {form->bt_net_test}},
        {QStringLiteral("showServerConfig"),
         {form->tv_title_host, form->tv_content_host, form->fl_host, form->fl_http_port, form->fl_https_port,
          form->bt_change_host, form->bt_reset_host}},
        {QStringLiteral("commonShareSettingSwitchPC"), {form->widget_share_content}}};
    for (const auto &entry : switches) {
        const auto found = values.constFind(entry.first);
        if (found == values.constEnd())
            continue;
        // Visibility needs the exact text "true". Any other value that is present, such as "TRUE",
        // "1" or an empty string, hides the widgets.
        for (QWidget *widget : entry.second)
            widget->setVisible(found.value() == QLatin1String("true"));
    }
}

// Both dialogs are created on first use, so either pointer may still be null here.
void CommonSettingsPage::closePasswordDialogs()
{
    if (simplePasswordDialog)
        simplePasswordDialog->close();
    if (passwordDialog)
        passwordDialog->close();
}

// The name box is left alone because it follows the account's userNameChanged signal instead.
void CommonSettingsPage::refreshAccountInfo()
{
    refreshEmailLabels();
    loadShareCaptureAudio();
}

void CommonSettingsPage::setEditLocked(bool locked)
{
    form->et_name->setEnabled(!locked);
}

// --- Name ---

void CommonSettingsPage::onNameEditingFinished()
{
    // Remembers which field this page is submitting. onUpdateProfileResult() reads it to decide
    // whether a success stores a name or an e-mail address.
    pendingProfileField = OvUserAccountEngine::DisplayName;
    const QString name = form->et_name->text();
    // "A" has size 1 and is replaced by the account's name, while "Al" has size 2 and is sent. An
    // emptied box takes the first path too.
    if (name.size() >= minimumNameLength)
        account->updateProfile(OvUserAccountEngine::DisplayName, name);
    else
        form->et_name->setText(account->displayName());
}

void CommonSettingsPage::onNametextEdited(const QString &text)
{
    // An empty box is allowed while the user is retyping; onNameEditingFinished() restores the
    // name if it stays empty.
    if (text.isEmpty())
        return;
    QString name = text;
    // " Ann" becomes "Ann" while it is being typed. The check looks for a space at either end, but
    // trimmed() then removes other whitespace at the ends as well.
    if (name.startsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char(' '))) {
        name = name.trimmed();
        form->et_name->setText(name);
    }
    const QString kept = filterNameCharacters(name, exclusiveNameCharacters, defaultNameCharacters);
    // Returning when nothing was dropped leaves the box untouched, so the text cursor keeps its
    // place and no hint appears.
    if (kept == name)
        return;
    form->et_name->setText(kept);
    form->lb_symbol->setText(tr("不支持输入表情和特殊符号"));
    form->lb_symbol->show();
    QTimer::singleShot(nameHintMs, this, &CommonSettingsPage::slotHideFinishedLabel);
}

void CommonSettingsPage::slotHideFinishedLabel()
{
    form->lb_symbol->setText(QString());
    form->lb_symbol->hide();
}

// Ends the lock that onUpdateProfileResult() began after a failed update.
void CommonSettingsPage::onChangeNameTimeout()
{
    form->lb_name_error->hide();
    form->et_name->setEnabled(true);
}

// Both character lists are stored for the next edit; a name already in the box is not filtered
// again when a list arrives.
void CommonSettingsPage::onUserServerConfigRecvdata(const QString &characters)
{
    exclusiveNameCharacters = characters;
}

void CommonSettingsPage::onDefaultServerConfigRecvdata(const QString &characters)
{
    defaultNameCharacters = characters;
}

// --- E-mail ---

void CommonSettingsPage::refreshEmailLabels()
{
    const QString email = account->email();
    // With no address on record, only the title and the button change; the text in the field is
    // left as it is.
    if (email.isEmpty()) {
        form->tv_title_email->setText(tr("邮箱（未设置）"));
        form->bt_change_email->setText(tr("设置"));
        return;
    }
    form->et_email->setText(email);
    // The button reads set, change or verify according to the account's state, but all three lead
    // to onEmailClicked(), so verifying submits the address in the field again.
    if (account->emailVerified()) {
        form->tv_title_email->setText(tr("邮箱（已验证）"));
        form->bt_change_email->setText(tr("修改"));
    } else {
        form->tv_title_email->setText(tr("邮箱（未验证）"));
        form->bt_change_email->setText(tr("验证"));
    }
}

void CommonSettingsPage::onEmailClicked()
{
    const QString address = form->et_email->text();
    // Checked before pendingProfileField is set, so a badly formed address neither reaches the
    // account nor alters what a pending result is taken for.
    if (!isValidEmail(address)) {
        OvToast::instance()->showToast(this, tr("邮箱格式有误"));
        return;
    }
    pendingProfileField = OvUserAccountEngine::Email;
    // The account object still holds the old address after this call; the new one is stored when
    // onUpdateProfileResult() reports code 0.
    account->updateProfile(OvUserAccountEngine::Email, address);
}

void CommonSettingsPage::onValidateMailSuccess()
{
    // The flag is set before the refresh because refreshEmailLabels() reads it back from the
    // account.
    account->setEmailVerified(true);
    refreshEmailLabels();
}

// A code other than 0 means failure. The two known codes get a text of this page when the message
// is empty; any other failure shows the message as received.
void CommonSettingsPage::onUpdateProfileResult(int code, const QString &message, int kind)
{
    // Picture results arrive on the same signal, but this page submits only names and addresses.
    if (kind == OvUserAccountEngine::Picture)
        return;
    if (code != 0) {
        const QString icon = QLatin1String(errorToastIcon);
        const QString background = QStringLiteral("rgba(57,57,70,0.8)");
        // Returns before the name lock below, so the user can correct the address at once and the
        // name box is unaffected.
        if (message.isEmpty() && code == emailTaken) {
            OvToast::instance()->showToast(this, tr("邮箱已存在，请重新输入"));
            return;
        }
        // Puts the remembered name back into the account first, so the setText() further down
        // shows that name and not the refused one.
        if (message.isEmpty() && code == nameRefused) {
            account->setDisplayName(lastDisplayName);
            const QPoint beside = form->et_name->pos() + QPoint(205, -30);
            OvToast::instance()->showStyledToast(tr("无法使用该名称，请重新输入"), this, 3,
                                                 QStringLiteral("white"), background, false, icon, false,
                                                 beside);
        } else {
            OvToast::instance()->showStyledToast(message, this, 0, QStringLiteral("white"), background, false,
                                                 icon, true, QPoint());
        }
        form->et_name->setText(account->displayName());
        // Starts the lock: the name box stays disabled until onChangeNameTimeout() enables it
        // after changeNameLockMs.
        changeNameTimer->start();
        form->et_name->setEnabled(false);
        lastDisplayName = account->displayName();
        return;
    }
    // A changed address starts out unverified, even if the old one was verified, until
    // onValidateMailSuccess() sets the flag.
    if (pendingProfileField == OvUserAccountEngine::Email) {
        account->setEmail(form->et_email->text());
        account->setEmailVerified(false);
        refreshEmailLabels();
        // Drops the dialog of an earlier change, so at most one exists and the member refers to
        // the one the destructor has to delete.
        delete emailDialog;
        emailDialog = new OvDialog(0, 0, nullptr, false, true);
        emailDialog->setObjectName(QStringLiteral("emailValidateDialog"));
        emailDialog->setWindowTitle(tr("提示"));
        emailDialog->setTitle(tr("验证邮箱"));
        emailDialog->setMessage(
            tr("邮箱已修改成功，验证邮件已发送至您的邮箱，请查收。点击邮件中的“激活”按钮，"
               "完成邮箱验证。"));
        emailDialog->addButton(tr("确定"), 1);
        // The height is fixed and does not follow the text, so the en_US wording gets 196 pixels
        // and the other languages 176.
        emailDialog->setFixedHeight(currentAppLanguage() == QLatin1String("en_US") ? 196 : 176);
        emailDialog->moveToCenter(this);
        ModalRun::exec(emailDialog);
        return;
    }
    // Reached when a name was submitted and accepted; until now the account kept the old name.
    account->setDisplayName(form->et_name->text());
}

// Can run more than once in the page's life, which is why initShareWindowOptions() guards its
// connections with flags.
void CommonSettingsPage::onClientConfigCallback()
{
    // This name is the one to fall back to when a later change is refused.
    lastDisplayName = account->displayName();
    initShareWindowOptions();
    loadShareCaptureAudio();
}

// --- Login ---

void CommonSettingsPage::onPasswordClicked()
{
    // Enterprise accounts get a different password dialog. Either one is created on first use and
    // then reused, so closePasswordDialogs() can find it.
    if (inEnterprise) {
        if (!passwordDialog)
            passwordDialog = new PassWordDialog(window());
        passwordDialog->show();
        return;
    }
    if (!simplePasswordDialog)
        simplePasswordDialog = new SimPlePasswordDialog(window());
    simplePasswordDialog->show();
}

void CommonSettingsPage::onLogoutClicked()
{
    auto *dialog = new OvDialog(0, 0, nullptr, false, true);
    dialog->setObjectName(QStringLiteral("logoutDialog"));
    dialog->setSubTitle(tr("退出登录"));
    dialog->setMessage(tr("您确定要退出登录吗？"));
    dialog->addButton(tr("取消"), 0);
    dialog->addButton(tr("确定"), 2);
    dialog->adjustSize();
    dialog->moveToCenter(QApplication::activeWindow());
    const int sign = ModalRun::exec(dialog);
    dialog->deleteLater();
    // Only a result of 1 goes on to sign out. The dialog is merely scheduled for deletion above,
    // and its answer has already been copied to sign.
    if (sign != 1)
        return;
    logMessage("UI", 2, "Logout: %s", "CommonSettingsPage::onLogoutClicked");
    network->logout();
    adaptor->clearCallHestoryList();
    adaptor->reUserInfo();
    // Emitted last, after the logout request and the calls that clear the call list and reset the
    // user information.
    emit sigLogout();
}

void CommonSettingsPage::loadAutoLoginFromDB()
{
    // The comparison is exact: any other stored text, including the "FLASE" written below, leaves
    // the box unticked.
    form->cb_auto_login->setChecked(OvCache::instance()->getString(cacheKeyLoginAutoLoginStatus()) ==
                                    QLatin1String("TRUE"));
}

void CommonSettingsPage::updateAutoLoginToDB()
{
    // "FLASE" is what the account pages have always written; readers test for "TRUE" only.
    OvCache::instance()->set(form->cb_auto_login->isChecked() ? QStringLiteral("TRUE")
                                                              : QStringLiteral("FLASE"),
                             cacheKeyLoginAutoLoginStatus());
}

// --- Server ---

void CommonSettingsPage::fillServerFields()
{
    // Copies the configured address into the fields and so discards unsaved edits. It runs at
    // construction, after a reset and whenever the page is hidden.
    const UIConfig *config = UIConfig::instance();
    form->et_host->setText(config->serverName);
    form->et_http_port->setText(config->httpPort);
    form->et_https_port->setText(config->httpsPort);
}

void CommonSettingsPage::onChangeHostClicked()
{
    // All checks come before the first write to UIConfig, so bad input leaves the configuration as
    // it was and the user signed in.
    if (!OvNetManagerSettingsPage::isValidHostName(form->et_host->text())) {
        form->error_label->setText(tr("服务器地址输入非法，请输入有效的地址或IP"));
        form->error_label->show();
        return;
    }
    // A 0 from proxyPortFromText() is taken as an unusable port, so port 0 itself is refused as
    // well.
    if (proxyPortFromText(form->et_http_port->text()) == 0 ||
        proxyPortFromText(form->et_https_port->text()) == 0) {
        form->error_label->setText(tr("端口号输入错误"));
        form->error_label->show();
        return;
    }
    form->error_label->hide();
    UIConfig *config = UIConfig::instance();
    config->serverName = form->et_host->text();
    config->httpPort = form->et_http_port->text();
    config->httpsPort = form->et_https_port->text();
    requestLogout("CommonSettingsPage::onChangeHostClicked");
}

void CommonSettingsPage::onResetHostClicked()
{
    const OvCloudConfigPresenter *cloud = OvCloudConfigPresenter::instance();
    UIConfig *config = UIConfig::instance();
    config->serverName = cloud->value(QStringLiteral("host"));
    config->httpPort = cloud->value(QStringLiteral("httpPort"));
    config->httpsPort = cloud->value(QStringLiteral("httpsPort"));
    // Shows the restored values before the sign-out starts, since the fields do not follow
    // UIConfig by themselves.
    fillServerFields();
    requestLogout("CommonSettingsPage::onResetHostClicked");
}

// Shared by the change and reset buttons. Unlike onLogoutClicked() it asks for no confirmation and
// does not clear the call list; logName tells the two callers apart in the log.
void CommonSettingsPage::requestLogout(const char *logName)
{
    // The new address is in place before the sign-out, whose report applies it.
    UIConfig::instance()->setPendingServerUpdate(true);
    logMessage("UI", 2, "Logout: %s", logName);
    network->logout();
    emit sigLogout();
}

// --- Route ---

void CommonSettingsPage::loadRoute()
{
    logMessage("UI", 2, "%s Enter", "CommonSettingsPage::loadRoute");
    // These calls only ask; the character lists and the routes are taken up by the slots connected
    // in the constructor.
    adaptor->getDefaultServerConfig();
    network->getRouteList();
    adaptor->getUserServerConfig();
    QComboBox *box = form->cob_route;
    QStyle *style = QStyleFactory::create(QStringLiteral("windows"));
    if (style) {
        // QWidget::setStyle() does not take ownership, so the box is made the style's parent and
        // frees it. create() returns null for a style that is not available, and the box then
        // keeps its current one.
        style->setParent(box);
        box->setStyle(style);
    }
    box->setView(new QListView(box));
    // Focus comes through the Tab key alone. With a policy that accepts wheel focus, scrolling
    // over the box would focus it and defeat the check in eventFilter().
    box->setFocusPolicy(Qt::TabFocus);
    box->installEventFilter(this);
    selectedRouteIndex = 0;
    // Entry 0 is fixed and has an empty code, so routeEntries[k] sits at box index k + 1. The
    // other route methods rely on this shift.
    box->addItem(QIcon(), tr("系统默认"), QString());
    // Only the user's choice saves a route; filling and relabelling the box do not.
    connect(box, QOverload<int>::of(&QComboBox::activated), this, &CommonSettingsPage::onSelectRoute);
}

void CommonSettingsPage::onRouteListRecvdata(const OvNetRouteList &list)
{
    // A failed request keeps the entries and the selection already shown.
    if (list.code != 0) {
        logMessage("UI", 1, "%s error = %d", "CommonSettingsPage::onRouteListRecvdata", list.code);
        return;
    }
    QComboBox *box = form->cob_route;
    // Removes from the end and stops at one item, which keeps the system default entry at index 0.
    while (box->count() > 1)
        box->removeItem(box->count() - 1);
    routeEntries.clear();
    selectedRouteIndex = 0;
    for (const OvNetRoute &route : list.routes) {
        for (const OvNetRouteAddress &address : route.addresses) {
            // One running number over all entries, so that no two share one.
            const CommonRouteEntry entry{route.owner != QLatin1String("default"), route.name, address.code,
                                         address.networkType == 1, routeEntries.size() + 1};
            routeEntries.append(entry);
            box->addItem(QIcon(), routeLabel(entry), entry.routeCode);
            // The entry has just been appended, so the list size equals its box index: the second
            // entry gives size 2 and sits at index 2. The test for an empty current route keeps an
            // address with an empty code from being taken as the choice.
            if (!list.currentRoute.isEmpty() && address.code == list.currentRoute)
                selectedRouteIndex = routeEntries.size();
        }
    }
    // When the current route is not in the list this selects 0, the system default. Setting the
    // index from code does not emit activated, so nothing is saved.
    box->setCurrentIndex(selectedRouteIndex);
}

void CommonSettingsPage::onSelectRoute(int index)
{
    selectedRouteIndex = index;
    // Choosing the default removes the saved code instead of storing an empty one. An index below
    // 0 or beyond the known entries changes nothing on the network side.
    if (index == 0)
        network->deleteRouteCode();
    else if (index > 0 && index <= routeEntries.size())
        network->saveRouteCode(form->cob_route->itemData(index).toString().toUtf8());
}

// Relabels the items in place, so the selection and the route codes kept as item data survive a
// language change.
void CommonSettingsPage::retranslateRouteList()
{
    form->cob_route->setItemText(0, tr("系统默认"));
    // Stops at the shorter of the two lists, so no label is written to an item that does not
    // exist.
    for (int k = 0; k < routeEntries.size() && k + 1 < form->cob_route->count(); ++k)
        form->cob_route->setItemText(k + 1, routeLabel(routeEntries.at(k)));
}

// --- Proxy and network test ---

void CommonSettingsPage::onSetProxyClicked()
{
    auto *dialog = new ProxyDialog(nullptr, new OvNetManagerAdaptor(adaptor));
    dialog->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    dialog->setDimParent(true);
    ModalRun::exec(dialog);
    delete dialog;
}

void CommonSettingsPage::onNetTestClicked()
{
    // Each pass shows the dialog once: result 1 tests again, 0 ends, and any other result opens
    // the detailed values and then ends.
    for (;;) {
        // A test still under way is not started a second time. If the user closes the dialog early
        // and clicks again, the dialog joins the running test and waits for the same answer.
        if (!netTestRunning) {
            network->netTest();
            netTestRunning = true;
            netTestTimer->start();
        }
        const QString route = form->cob_route->currentText();
        if (!netTestDialog)
            netTestDialog = new NetTestDialog(window());
        netTestDialog->startTest(route);
        netTestDialog->show();
        const int result = ModalRun::exec(netTestDialog);
        if (result == 1)
            continue;
        if (result != 0)
            onNetTestDTClcked();
        return;
    }
}

void CommonSettingsPage::onNetTestCallback(const OvNetTestValues &result)
{
    // Kept whatever the outcome, because onNetTestDTClcked() fills the detail dialog from it
    // later.
    lastNetTestResult = result;
    netTestRunning = false;
    netTestTimer->stop();
    if (!netTestDialog)
        return;
    // An error is passed to the dialog even while it is hidden, whereas levels are shown only if
    // it is still open.
    if (result.code != 0)
        netTestDialog->showError();
    else if (!netTestDialog->isHidden())
        netTestDialog->showResult(result.receiveLevel, result.sendLevel);
}

void CommonSettingsPage::onNetTestTimeout()
{
    // An engine that never answers ends the test as failed.
    logMessage("UI", 1, "%s no answer within %d ms", "CommonSettingsPage::onNetTestTimeout",
               netTestTimeoutMs);
    // Without clearing the flag, later clicks would wait for a test that has already been given up
    // and never start a new one.
    netTestRunning = false;
    if (netTestDialog)
        netTestDialog->showError();
}

void CommonSettingsPage::onNetTestDTClcked()
{
    if (!netTestDTDialog)
        netTestDTDialog = new NetTestDTDialog(window());
    const OvNetTestValues &r = lastNetTestResult;
    // The values go in pairs, receiving before sending: jitter, packet loss, out of order, round
    // trip.
    netTestDTDialog->setValues(r.receiveJitter, r.sendJitter, r.receivePacketLoss, r.sendPacketLoss,
                               r.receiveOutOfOrder, r.sendOutOfOrder, r.receiveRoundTrip, r.sendRoundTrip);
    netTestDTDialog->show();
}

// --- Language ---

void CommonSettingsPage::loadLang()
{
    QComboBox *box = form->cob_lang;
    QStyle *style = QStyleFactory::create(QStringLiteral("windows"));
    if (style) {
        style->setParent(box);
        box->setStyle(style);
    }
    box->setView(new QListView(box));
    box->setFocusPolicy(Qt::TabFocus);
    box->installEventFilter(this);
    // QMap iterates in key order, so the box lists the languages by code and not by their
    // displayed names.
    const QMap<QString, QString> languages = supportedAppLanguages();
    const QString current = currentAppLanguage();
    // Stays 0 when the current language is not among the supported ones, so the first entry is
    // then selected.
    int index = 0;
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        // The name is what the user sees; the code travels as item data and is what
        // onSelectLange() reads.
        box->addItem(QIcon(), it.value(), it.key());
        if (it.key() == current)
            index = box->count() - 1;
        logMessage("UI", 1, "%s, supported lang: %s", "CommonSettingsPage::loadLang",
                   qUtf8Printable(it.key()));
    }
    logMessage("UI", 1, "%s, locale init index:%d, %s", "CommonSettingsPage::loadLang", index,
               qUtf8Printable(current));
    box->setCurrentIndex(index);
    // Connected after the initial index is set, so opening the page does not post a language
    // change.
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CommonSettingsPage::onSelectLange);
}

void CommonSettingsPage::onSelectLange(int index)
{
    const QString code = form->cob_lang->itemData(index).toString();
    // Also covers an index of -1, which an emptied box would report: its item data converts to an
    // empty code, which is refused unless it is a supported key.
    if (!supportedAppLanguages().contains(code)) {
        logMessage("UI", 1, "%s refused language %s", "CommonSettingsPage::onSelectLange",
                   qUtf8Printable(code));
        return;
    }
    logMessage("UI", 1, "locale loaded lang：%s", qUtf8Printable(code));
    if (code != currentAppLanguage())
        presenter->callHistory();
    // The posted event has to be on the heap because Qt deletes it after delivery. It is handled
    // after this slot returns, and the page relabels itself once changeEvent() receives
    // LanguageChange.
    QCoreApplication::postEvent(QCoreApplication::instance(), new OvLangEvent(code));
}

// --- Options ---

void CommonSettingsPage::on_cb_no_disturb_in_call_stateChanged(int state)
{
    presenter->setNoDisturbInCall(state != Qt::Unchecked);
}

void CommonSettingsPage::on_cb_recall_stateChanged(int state)
{
    presenter->setEnableCallRecovery(isChecked(state));
}

void CommonSettingsPage::on_cb_hostMeeting_noDisturb_stateChanged(int state)
{
    presenter->setNoDisturbInHosting(isChecked(state));
}

void CommonSettingsPage::on_cb_enter_sound_stateChanged(int state)
{
    OvCache::instance()->set(isChecked(state), cacheKeyEnterSound());
}

void CommonSettingsPage::on_cb_alwaysShowToolbar_stateChanged(int state)
{
    // The member is kept in step with the cache here, and showEvent() loads it again before it
    // sets the box.
    alwaysShowToolbar = state != Qt::Unchecked;
    OvCache::instance()->set(alwaysShowToolbar, cacheKeyAlwaysShowToolbar());
}

void CommonSettingsPage::initDualWindow()
{
    OvCache *cache = OvCache::instance();
    form->cb_dual_window->setChecked(cache->getBool(cacheKeyDualWindow(), false));
    connect(form->cb_dual_window, &QCheckBox::clicked, this,
            [cache](bool checked) { cache->set(checked, cacheKeyDualWindow()); });
    // QT_TRANSLATE_NOOP only marks the text for extraction; installTip() translates it on each
    // hover, so the tip follows a language change without being rebuilt.
    installTip(form->bt_dual_tips, &dualTipBubble,
               QT_TRANSLATE_NOOP("CommonSettingsPage", "在两个显示器上分别显示参会者的视频和屏幕共享内容"));
}

// Takes the address of the caller's bubble pointer because the bubble is created on the first
// hover, long after this call. That pointer has to outlive the button's hover events, so it must
// be a member and not a local variable.
void CommonSettingsPage::installTip(ImageButton *button, OvBubbleWidget **bubble, const char *text)
{
    const auto enter = [this, button, bubble, text] {
        button->setIcon(QLatin1String(tipHoverIcon));
        if (!*bubble)
            *bubble = new OvBubbleWidget(QString(), this, 2, true);
        (*bubble)->setText(QCoreApplication::translate(context, text), false);
        (*bubble)->show();
        // Centres the bubble above the button. For a 16 pixel button at (300, 200) and a bubble of
        // 120 by 40, x is 300 + 8 - 60 = 248 and y is 200 - 40 = 160. The size is read after the
        // text is set and the bubble shown, so it belongs to the current text.
        const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
        (*bubble)->move(topLeft.x() + button->width() / 2 - (*bubble)->width() / 2,
                        topLeft.y() - (*bubble)->height());
    };
    const auto leave = [button, bubble] {
        if (*bubble)
            (*bubble)->hide();
        button->setIcon(QLatin1String(tipIcon));
    };
    // installEventFilter() does not take ownership, so the watcher is given the button as its
    // parent and is destroyed with it.
    button->installEventFilter(new ButtonHoverWatcher(button, enter, leave));
}

void CommonSettingsPage::initFaceOptions()
{
    AIFaceManager *face = AIFaceManager::instance();
    form->face_view->setVisible(face->isFaceAuthorized());
    form->eb_check->setChecked(face->isFaceDetectEnabled());
    connect(face, &AIFaceManager::sigFaceAuthChanged, this, &CommonSettingsPage::onFaceAuthChanged);
    connect(face, &AIFaceManager::sigFaceEBChanged, this, &CommonSettingsPage::onEBChanged);
    // Clicks go straight to the face manager, and its change signal comes back through
    // onEBChanged(). That slot uses setChecked(), which emits no clicked signal, so the two do not
    // loop.
    connect(form->eb_check, &QCheckBox::clicked, face, &AIFaceManager::switchEB);
}

void CommonSettingsPage::onFaceAuthChanged(bool enable)
{
    form->face_view->setVisible(enable);
}

void CommonSettingsPage::onEBChanged(bool enable)
{
    form->eb_check->setChecked(enable);
}

void CommonSettingsPage::loadShareCaptureAudio()
{
    // Tests bit 0 alone: options 5 tick the box and options 4 do not. The click handler is not
    // triggered, so loading writes nothing back.
    form->cb_share_capture_audio->setChecked(OvCache::instance()->getInt32(cacheKeyShareContentOptions(), 0) &
                                             1);
}

void CommonSettingsPage::initShareEnhance()
{
    OvCache *cache = OvCache::instance();
    const bool enhance = cache->getBool(cacheKeyVideoContentEnhance(), false);
    connect(form->cb_share_enhance, &QCheckBox::clicked, this, [this, cache](bool checked) {
        cache->set(checked, cacheKeyVideoContentEnhance());
        presenter->setRemoteContentSharpenEnabled(checked);
    });
    // setChecked() does not run the click handler above, so the cache and the presenter are
    // brought into line by the two explicit calls that follow.
    form->cb_share_enhance->setChecked(enhance);
    cache->set(enhance, cacheKeyVideoContentEnhance());
    presenter->setRemoteContentSharpenEnabled(enhance);
}

// Safe to repeat: it runs at construction and on each client configuration, since the permission
// can differ between the two.
void CommonSettingsPage::initShareWindowOptions()
{
    const bool permitted = presenter->separateShareWindowPermitted();
    form->widget_share->setVisible(permitted);
    // Hidden up front so that it also disappears when the permission is missing; it returns below
    // only if separate windows are switched on.
    form->cb_share_echo_local_content->hide();
    if (!permitted)
        return;
    OvCache *cache = OvCache::instance();
    form->cb_share_multi_window->setChecked(cache->getBool(cacheKeyMultiShareWindow(), false));
    // Without this flag a later configuration would connect the handler again, and one click would
    // then run it several times.
    if (!shareWindowHandlersAttached) {
        shareWindowHandlersAttached = true;
        connect(form->cb_share_multi_window, &QCheckBox::clicked, this, [this, cache](bool checked) {
            cache->set(checked, cacheKeyMultiShareWindow());
            form->cb_share_echo_local_content->setVisible(checked);
            // Echoing depends on the separate window, so switching that off clears the echo
            // setting too. The cache is written explicitly because setChecked() does not trigger
            // the echo box's own click handler.
            if (!checked) {
                form->cb_share_echo_local_content->setChecked(false);
                cache->set(false, cacheKeyEchoLocalShareWindow());
            }
        });
        installTip(form->bt_share_multi_window_tips, &shareWindowTipBubble,
                   QT_TRANSLATE_NOOP("CommonSettingsPage", "会议中共享内容以独立窗口弹出"));
    }
    form->cb_share_echo_local_content->setVisible(form->cb_share_multi_window->isChecked());
    form->cb_share_echo_local_content->setChecked(cache->getBool(cacheKeyEchoLocalShareWindow(), false));
    if (!echoHandlerAttached) {
        echoHandlerAttached = true;
        connect(form->cb_share_echo_local_content, &QCheckBox::clicked, this,
                [cache](bool checked) { cache->set(checked, cacheKeyEchoLocalShareWindow()); });
    }
}

void CommonSettingsPage::initLowPerfMode()
{
    OvCache *cache = OvCache::instance();
    form->cb_lowPerMode->setChecked(cache->getBool(cacheKeyPerModeState(), false));
    applyLowPerfModeLater();
    connect(form->cb_lowPerMode, &QCheckBox::clicked, this, [this, cache](bool checked) {
        cache->set(checked, cacheKeyPerModeState());
        // Records that the user made the choice. on_sigLowPerfMode() writes the same state but not
        // this mark, so the two origins stay distinguishable.
        cache->set(true, cacheKeyPerModeUserHaveBeenChecked());
        presenter->setLowPerfMode(checked);
    });
    installTip(form->bt_lowPerModeInfo, &lowPerfTipBubble,
               QT_TRANSLATE_NOOP("CommonSettingsPage", "当前设备性能不足时，优先保障音视频不卡顿"));
}

void CommonSettingsPage::applyLowPerfModeLater()
{
    // The cache is read when the timer fires, not when it is set, so if the mode changes within
    // the delay the latest value is applied. Passing the page as context cancels the call if the
    // page is destroyed first.
    QTimer::singleShot(lowPerfModeDelayMs, this, [this] {
        presenter->setLowPerfMode(OvCache::instance()->getBool(cacheKeyPerModeState(), false));
    });
}

void CommonSettingsPage::on_sigLowPerfMode(bool isLowPerfMode)
{
    logMessage("UI", 1, "line: %d, func: %s", __LINE__, "CommonSettingsPage::on_sigLowPerfMode");
    form->cb_lowPerMode->setChecked(isLowPerfMode);
    // Stored before applyLowPerfModeLater(), which takes its value from the cache and not from the
    // argument.
    OvCache::instance()->set(isLowPerfMode, cacheKeyPerModeState());
    applyLowPerfModeLater();
}

// --- Events ---

bool CommonSettingsPage::event(QEvent *event)
{
    // Events that QuickApplication claims for this page, which subscribed to sigLowPerfMode, end
    // here; the rest go on to the base class.
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    return BasePagerWidget::event(event);
}

bool CommonSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    // An unfocused box keeps its choice while the page scrolls under the wheel.
    if (event->type() == QEvent::Wheel) {
        // Applies to the language and route boxes, where this filter is installed. Once such a box
        // has focus, the wheel changes its choice as usual.
        if (auto *box = qobject_cast<QComboBox *>(watched); box && !box->hasFocus())
            return true;
    }
    return BasePagerWidget::eventFilter(watched, event);
}

void CommonSettingsPage::showEvent(QShowEvent *event)
{
    // These settings are read again because the cache may have changed while the page was hidden.
    // The toolbar box uses stateChanged, so a difference runs its handler, which stores the value
    // just read.
    OvCache *cache = OvCache::instance();
    form->cb_dual_window->setChecked(cache->getBool(cacheKeyDualWindow(), false));
    form->cb_lowPerMode->setChecked(cache->getBool(cacheKeyPerModeState(), false));
    alwaysShowToolbar = cache->getBool(cacheKeyAlwaysShowToolbar(), true);
    form->cb_alwaysShowToolbar->setChecked(alwaysShowToolbar);
    BasePagerWidget::showEvent(event);
}

void CommonSettingsPage::hideEvent(QHideEvent *event)
{
    // Server edits that were never submitted are dropped, so the page next appears with the
    // address from UIConfig.
    fillServerFields();
    BasePagerWidget::hideEvent(event);
}

void CommonSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: retranslateUi() resets the e-mail title and button to neutral texts,
        // and refreshEmailLabels() then restores the wording for the account's actual state.
        form->retranslateUi();
        retranslateRouteList();
        refreshEmailLabels();
    }
    BasePagerWidget::changeEvent(event);
}
