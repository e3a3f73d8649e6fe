/*
 * Builds the advanced media page and keeps its boxes, the cache and the engine in step. A pick in
 * a box goes through onComboActivated to choose, which stores it and then either sends it to the
 * engine or shows a restart hint; restoring the defaults also goes through choose. Voice
 * enhancement runs apart through handleEnhanceVoiceAction, and its row appears when the engine
 * offers it. The boxes are addressed by their position in manualChoiceLists, and m_manualType
 * tells which half, audio or video, the notice and the restore act on. showManualPage sets it, so
 * call that before showing the page.
 */
#include "ovmediamanualsettingpage.h"

#include "ovmediamanualchoices.h"
#include "voiceprint.h"

#include <applanguage.h>
#include <apprestart.h>
#include <buttonhoverwatcher.h>
#include <cachekeys.h>
#include <imagebutton.h>
#include <logging.h>
#include <modalrun.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <ovlineeditdropbox.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>
#include <svgcheckbox.h>
#include <utils.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char manualContext[] = "OvMediaManualSettingPage";
constexpr char mediaManualStyleSheet[] = ":/stylesheet/newSettings/style_new_settings_mediaManual.qss";
constexpr char betaIcon[] = ":/res/newSettings/beta.svg";
constexpr char infoTipIcon[] = ":/res/SettingsPage/waitcomment.svg";
constexpr char infoTipHoverIcon[] = ":/res/SettingsPage/iwaitcomment.svg";
constexpr char reparseStyle[] = "background-color: white; border:none; color: rgba(56, 118, 255, 0.8)";
constexpr char waitingStyle[] = "background-color: white; border:none; color: rgba(57, 57, 70, 0.6)";

QString choiceText(const OvManualChoice &choice)
{
    // Names of techniques such as Direct3D11 are shown as they stand. They are plain ASCII, so
    // fromLatin1 suffices; a Chinese text without the translated flag would come out garbled.
    return choice.translated ? QApplication::translate(manualContext, choice.text)
                             : QString::fromLatin1(choice.text);
}

bool manualPageInEnglish()
{
    return currentAppLanguage() == QLatin1String("en_US");
}
} // namespace

namespace Ui {

// The page's widgets, built in code under the names the style sheet and the tests address.
class OvMediaManualSettingPage
{
public:
    OvPushButton *bt_AudioManual_back;
    QLabel *title;
    QLabel *label_7;
    QLabel *label_AudioManual_notice;
    QStackedWidget *stackedWidget;
    QWidget *page_Audio;
    QWidget *page_Video;
    QLabel *label_AudioManual_notice_3;
    QLabel *label_AudioManual_notice_4;
    QLabel *label_5;
    QWidget *widget_13;
    SvgCheckBox *cb_enhanceVoice;
    QLabel *lb_betaTip;
    ImageButton *pb_enhanceVoiceInfo;
    // Its text doubles as state: eventFilter offers a new voice analysis only while the label
    // shows the text for it.
    QLabel *lb_enhanceVoice;
    QLabel *label;
    QLabel *label_2;
    QLabel *label_3;
    QLabel *label_4;
    QWidget *widget_11;
    QLabel *label_rebot;
    QLabel *label_6;
    QWidget *widget_10;
    QLabel *label_rebot_2;
    QLabel *label_8;
    // One box per row of manualChoiceLists, at the same position. The page loops up to the table's
    // size and indexes this array without a check, so a new row needs a larger array and a
    // labelledList call of its own.
    OvLineEditDropBox *boxes[7];

