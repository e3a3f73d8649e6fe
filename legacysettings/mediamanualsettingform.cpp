/*
 * Builds the widget tree of the manual media settings: a back row, a separator, a two-line notice
 * with a clickable reset label, and a stack with an audio and a video page. setupUi creates
 * everything, stores the widgets that are needed later in members, then calls retranslateUi and
 * makes the video page current. Texts are looked up at run time by formText and listed once more
 * in the table at the end for the translation tools. No signal is connected and no setting is read
 * here; that is left to the code using the form. The notice does not follow the stack, so
 * setNoticeTexts has to be called when the page changes.
 */
#include "mediamanualsettingform.h"

#include "namedwidget.h"

#include <ovcombobox.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Must be the same as the context in the table at the end of the file; with another name the
// lookups find nothing and the source texts appear.
constexpr char formContext[] = "MediaManualSettingPage";

// Looks a text up at run time. The translation tools cannot collect strings passed through this
// helper, so each new text also needs an entry in the table below. A text without a translation
// comes back unchanged.
QString formText(const char *source)
{
    return QCoreApplication::translate(formContext, source);
}

// Makes a list of a fixed width and a height of 32. The fixed size sets minimum and maximum alike,
// so the size policy cannot stretch it.
OvComboBox *listBox(QWidget *parent, const char *name, int width)
{
    auto *box = namedWidget<OvComboBox>(parent, name);
    box->setFixedSize(width, 32);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return box;
}

// Bottom alignment keeps the title close to the list under it when the label gets more height than
// it needs.
QLabel *titleLabel(QWidget *parent, const char *name)
{
    auto *title = namedWidget<QLabel>(parent, name);
    title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return title;
}