    void setupUi(QWidget *page)
    {
        page->setWindowTitle(QStringLiteral("Form"));
        page->setMaximumWidth(504);
        auto *verticalLayout = new QVBoxLayout(page);
        verticalLayout->setSpacing(20);
        verticalLayout->setContentsMargins(24, 0, 24, 0);

        auto *widget = new QWidget(page);
        widget->setObjectName(QStringLiteral("widget"));
        auto *horizontalLayout = new QHBoxLayout(widget);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        bt_AudioManual_back = new OvPushButton(widget);
        bt_AudioManual_back->setObjectName(QStringLiteral("bt_AudioManual_back"));
        bt_AudioManual_back->setFixedSize(50, 20);
        bt_AudioManual_back->setIconSize(QSize(14, 14));
        bt_AudioManual_back->setCursor(Qt::PointingHandCursor);
        title = new QLabel(widget);
        title->setObjectName(QStringLiteral("title"));
        title->setAlignment(Qt::AlignCenter);
        horizontalLayout->addWidget(bt_AudioManual_back);
        horizontalLayout->addWidget(title, 1);
        // Keeps the title centred over the page.
        horizontalLayout->addSpacing(100);
        verticalLayout->addWidget(widget);

        auto *widget_2 = new QWidget(page);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        widget_2->setFixedHeight(88);
        auto *verticalLayout_10 = new QVBoxLayout(widget_2);
        verticalLayout_10->setSpacing(8);
        verticalLayout_10->setContentsMargins(0, 0, 0, 0);
        label_7 = makeLabel(widget_2, "label_7");
        label_7->setFixedHeight(20);
        label_AudioManual_notice = makeLabel(widget_2, "label_AudioManual_notice");
        label_AudioManual_notice->setTextFormat(Qt::RichText);
        // Leaves the link to the page: QLabel then emits linkActivated instead of opening the
        // address itself.
        label_AudioManual_notice->setOpenExternalLinks(false);
        label_AudioManual_notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        verticalLayout_10->addWidget(label_7);
        verticalLayout_10->addWidget(label_AudioManual_notice, 1);
        verticalLayout->addWidget(widget_2);

        stackedWidget = new QStackedWidget(page);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
        verticalLayout->addWidget(stackedWidget, 1);
        setupAudio();
        setupVideo();
        // The two pages are created without a parent; adding them here hands them to the stacked
        // widget, which then deletes them.
        stackedWidget->addWidget(page_Audio);
        stackedWidget->addWidget(page_Video);
        stackedWidget->setCurrentWidget(page_Video);
        // Comes last because it writes to the labels and boxes that the steps above create.
        retranslateUi();
    }

    void retranslateUi()
    {
        title->setText(QApplication::translate("OvMediaManualSettingPage", "高级设置"));
        label_7->setText(QApplication::translate("OvMediaManualSettingPage", "高级设置"));
        label_AudioManual_notice_3->setText(
            QApplication::translate("OvMediaManualSettingPage", "使用操作系统进行音频处理"));
        label_AudioManual_notice_4->setText(QApplication::translate("OvMediaManualSettingPage", "回声消除"));
        label_5->setText(QApplication::translate("OvMediaManualSettingPage", "背景噪音抑制"));
        cb_enhanceVoice->setText(QApplication::translate("OvMediaManualSettingPage", "个性化人声增强"));
        label->setText(QApplication::translate("OvMediaManualSettingPage", "视频编码硬件加速"));
        label_2->setText(QApplication::translate("OvMediaManualSettingPage", "视频解码硬件加速"));
        label_3->setText(QApplication::translate("OvMediaManualSettingPage", "视频采集方法"));
        label_4->setText(QApplication::translate("OvMediaManualSettingPage", "视频渲染方法"));
        label_rebot->setText(QApplication::translate("OvMediaManualSettingPage", "重启"));
        label_6->setText(QApplication::translate("OvMediaManualSettingPage", "后配置生效"));
        label_rebot_2->setText(QApplication::translate("OvMediaManualSettingPage", "重启"));
        label_8->setText(QApplication::translate("OvMediaManualSettingPage", "后配置生效"));
        // In the order of boxes, so that each box gets its own title as accessible name: boxes[3]
        // is the video encoding list and takes the text of label.
        const QLabel *titles[7] = {label_AudioManual_notice_3,
                                   label_AudioManual_notice_4,
                                   label_5,
                                   label,
                                   label_2,
                                   label_3,
                                   label_4};
        for (int i = 0; i < 7; ++i)
            boxes[i]->setAccessibleName(titles[i]->text());
        const QString info = QApplication::translate("OvMediaManualSettingPage", "说明");
        pb_enhanceVoiceInfo->setToolTip(info);
        pb_enhanceVoiceInfo->setAccessibleName(info);
    }

private:
    static QLabel *makeLabel(QWidget *parent, const char *name)
    {
        auto *text = new QLabel(parent);
        text->setObjectName(QLatin1String(name));
        return text;
    }

    // A titled list: the title above the read-only box.
    QWidget *labelledList(QWidget *parent, int list, QLabel *&titleLabel, const char *titleName)
    {
        auto *holder = new QWidget(parent);
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        titleLabel = makeLabel(holder, titleName);
        titleLabel->setFixedHeight(20);
        auto *box = new OvLineEditDropBox(holder);
        box->setObjectName(QLatin1String(manualChoiceLists().at(list).boxName));
        box->setFixedHeight(32);
        // Registers the box under its row number. setupAudio fills 0 to 2 and setupVideo 3 to 6;
        // listBox would read an unset pointer for a number left out.
        boxes[list] = box;
        layout->addWidget(titleLabel);
        layout->addWidget(box);
        return holder;
    }

    void setupAudio()
    {
        page_Audio = new QWidget;
        page_Audio->setObjectName(QStringLiteral("page_Audio"));
        auto *verticalLayout_9 = new QVBoxLayout(page_Audio);
        verticalLayout_9->setSpacing(23);
        verticalLayout_9->setContentsMargins(0, 0, 0, 0);
        auto *widget_3 = new QWidget(page_Audio);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        auto *listsLayout = new QVBoxLayout(widget_3);
        listsLayout->setContentsMargins(0, 0, 0, 0);
        listsLayout->setSpacing(23);
        listsLayout->addWidget(
            labelledList(widget_3, 0, label_AudioManual_notice_3, "label_AudioManual_notice_3"));
        listsLayout->addWidget(
            labelledList(widget_3, 1, label_AudioManual_notice_4, "label_AudioManual_notice_4"));
        listsLayout->addWidget(labelledList(widget_3, 2, label_5, "label_5"));
        verticalLayout_9->addWidget(widget_3);

        widget_13 = new QWidget(page_Audio);
        widget_13->setObjectName(QStringLiteral("widget_13"));
        auto *row = new QHBoxLayout(widget_13);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        cb_enhanceVoice = new SvgCheckBox(widget_13);
        cb_enhanceVoice->setObjectName(QStringLiteral("cb_enhanceVoice"));
        cb_enhanceVoice->setIconSize(QSize(14, 14));
        lb_betaTip = makeLabel(widget_13, "lb_betaTip");
        pb_enhanceVoiceInfo = new ImageButton(widget_13);
        pb_enhanceVoiceInfo->setObjectName(QStringLiteral("pb_enhanceVoiceInfo"));
        pb_enhanceVoiceInfo->setFixedSize(20, 20);
        pb_enhanceVoiceInfo->setIconSize(QSize(14, 14));
        pb_enhanceVoiceInfo->setUseSvg(true);
        pb_enhanceVoiceInfo->setIcon(QString::fromLatin1(infoTipIcon));
        lb_enhanceVoice = makeLabel(widget_13, "lb_enhanceVoice");
        lb_enhanceVoice->setCursor(Qt::PointingHandCursor);
        row->addWidget(cb_enhanceVoice);
        row->addWidget(lb_betaTip);
        row->addWidget(pb_enhanceVoiceInfo);
        row->addWidget(lb_enhanceVoice);
        row->addStretch();
        verticalLayout_9->addWidget(widget_13);
        verticalLayout_9->addStretch();
    }

    QWidget *restartHint(QWidget *parent, const char *name, QLabel *&restart, const char *restartName,
                         QLabel *&effect, const char *effectName)
    {
        auto *holder = new QWidget(parent);
        holder->setObjectName(QLatin1String(name));
        // The fixed height keeps the row's space while both labels inside are hidden, so the lists
        // do not shift when choose shows a hint.
        holder->setFixedHeight(20);
        auto *layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        restart = makeLabel(holder, restartName);
        restart->setCursor(Qt::PointingHandCursor);
        effect = makeLabel(holder, effectName);
        layout->addWidget(restart);
        layout->addWidget(effect);
        layout->addStretch();
        return holder;
    }