// A list in a row of its own, the rest of the row empty.
QWidget *listRow(QWidget *parent, const char *name, OvComboBox *box, int spacerWidth)
{
    auto *row = namedWidget<QWidget>(parent, name);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The list was created as a child of the page; from here the row owns it.
    box->setParent(row);
    layout->addWidget(box, 4);
    // The list cannot grow beyond its fixed width, so this spacer takes the rest of the row. Its
    // width is only a preferred size: it may shrink, so 666 does not force the page to be that
    // wide.
    layout->addSpacerItem(new QSpacerItem(spacerWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

// Builds one cell of the video grid, a title above a list. title and box are references to the
// caller's pointers, so the form's members are set as a side effect while the returned cell goes
// into the layout.
QWidget *videoCell(QWidget *parent, const char *name, QLabel *&title, const char *titleName, OvComboBox *&box,
                   const char *boxName)
{
    auto *cell = namedWidget<QWidget>(parent, name);
    auto *layout = new QVBoxLayout(cell);
    layout->setSpacing(7);
    layout->setContentsMargins(0, 0, 0, 0);
    title = titleLabel(cell, titleName);
    box = listBox(cell, boxName, 302);
    layout->addWidget(title);
    layout->addWidget(box);
    return cell;
}

// Builds a hint of two labels that read as one sentence, "重启" followed by "后配置生效"; the zero
// spacing hides the seam. The two label pointers are handed back through the references. Only the
// first label has the hand cursor, and a plain QLabel has no clicked signal, so reacting to it
// means catching its mouse events.
QWidget *restartHint(QWidget *parent, const char *name, QLabel *&restart, const char *restartName,
                     QLabel *&effect, const char *effectName)
{
    auto *hint = namedWidget<QWidget>(parent, name);
    auto *layout = new QHBoxLayout(hint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    restart = namedWidget<QLabel>(hint, restartName);
    restart->setCursor(Qt::PointingHandCursor);
    effect = namedWidget<QLabel>(hint, effectName);
    layout->addWidget(restart);
    layout->addWidget(effect);
    layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return hint;
}
} // namespace

// Call it once for a page: a widget accepts only one layout, and a second call would create the
// child widgets again. Each widget ends up below the page, which deletes it.
void MediaManualSettingForm::setupUi(QWidget *page)
{
    page->resize(827, 505);
    auto *verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    const QMargins margins = verticalLayout->contentsMargins();
    // Only the left and bottom margins are fixed; top and right keep the values of the current
    // style.
    verticalLayout->setContentsMargins(11, margins.top(), margins.right(), 9);

    auto *widget = namedWidget<QWidget>(page, "widget");
    auto *horizontalLayout = new QHBoxLayout(widget);
    // Left is zero so that the back button lines up with the rest of the column; the other three
    // margins stay as the style gives them.
    horizontalLayout->setContentsMargins(0, horizontalLayout->contentsMargins().top(),
                                         horizontalLayout->contentsMargins().right(),
                                         horizontalLayout->contentsMargins().bottom());
    bt_AudioManual_back = namedWidget<QPushButton>(widget, "bt_AudioManual_back");
    bt_AudioManual_back->setStyleSheet(QStringLiteral("text-align : left;"));
    bt_AudioManual_back->setIcon(QIcon(QStringLiteral(":/res/login/icon-back@2x.png")));
    bt_AudioManual_back->setCursor(Qt::PointingHandCursor);
    horizontalLayout->addWidget(bt_AudioManual_back);
    horizontalLayout->addSpacerItem(new QSpacerItem(675, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(widget);

    line = namedWidget<QFrame>(page, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    // A plain frame line is drawn in the foreground colour, so "color" is the property that tints
    // it.
    line->setStyleSheet(QStringLiteral("color: rgb(235, 235, 235);"));
    verticalLayout->addWidget(line);

    label_AudioManual_notice = namedWidget<QLabel>(page, "label_AudioManual_notice");
    verticalLayout->addWidget(label_AudioManual_notice);
    auto *widget_2 = namedWidget<QWidget>(page, "widget_2");
    auto *horizontalLayout_4 = new QHBoxLayout(widget_2);
    horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
    // The second half of the notice and the reset label sit side by side without a gap, so the
    // clickable words continue the sentence.
    horizontalLayout_4->setSpacing(0);
    label_AudioManual_notice_2 = namedWidget<QLabel>(widget_2, "label_AudioManual_notice_2");
    label_AudioManual_notice_click = namedWidget<QLabel>(widget_2, "label_AudioManual_notice_click");
    label_AudioManual_notice_click->setCursor(Qt::PointingHandCursor);
    horizontalLayout_4->addWidget(label_AudioManual_notice_2);
    horizontalLayout_4->addWidget(label_AudioManual_notice_click);
    horizontalLayout_4->addStretch();
    verticalLayout->addWidget(widget_2);

    stackedWidget = namedWidget<QStackedWidget>(page, "stackedWidget");
    page_Audio = namedWidget<QWidget>(stackedWidget, "page_Audio");
    auto *verticalLayout_2 = new QVBoxLayout(page_Audio);
    verticalLayout_2->setSpacing(7);
    verticalLayout_2->setContentsMargins(0, 10, 0, 0);
    label_AudioManual_notice_3 = titleLabel(page_Audio, "label_AudioManual_notice_3");
    // The lists are created before the rows, because listRow takes an existing list and moves it
    // into its row.
    comboBox_AudioManual_useOsHandle = listBox(page_Audio, "comboBox_AudioManual_useOsHandle", 526);
    label_AudioManual_notice_4 = titleLabel(page_Audio, "label_AudioManual_notice_4");
    label_AudioManual_notice_4->setFixedHeight(20);
    comboBox_AudioManual_cleanReplyVoice = listBox(page_Audio, "comboBox_AudioManual_cleanReplyVoice", 526);
    label_5 = titleLabel(page_Audio, "label_5");
    comboBox_AudioManual_backgroundNoise = listBox(page_Audio, "comboBox_AudioManual_backgroundNoise", 526);
    verticalLayout_2->addWidget(label_AudioManual_notice_3);
    verticalLayout_2->addWidget(listRow(page_Audio, "widget_3", comboBox_AudioManual_useOsHandle, 666));
    verticalLayout_2->addWidget(label_AudioManual_notice_4);
    verticalLayout_2->addWidget(listRow(page_Audio, "widget_4", comboBox_AudioManual_cleanReplyVoice, 666));
    verticalLayout_2->addWidget(label_5);
    verticalLayout_2->addWidget(listRow(page_Audio, "widget_12", comboBox_AudioManual_backgroundNoise, 259));

    // A row of its own for voice enhancement: the check box, a small information button and a
    // label, kept to the left by the spacer.
    widget_13 = namedWidget<QWidget>(page_Audio, "widget_13");
    auto *horizontalLayout_10 = new QHBoxLayout(widget_13);
    horizontalLayout_10->setContentsMargins(0, 0, 0, 0);
    cb_enhanceVoice = namedWidget<QCheckBox>(widget_13, "cb_enhanceVoice");
    pb_enhanceVoiceInfo = namedWidget<QPushButton>(widget_13, "pb_enhanceVoiceInfo");
    pb_enhanceVoiceInfo->setStyleSheet(QStringLiteral(" background-color: white;\nborder:none;"));
    pb_enhanceVoiceInfo->setIcon(QIcon(QStringLiteral(":/res/SettingsPage/waitcomment.svg")));
    pb_enhanceVoiceInfo->setIconSize(QSize(12, 12));
    lb_enhanceVoice = namedWidget<QLabel>(widget_13, "lb_enhanceVoice");
    horizontalLayout_10->addWidget(cb_enhanceVoice);
    horizontalLayout_10->addWidget(pb_enhanceVoiceInfo);
    horizontalLayout_10->addWidget(lb_enhanceVoice);
    horizontalLayout_10->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addWidget(widget_13);
    verticalLayout_2->addStretch();
    // Being a child of the stack does not make a widget one of its pages; this call does. The
    // order of the calls gives the indexes: audio is 0, video is 1.
    stackedWidget->addWidget(page_Audio);

    page_Video = namedWidget<QWidget>(stackedWidget, "page_Video");
    auto *gridLayout_2 = new QGridLayout(page_Video);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    // The grid has two columns: encoding and decoding acceleration in row 0, capture and rendering
    // in row 1. Each call also fills the two members named in its arguments.
    gridLayout_2->addWidget(videoCell(page_Video, "widget_5", label, "label",
                                      comboBox_VideoManual_encodeSpeed, "comboBox_VideoManual_encodeSpeed"),
                            0, 0);
    gridLayout_2->addWidget(videoCell(page_Video, "widget_6", label_2, "label_2",
                                      comboBox_VideoManual_decodeSpeed, "comboBox_VideoManual_decodeSpeed"),
                            0, 1);
    gridLayout_2->addWidget(videoCell(page_Video, "widget_7", label_3, "label_3",
                                      comboBox_VideoManual_capture, "comboBox_VideoManual_capture"),
                            1, 0);
    gridLayout_2->addWidget(videoCell(page_Video, "widget_8", label_4, "label_4", comboBox_VideoManual_render,
                                      "comboBox_VideoManual_render"),
                            1, 1);
    widget_11 = namedWidget<QWidget>(page_Video, "widget_11");
    // Fixes the height of the hint row, so it takes up no spare height.
    widget_11->setFixedHeight(20);
    auto *horizontalLayout_7 = new QHBoxLayout(widget_11);
    horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_7->addWidget(
        restartHint(widget_11, "widget_9", label_rebot, "label_rebot", label_6, "label_6"));
    horizontalLayout_7->addWidget(
        restartHint(widget_11, "widget_10", label_rebot_2, "label_rebot_2", label_8, "label_8"));
    // Spans one row and both columns, which leaves room for the two hints side by side.
    gridLayout_2->addWidget(widget_11, 2, 0, 1, 2);
    // Row 3 holds only this expanding spacer, which takes the spare height and keeps the lists at
    // the top.
    gridLayout_2->addItem(new QSpacerItem(20, 300, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    stackedWidget->addWidget(page_Video);
    verticalLayout->addWidget(stackedWidget);

    // Has to follow the creation of all widgets, since it writes to members that are set only
    // above.
    retranslateUi(page);
    // Selects the page and nothing else; the notice stays as setNoticeTexts last left it.
    stackedWidget->setCurrentWidget(page_Video);
}

// Sets the texts for the current language, at setup and whenever it is called again. It also puts
// the notice back to the audio wording, so a caller showing the video page has to call
// setNoticeTexts(false) afterwards.
void MediaManualSettingForm::retranslateUi(QWidget *page)
{
    page->setWindowTitle(formText("Form"));
    bt_AudioManual_back->setText(formText("返回"));
    setNoticeTexts(true);
    label_AudioManual_notice_click->setText(formText("恢复默认配置"));
    label_AudioManual_notice_3->setText(formText("使用操作系统进行音频处理"));
    label_AudioManual_notice_4->setText(formText("回声消除"));
    label_5->setText(formText("背景噪音抑制"));
    cb_enhanceVoice->setText(formText("增强您的声音"));
    // A fixed text outside the translation table. Whatever was set on this label before is
    // overwritten by each call, so the real text has to be set after it.
    lb_enhanceVoice->setText(QStringLiteral("TextLabel"));
    label->setText(formText("视频编码硬件加速"));
    label_2->setText(formText("视频解码硬件加速"));
    label_3->setText(formText("视频采集方法"));
    label_4->setText(formText("视频渲染方法"));
    // Both hints share their wording, so one table entry serves two labels.
    for (QLabel *restart : {label_rebot, label_rebot_2})
        restart->setText(formText("重启"));
    for (QLabel *effect : {label_6, label_8})
        effect->setText(formText("后配置生效"));
}

// Chooses the audio or video wording for both halves of the notice. The first label ends in "请在"
// and the second carries the sentence on, so they have to change together. Each variant is a
// complete literal, because a translation is found by its whole source text; assembling it from
// parts would miss the entry.
void MediaManualSettingForm::setNoticeTexts(bool audio)
{
    // The compiler joins adjacent literals, so the line breaks may differ from those in the table,
    // but the joined characters must be the same. A change of wording here has to be made in the
    // table and in the translations too.
    label_AudioManual_notice->setText(
        audio ? formText(
                    "通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，请勿随意修改配置，"
                    "出现音频问题时，请在")
              : formText(
                    "通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，请勿随意修改配置，"
                    "出现视频问题时，请在"));
    label_AudioManual_notice_2->setText(
        audio ? formText("专业人员的帮助下进行音频配置。如果您不小心进行了修改，您还可一键")
              : formText("专业人员的帮助下进行视频频配置。如果您不小心进行了修改，您还可一键"));
}

// The form's texts for the translation tools.
[[maybe_unused]] static const char *const mediaManualFormTexts[] = {
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "Form"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "返回"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "恢复默认配置"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "使用操作系统进行音频处理"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "回声消除"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "背景噪音抑制"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "增强您的声音"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "视频编码硬件加速"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "视频解码硬件加速"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "视频采集方法"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "视频渲染方法"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "重启"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "后配置生效"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作"
                                                "的后果，请勿随意修改配置，出现音频问题时，请在"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage", "通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作"
                                                "的后果，请勿随意修改配置，出现视频问题时，请在"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage",
                      "专业人员的帮助下进行音频配置。如果您不小心进行了修改，您还可一键"),
    QT_TRANSLATE_NOOP("MediaManualSettingPage",
                      "专业人员的帮助下进行视频频配置。如果您不小心进行了修改，您还可一键"),
};