    void setupVideo()
    {
        page_Video = new QWidget;
        page_Video->setObjectName(QStringLiteral("page_Video"));
        auto *gridLayout_2 = new QGridLayout(page_Video);
        gridLayout_2->setSpacing(8);
        gridLayout_2->setContentsMargins(0, 0, 0, 0);
        auto *widget_5 = new QWidget(page_Video);
        widget_5->setObjectName(QStringLiteral("widget_5"));
        auto *gridLayout_3 = new QGridLayout(widget_5);
        gridLayout_3->setContentsMargins(0, 0, 0, 0);
        gridLayout_3->setHorizontalSpacing(16);
        gridLayout_3->setVerticalSpacing(8);
        gridLayout_3->addWidget(labelledList(widget_5, 3, label, "label"), 0, 0);
        gridLayout_3->addWidget(labelledList(widget_5, 4, label_2, "label_2"), 0, 1);
        gridLayout_3->addWidget(labelledList(widget_5, 5, label_3, "label_3"), 1, 0);
        gridLayout_3->addWidget(labelledList(widget_5, 6, label_4, "label_4"), 1, 1);
        widget_11 = new QWidget(widget_5);
        widget_11->setObjectName(QStringLiteral("widget_11"));
        widget_11->setFixedHeight(20);
        auto *hintLayout = new QHBoxLayout(widget_11);
        hintLayout->setContentsMargins(0, 0, 0, 0);
        hintLayout->addWidget(
            restartHint(widget_11, "widget_9", label_rebot, "label_rebot", label_6, "label_6"));
        // Column 0 lies under the capture list and column 1 under the render list, so each restart
        // hint stands beneath the box that causes it.
        gridLayout_3->addWidget(widget_11, 2, 0);
        widget_10 = restartHint(widget_5, "widget_10", label_rebot_2, "label_rebot_2", label_8, "label_8");
        gridLayout_3->addWidget(widget_10, 2, 1);
        gridLayout_2->addWidget(widget_5, 0, 0);
        gridLayout_2->setRowStretch(1, 1);
    }
};

} // namespace Ui

OvMediaManualSettingPage::OvMediaManualSettingPage(QWidget *parent, OvMediaManualEngine *engine)
    : QWidget(parent)
    , ui(new Ui::OvMediaManualSettingPage)
    , m_engine(engine)
{
    setObjectName(QStringLiteral("OvMediaManualSettingPage"));
    // The page takes ownership of the engine, which therefore must not be null or be deleted
    // elsewhere.
    m_engine->setParent(this);
    ui->setupUi(this);
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(mediaManualStyleSheet))));
    // Labels have no signal for a plain click, so eventFilter catches the presses on these
    // widgets, the back button among them.
    for (QObject *watched :
         {static_cast<QObject *>(ui->bt_AudioManual_back), static_cast<QObject *>(ui->label_rebot),
          static_cast<QObject *>(ui->label_rebot_2), static_cast<QObject *>(ui->lb_enhanceVoice)})
        watched->installEventFilter(this);
    ui->lb_betaTip->setPixmap(QIcon(QString::fromLatin1(betaIcon)).pixmap(QSize(36, 16)));
    ui->lb_betaTip->setFixedSize(36, 16);
    // Stays hidden until applyUiCustomization finds the feature on offer, now or when a client
    // configuration arrives.
    ui->widget_13->hide();
    fillChoiceLists();
    for (OvLineEditDropBox *box : ui->boxes)
        connect(box, &OvLineEditDropBox::sigItemClick, this, &OvMediaManualSettingPage::onComboActivated);
    connect(ui->cb_enhanceVoice, &QCheckBox::stateChanged, this,
            &OvMediaManualSettingPage::on_cb_enhanceVoice_stateChanged);
    connect(m_engine, &OvMediaManualEngine::clientConfigArrived, this,
            &OvMediaManualSettingPage::onClientConfigCallback);
    connect(ui->label_AudioManual_notice, &QLabel::linkActivated, this,
            &OvMediaManualSettingPage::_handleRestoreLinkActived, Qt::UniqueConnection);
    // Needs the filled lists, since it selects entries by index. applyUiCustomization follows, so
    // voice enhancement is sent once with the stored choices and, where offered, once more on its
    // own.
    loadChoices();
    applyUiCustomization();
}

OvMediaManualSettingPage::~OvMediaManualSettingPage()
{
    // The dialogs are not children of the page, so they would outlive it. deleteLater also holds
    // when the page dies during one of their signals.
    for (OvDialog *dialog : {restoreDialog, declarationDialog, reparseDialog})
        if (dialog)
            dialog->deleteLater();
    if (infoBubble)
        infoBubble->deleteLater();
    // Frees only the struct of pointers; the widgets belong to the page and go with it.
    delete ui;
}

OvLineEditDropBox *OvMediaManualSettingPage::listBox(int list) const
{
    return ui->boxes[list];
}

// Each entry's record lives in the page's list table, by its position in the box.
void OvMediaManualSettingPage::fillChoiceLists()
{
    // As wide as the spacing at the other end of the row, which keeps the title in the middle. The
    // button's text is set here and not in retranslateUi, so a language change has to call both.
    ui->bt_AudioManual_back->setFixedWidth(100);
    ui->bt_AudioManual_back->setText(tr("返回"));
    const QVector<OvManualChoiceList> &lists = manualChoiceLists();
    for (int list = 0; list < lists.size(); ++list) {
        OvLineEditDropBox *box = listBox(list);
        box->setReadOnly(true);
        QVariantList texts;
        for (const OvManualChoice &choice : lists.at(list).choices)
            texts.append(choiceText(choice));
        box->setDropListData(texts);
        box->refreshDropList();
    }
}

void OvMediaManualSettingPage::loadChoices()
{
    OvCache *cache = OvCache::instance();
    const QVector<OvManualChoiceList> &lists = manualChoiceLists();
    for (int list = 0; list < lists.size(); ++list)
        listBox(list)->setCurrentIndex(cache->getInt32(lists.at(list).indexKey(), 0));
    // Boxes follow the stored indexes, while the engine gets the separately stored values; choose
    // writes both together so that they agree.
    m_engine->setManualMedia(storedManualMediaChoices());
}

void OvMediaManualSettingPage::applyUiCustomization()
{
    if (!m_engine->voiceEnhancementEnabled())
        return;
    ui->widget_13->show();
    // Sends the stored value through the same path as a user's click, which sets the box, the
    // label and the engine together.
    handleEnhanceVoiceAction(OvCache::instance()->getBool(cacheKeyEnhanceVoice(), false));
    if (infoHoverInstalled)
        return;
    // Client configurations can arrive repeatedly; without this flag each would add another hover
    // watcher to the button.
    infoHoverInstalled = true;
    ui->pb_enhanceVoiceInfo->installEventFilter(new ButtonHoverWatcher(
        ui->pb_enhanceVoiceInfo, [this] { showInfoBubble(); }, [this] { hideInfoBubble(); }));
}

void OvMediaManualSettingPage::onClientConfigCallback()
{
    applyUiCustomization();
}

void OvMediaManualSettingPage::showInfoBubble()
{
    ui->pb_enhanceVoiceInfo->setIcon(QString::fromLatin1(infoTipHoverIcon));
    if (!infoBubble)
        infoBubble = new OvBubbleWidget(QString(), this, 2, true);
    infoBubble->setText(
        tr("会议中突出您的声音，减少旁边说话人的干扰。首次使用该功能需要解析您的声音，为保证效果，"
           "建议您：\n1.首次使用时，呼叫前几分钟只有您本人说话 \n2.使用带有麦克风的耳机"),
        false);
    infoBubble->show();
    const QPoint topLeft = ui->pb_enhanceVoiceInfo->mapToGlobal(QPoint(0, 0));
    // Centred above the button, after show() so that the size is the laid-out one. With the 20
    // pixel button at x 300 and a bubble 200 wide and 80 high, x becomes 300 + 10 - 100 = 210 and
    // y the button's top minus 80.
    infoBubble->move(topLeft.x() + ui->pb_enhanceVoiceInfo->width() / 2 - infoBubble->width() / 2,
                     topLeft.y() - infoBubble->height());
}

void OvMediaManualSettingPage::hideInfoBubble()
{
    if (infoBubble) {
        infoBubble->close();
        infoBubble->deleteLater();
        infoBubble = nullptr;
    }
    ui->pb_enhanceVoiceInfo->setIcon(QString::fromLatin1(infoTipIcon));
}

void OvMediaManualSettingPage::showManualPage(int type)
{
    // Set before the notice and kept for later: the restore dialog, showEvent and changeEvent use
    // it to tell audio from video.
    m_manualType = type;
    // Opening a page clears the hints left by earlier picks; choose shows them again, one pair at
    // a time.
    for (QLabel *hint : {ui->label_6, ui->label_rebot, ui->label_8, ui->label_rebot_2})
        hint->hide();
    if (type == OvMediaManualAudio) {
        ui->stackedWidget->setCurrentWidget(ui->page_Audio);
        ui->widget_11->hide();
        setNoticeText(true);
    } else if (type == OvMediaManualVideo) {
        ui->stackedWidget->setCurrentWidget(ui->page_Video);
        ui->widget_11->show();
        setNoticeText(false);
    }
}

void OvMediaManualSettingPage::setNoticeText(bool audio)
{
    const QString link = tr("恢复默认配置");
    // The video notice names the video configuration; the older text named the audio one there too.
    QString body =
        audio ? tr("通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，请勿随意修改配置，"
                   "出现音频问题时，请在专业人员的帮助下进行音频配置。如果您不小心进行了修改，您还可一键 ")
              : tr("通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，请勿随意修改配置，"
                   "出现视频问题时，请在专业人员的帮助下进行视频配置。如果您不小心进行了修改，您还可一键 ");
    // The link text is wrapped along with the body so that the last line leaves room for it. It is
    // then cut out again and put back as the anchor behind the body.
    body = wrapTextForWidget(ui->label_AudioManual_notice, body + link, false);
    body.replace(QLatin1String("\n"), QLatin1String("<br/>"));
    body.remove(link);
    ui->label_AudioManual_notice->setText(
        tr("<html><head/><body>%1<a style=\"color:%2\" href=\" \"><span "
           "style=\"text-decoration:none\">%3</span></a></body></html>")
            .arg(body, OvThemeConfig::instance()->colorName(QStringLiteral("B1")), link));
}

void OvMediaManualSettingPage::onComboActivated(const QString &, int index)
{
    for (int list = 0; list < manualChoiceLists().size(); ++list) {
        // sender() holds only while a box's signal is being delivered, so this slot cannot be
        // called directly; code that wants a pick calls choose.
        if (sender() == listBox(list)) {
            choose(list, index);
            return;
        }
    }
}

// As if the user picked the entry: the box shows it, both keys keep it, and the engine gets it now or at
// the next start.
void OvMediaManualSettingPage::choose(int list, int index)
{
    const OvManualChoiceList &choices = manualChoiceLists().at(list);
    // An index outside the row, such as -1 for no selection, is logged and changes nothing:
    // neither box nor cache nor engine.
    if (index < 0 || index >= choices.choices.size()) {
        logMessage("UI", 1, "(ManualMedia) %s has no entry %d", choices.boxName, index);
        return;
    }
    const int type = choices.choices.at(index).type;
    listBox(list)->setCurrentIndex(index);
    OvCache *cache = OvCache::instance();
    // The index brings the box back next time and the type is what the engine takes. For list 1,
    // index 1 stores 1 and 6 and sends (1,6); for list 5, index 2 stores 2 and 12 and shows the
    // capture hint.
    cache->set(qint32(index), choices.indexKey());
    cache->set(qint32(type), choices.dataKey());
    if (choices.toEngine) {
        logMessage("UI", 1, "(ManualMedia) user choose item name:%d type:%d", choices.item, type);
        m_engine->setManualMedia({{choices.item, type}});
    } else if (choices.hint == OvManualCaptureHint) {
        ui->label_6->show();
        ui->label_rebot->show();
    } else {
        ui->label_8->show();
        ui->label_rebot_2->show();
    }
}

void OvMediaManualSettingPage::_handleRestoreLinkActived(const QString &)
{
    // A dialog still open is replaced by a new one, with its texts in the current language;
    // changeEvent relies on this.
    if (restoreDialog)
        closeDialog(restoreDialog);
    restoreDialog = new OvDialog(0, 0, nullptr);
    restoreDialog->setObjectName(QStringLiteral("restoreDialog"));
    restoreDialog->setMessage(tr("确认要恢复默认配置吗?确定后客户端将重启"));
    restoreDialog->addButton(tr("取消"), 0);
    restoreDialog->addButton(tr("确定"), 1);
    connect(restoreDialog, &OvDialog::clickedButton, this, &OvMediaManualSettingPage::onRestoreConfirmed);
    connect(restoreDialog, &OvDialog::sigCloseAction, this, [this] { closeDialog(restoreDialog); });
    restoreDialog->showCenter(QApplication::activeWindow(), false);
}

void OvMediaManualSettingPage::onRestoreConfirmed(int sign)
{
    if (sign == 1) {
        const bool audio = m_manualType == OvMediaManualAudio;
        for (int list = 0; list < manualChoiceLists().size(); ++list) {
            // Only the half on show is reset: lists 0 to 2 for audio, 3 to 6 for video. Entry 0 is
            // each list's default, so useOsHandle goes back to value 2.
            if (manualChoiceLists().at(list).audio == audio)
                choose(list, 0);
        }
        // The restart waits on a timer so that this slot can close the dialog and return first.
        // With the page as context, it is dropped if the page is deleted meanwhile.
        QTimer::singleShot(restartDelayMs, this, [] { restartApplication(); });
    }
    closeDialog(restoreDialog);
}

void OvMediaManualSettingPage::closeDialog(OvDialog *&dialog)
{
    if (!dialog)
        return;
    // The member is cleared and the signals cut before close(), so a close signal sent by that
    // call cannot come back here. Deletion is deferred because the caller is often a slot run by
    // the dialog's own signal.
    OvDialog *closing = std::exchange(dialog, nullptr);
    closing->disconnect(this);
    closing->close();
    closing->deleteLater();
}

void OvMediaManualSettingPage::on_cb_enhanceVoice_stateChanged(int state)
{
    if (state == Qt::Unchecked) {
        handleEnhanceVoiceAction(false);
        return;
    }
    if (state != Qt::Checked)
        return;
    // Consent once given is kept in the cache and not asked for again. Without it the tick is in
    // the box, but it is neither stored nor sent until the dialog is answered.
    if (OvCache::instance()->getBool(cacheKeyEnhanceVoicePermission(), false)) {
        handleEnhanceVoiceAction(true);
        return;
    }
    if (!declarationDialog) {
        declarationDialog = new OvDialog(0, 0, nullptr);
        declarationDialog->setObjectName(QStringLiteral("declarationDialog"));
        declarationDialog->setSubTitle(tr("功能声明"));
        declarationDialog->setWrapMessage(true);
        declarationDialog->setMessage(
            tr("“增强您的人声”功能将采集您的声纹特征信息，通过声纹识别技术，突出您在会中的声音，减少旁边说话"
               "人的干扰。"
               "您的声纹特征信息仅用于本地音频降噪，仅在您的设备本地存储和处理，不会上传至服务器，我们不做任"
               "何备份或留"
               "存。若您不同意上述处理方式，您应避免使用该功能，这不影响您使用其他功能。"));
        declarationDialog->addButton(tr("不同意"), 0);
        declarationDialog->addButton(tr("同意"), 1);
        connect(declarationDialog, &OvDialog::clickedButton, this,
                &OvMediaManualSettingPage::onDeclarationAnswered);
        connect(declarationDialog, &OvDialog::sigCloseAction, this, [this] {
            // Closing without an answer is a refusal, and takes the tick out of the box again.
            handleEnhanceVoiceAction(false);
            closeDialog(declarationDialog);
        });
    }
    // The height is fixed before centring, as the position depends on it; the English text gets
    // more room, 350 against 285.
    declarationDialog->setFixedHeight(manualPageInEnglish() ? 350 : 285);
    declarationDialog->adjustSize();
    declarationDialog->moveToCenter(this);
    declarationDialog->setWindowModality(Qt::ApplicationModal);
    // Do not use declarationDialog after this call: the answer clears the pointer through
    // closeDialog.
    ModalRun::exec(declarationDialog);
}

void OvMediaManualSettingPage::onDeclarationAnswered(int sign)
{
    if (sign == 1) {
        OvCache::instance()->set(true, cacheKeyEnhanceVoicePermission());
        handleEnhanceVoiceAction(true);
    } else {
        handleEnhanceVoiceAction(false);
    }
    closeDialog(declarationDialog);
}

void OvMediaManualSettingPage::handleEnhanceVoiceAction(bool on)
{
    logMessage("UI", 1, "(ManualMedia) handleEnhanceVoiceAction isChecked:%d", int(on));
    // Used for the user's choice and for the stored value alike, so engine, cache, box and label
    // agree after it whichever way the call came.
    m_engine->setManualMedia({{voiceEnhancementItem, on ? 1 : 0}});
    OvCache::instance()->set(on, cacheKeyEnhanceVoice());
    {
        // The page sets the box itself: that is no new choice of the user's.
        const QSignalBlocker blocker(ui->cb_enhanceVoice);
        // Unblocked, a change here would re-enter the stateChanged slot, and switching on from the
        // cache could open the declaration dialog.
        ui->cb_enhanceVoice->setChecked(on);
    }
    // Before the refresh, which does nothing for a hidden label.
    ui->lb_enhanceVoice->setVisible(on);
    if (on)
        refreshVoicePrintLabel();
}

void OvMediaManualSettingPage::refreshVoicePrintLabel()
{
    // isHidden asks about the label's own flag, so the text is also renewed while the page itself
    // is not on screen; isVisible would be false then.
    if (ui->lb_enhanceVoice->isHidden())
        return;
    if (findVoicePrintFile(voicePrintFolder(), voicePrintFileName())) {
        ui->lb_enhanceVoice->setText(tr("重新解析声音"));
        ui->lb_enhanceVoice->setStyleSheet(QString::fromLatin1(reparseStyle));
    } else {
        ui->lb_enhanceVoice->setText(tr("下次入会时将更新您的声音"));
        ui->lb_enhanceVoice->setStyleSheet(QString::fromLatin1(waitingStyle));
    }
}

void OvMediaManualSettingPage::onReparseConfirmed(int sign)
{
    // The label changes only if the file was deleted. On failure it keeps its text, so the user
    // can click and try again.
    if (sign == 1 && deleteVoicePrintFile(QDir(voicePrintFolder()).filePath(voicePrintFileName()))) {
        ui->lb_enhanceVoice->setText(tr("下次入会时将更新您的声音"));
        ui->lb_enhanceVoice->setStyleSheet(QString::fromLatin1(waitingStyle));
    }
    closeDialog(reparseDialog);
}

bool OvMediaManualSettingPage::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested first, since the cast is valid only for mouse events. Other events and
    // buttons go on untouched.
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    if (watched == ui->bt_AudioManual_back) {
        // The page shown is told by object name, so the names set in setupAudio and setupVideo
        // must stay as they are.
        const QString current = ui->stackedWidget->currentWidget()->objectName();
        if (current == QLatin1String("page_Audio"))
            emit mediaManualBack(OvMediaManualAudio);
        else if (current == QLatin1String("page_Video"))
            emit mediaManualBack(OvMediaManualVideo);
        // Swallows the press, so the button gets no click of its own.
        return true;
    }
    if (watched == ui->label_rebot || watched == ui->label_rebot_2) {
        restartApplication();
    } else if (watched == ui->lb_enhanceVoice && ui->lb_enhanceVoice->text() == tr("重新解析声音")) {
        if (!reparseDialog) {
            reparseDialog = new OvDialog(0, 0, nullptr);
            reparseDialog->setObjectName(QStringLiteral("reparseDialog"));
            reparseDialog->setSubTitle(tr("重新解析声音"));
            reparseDialog->setMessage(
                tr("确定重新解析吗？确定后将删除已保存的声音，下次入会时将更新您的声音"));
            reparseDialog->addButton(tr("取消"), 0);
            reparseDialog->addButton(tr("确认"), 1);
            connect(reparseDialog, &OvDialog::clickedButton, this,
                    &OvMediaManualSettingPage::onReparseConfirmed);
            connect(reparseDialog, &OvDialog::sigCloseAction, this, [this] { closeDialog(reparseDialog); });
        }
        reparseDialog->adjustSize();
        reparseDialog->moveToCenter(this);
        reparseDialog->setWindowModality(Qt::ApplicationModal);
        ModalRun::exec(reparseDialog);
    }
    return QWidget::eventFilter(watched, event);
}

void OvMediaManualSettingPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The wrapping is worked out on the label, whose width may differ by the time the page is
    // shown. The voice print may have been written or deleted meanwhile as well.
    setNoticeText(m_manualType == OvMediaManualAudio);
    refreshVoicePrintLabel();
}

void OvMediaManualSettingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi();
        fillChoiceLists();
        OvCache *cache = OvCache::instance();
        // The refilled boxes need their selection again. Unlike loadChoices this only restores
        // what is shown and sends nothing to the engine.
        for (int list = 0; list < manualChoiceLists().size(); ++list)
            listBox(list)->setCurrentIndex(cache->getInt32(manualChoiceLists().at(list).indexKey(), 0));
        setNoticeText(m_manualType == OvMediaManualAudio);
        refreshVoicePrintLabel();
        // An open restore dialog is rebuilt to change its language; a closed one needs nothing, as
        // its texts are made anew on each opening.
        if (restoreDialog && !restoreDialog->isHidden())
            _handleRestoreLinkActived(QString());
    }
    QWidget::changeEvent(event);
}
