/*
 * Lets an expert override the engine's audio and video handling and keeps the overrides in the
 * cache. The constructor fills the combo boxes from the shared choice lists, selects the cached
 * rows and hands the stored set to the engine; a later pick runs through onComboActivated into
 * choose, which stores it. Presses on the labels arrive through eventFilter and lead to a restart,
 * the restore dialog or the voice question. Turning the voice switch on needs consent before
 * handleEnhanceVoiceAction reports and stores it. m_asking keeps the two modal voice questions
 * from overlapping.
 */
#include "mediamanualsettingpage.h"

#include "mediamanualsettingform.h"

#include <apprestart.h>
#include <cachekeys.h>
#include <logging.h>
#include <modalrun.h>
#include <ovcache.h>
#include <ovcombobox.h>
#include <ovdialog.h>
#include <ovmediamanualadaptor.h>
#include <ovmediamanualchoices.h>
#include <voiceprint.h>
#include <windowutils.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTimer>

namespace {
constexpr char mediaManualStyleSheet[] = ":/stylesheet/style_settings_mediaManual.qss";
// The shared choice lists keep their texts in the current page's translation context.
constexpr char choicesContext[] = "OvMediaManualSettingPage";

QString choiceText(const OvManualChoice &choice)
{
    return choice.translated ? QCoreApplication::translate(choicesContext, choice.text)
                             : QString::fromLatin1(choice.text);
}

// The type test comes first because the cast to QMouseEvent is valid only for an event known to be
// a button press.
bool isLeftPress(QEvent *event)
{
    return event->type() == QEvent::MouseButtonPress &&
           static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
}
} // namespace

// setupUi has to run first, because listBox finds the boxes by object name. The boxes must be
// filled before loadStoredChoices, which checks each stored row against their count. An engine
// passed in is reparented as well, so it is destroyed with the page.
MediaManualSettingPage::MediaManualSettingPage(QWidget *parent, OvMediaManualEngine *engine)
    : QWidget(parent)
    , form(new MediaManualSettingForm)
    , m_engine(engine ? engine : new OvMediaManualAdaptor(nullptr))
{
    setObjectName(QStringLiteral("MediaManualSettingPage"));
    m_engine->setParent(this);
    form->setupUi(this);
    setStyleSheet(readStyleSheetFile(QLatin1String(mediaManualStyleSheet)));
    for (QObject *watched :
         std::initializer_list<QObject *>{form->bt_AudioManual_back, form->label_AudioManual_notice_click,
                                          form->label_rebot, form->label_rebot_2, form->lb_enhanceVoice})
        watched->installEventFilter(this);
    initComboBoxes();
    connect(form->cb_enhanceVoice, &QCheckBox::stateChanged, this,
            &MediaManualSettingPage::on_cb_enhanceVoice_stateChanged);
    loadStoredChoices();
    // This generation never offers voice enhancement.
    form->widget_13->hide();
}

// The restore dialog gets no parent, so the page deletes it here; the QPointer is null if it is
// already gone, and deleting null does nothing. Deleting the form leaves the widgets to the page.
MediaManualSettingPage::~MediaManualSettingPage()
{
    delete m_restoreDialog;
    delete form;
}

OvComboBox *MediaManualSettingPage::listBox(int list) const
{
    return findChild<OvComboBox *>(QLatin1String(manualChoiceLists().at(list).boxName));
}

void MediaManualSettingPage::initComboBoxes()
{
    for (int list = 0; list < manualChoiceLists().size(); ++list) {
        OvComboBox *box = listBox(list);
        box->setStyle(QStyleFactory::create(QStringLiteral("windows")));
        box->setView(new QListView(box));
        const OvManualChoiceList &choices = manualChoiceLists().at(list);
        for (const OvManualChoice &choice : choices.choices)
            box->addItem(choiceText(choice),
                         QVariant::fromValue(OvManualMediaChoice(choices.item, choice.type)));
        // The user's choices only: filling and loading the boxes records nothing.
        connect(box, qOverload<int>(&QComboBox::activated), this, &MediaManualSettingPage::onComboActivated);
    }
}

// Rewrites the texts in place instead of refilling the boxes, which keeps the selected row and the
// engine value attached to each row.
void MediaManualSettingPage::fillComboTexts()
{
    for (int list = 0; list < manualChoiceLists().size(); ++list) {
        OvComboBox *box = listBox(list);
        const QVector<OvManualChoice> &choices = manualChoiceLists().at(list).choices;
        for (int row = 0; row < choices.size() && row < box->count(); ++row)
            box->setItemText(row, choiceText(choices.at(row)));
    }
}

void MediaManualSettingPage::loadStoredChoices()
{
    OvCache *cache = OvCache::instance();
    for (int list = 0; list < manualChoiceLists().size(); ++list) {
        OvComboBox *box = listBox(list);
        // With three rows, a stored 2 is selected, while a stored 3 or -1 falls back to row 0.
        const int stored = cache->getInt32(manualChoiceLists().at(list).indexKey(), 0);
        // An index no entry has shows the default.
        box->setCurrentIndex(stored >= 0 && stored < box->count() ? stored : 0);
    }
    m_engine->setManualMedia(storedManualMediaChoices());
}

void MediaManualSettingPage::showManualPage(OvMediaManualType type)
{
    m_manualType = type;
    // The restart hints belong to a choice made during the current visit, so each opening starts
    // without them until choose shows one.
    for (QLabel *hint : {form->label_6, form->label_rebot, form->label_8, form->label_rebot_2})
        hint->hide();
    if (type == OvMediaManualVideo) {
        form->stackedWidget->setCurrentWidget(form->page_Video);
        form->setNoticeTexts(false);
    } else if (type == OvMediaManualAudio) {
        form->stackedWidget->setCurrentWidget(form->page_Audio);
        form->setNoticeTexts(true);
    }
}

// The signal carries the row but not the box, so the list is found by comparing sender(). Called
// directly, outside a signal, this finds no list.
void MediaManualSettingPage::onComboActivated(int index)
{
    for (int list = 0; list < manualChoiceLists().size(); ++list) {
        if (sender() == listBox(list)) {
            choose(list, index);
            return;
        }
    }
}

// Serves both a user's pick and the restoring of defaults. Picking row 2 stores 2 under indexKey,
// from which the box is selected again later, and that row's engine value under dataKey. Lists
// with a capture or render hint show their restart hint instead of calling the engine.
void MediaManualSettingPage::choose(int list, int index)
{
    const OvManualChoiceList &choices = manualChoiceLists().at(list);
    OvComboBox *box = listBox(list);
    if (index < 0 || index >= box->count()) {
        logMessage("UI", 1, "(ManualMedia) %s has no entry %d", choices.boxName, index);
        return;
    }
    const auto item = box->itemData(index).value<OvManualMediaChoice>();
    box->setCurrentIndex(index);
    OvCache *cache = OvCache::instance();
    cache->set(qint32(index), choices.indexKey());
    cache->set(qint32(item.second), choices.dataKey());
    if (choices.hint == OvManualCaptureHint) {
        form->label_6->show();
        form->label_rebot->show();
    } else if (choices.hint == OvManualRenderHint) {
        form->label_8->show();
        form->label_rebot_2->show();
    } else {
        logMessage("UI", 1, "(ManualMedia) user choose item name:%d type:%d", item.first, item.second);
        m_engine->setManualMedia({item});
    }
}

void MediaManualSettingPage::askRestoreDefaults()
{
    // The pointer stays set until the deferred deletion has run, so a further click before then
    // opens no second dialog.
    if (m_restoreDialog)
        return;
    m_restoreDialog = new OvDialog(0, 0, nullptr);
    m_restoreDialog->setObjectName(QStringLiteral("restoreDialog"));
    m_restoreDialog->setMessage(tr("确认要恢复默认配置吗?确定后客户端将重启"));
    m_restoreDialog->addButton(tr("取消"), 0);
    m_restoreDialog->addButton(tr("确定"), 1);
    connect(m_restoreDialog, &OvDialog::clickedButton, this,
            &MediaManualSettingPage::onRestoreDefaultsConfirmed);
    connect(m_restoreDialog, &OvDialog::sigCloseAction, this, [this] {
        if (m_restoreDialog)
            m_restoreDialog->deleteLater();
    });
    m_restoreDialog->showCenter(QApplication::activeWindow(), false);
}

void MediaManualSettingPage::onRestoreDefaultsConfirmed(int sign)
{
    if (sign == 1) {
        const bool audio = m_manualType == OvMediaManualAudio;
        // Resets the lists of the current sub-page alone. A box at row 2 goes through choose with
        // row 0; one already at row 0 is skipped and writes nothing.
        for (int list = 0; list < manualChoiceLists().size(); ++list)
            if (manualChoiceLists().at(list).audio == audio && listBox(list)->currentIndex() != 0)
                choose(list, 0);
        // The delay leaves time for the dialog to close. With the page as context, the restart is
        // dropped if the page is destroyed within those 500 ms.
        QTimer::singleShot(restartDelayMs, this, [] { restartApplication(); });
    }
    if (m_restoreDialog) {
        m_restoreDialog->close();
        m_restoreDialog->deleteLater();
    }
}

// Unchecking acts at once, and so does checking once consent is cached; otherwise the dialog asks
// first. The partial state is ignored, as is a check made while a question is open.
void MediaManualSettingPage::on_cb_enhanceVoice_stateChanged(int state)
{
    if (state == Qt::Unchecked) {
        handleEnhanceVoiceAction(false);
        return;
    }
    if (state != Qt::Checked || m_asking)
        return;
    if (OvCache::instance()->getBool(cacheKeyEnhanceVoicePermission(), false)) {
        handleEnhanceVoiceAction(true);
        return;
    }
    m_asking = true;
    QPointer<MediaManualSettingPage> self(this);
    auto *dialog = new OvDialog(0, 0, this);
    dialog->setObjectName(QStringLiteral("declarationDialog"));
    dialog->setSubTitle(tr("功能说明"));
    dialog->setMessage(tr("“增强您的人声”功能将采集您的声纹特征信息，通过声纹识别技术，突出您在会中的声音，减"
                          "少旁边说话人的干扰。"
                          "您的声纹特征信息仅用于本地音频降噪，仅在您的设备本地存储和处理，不会上传至服务器，"
                          "我们不做任何备份或留存。"
                          "若您不同意上述处理方式，您应避免使用该功能，这不影响您使用其他功能。"));
    dialog->addButton(tr("不同意"), 0);
    dialog->addButton(tr("同意"), 1);
    dialog->moveToCenter(this);
    const int sign = ModalRun::exec(dialog);
    // Other events run while exec waits, and one of them may destroy the page together with its
    // child dialog. After that no member may be touched.
    if (!self)
        return;
    dialog->deleteLater();
    m_asking = false;
    // Closing the dialog declines as well.
    onEnhanceVoiceConsent(sign == 1 ? 1 : 0);
}

// A refusal is passed on too, which clears the box the user has just ticked. It is not cached, so
// the next tick asks again.
void MediaManualSettingPage::onEnhanceVoiceConsent(int sign)
{
    if (sign == 1)
        OvCache::instance()->set(true, cacheKeyEnhanceVoicePermission());
    handleEnhanceVoiceAction(sign == 1);
}

void MediaManualSettingPage::handleEnhanceVoiceAction(bool checked)
{
    logMessage("UI", 1, "(ManualMedia) handleEnhanceVoiceAction isChecked:%d", int(checked));
    m_engine->setManualMedia({{voiceEnhancementItem, checked ? 1 : 0}});
    OvCache::instance()->set(checked, cacheKeyEnhanceVoice());
    {
        // Unblocked, setChecked would emit stateChanged and bring the slot back into this method.
        const QSignalBlocker quiet(form->cb_enhanceVoice);
        form->cb_enhanceVoice->setChecked(checked);
    }
    // Comes before the refresh, because refreshVoicePrintHint returns early while the label is
    // hidden.
    form->lb_enhanceVoice->setVisible(checked);
    if (checked)
        refreshVoicePrintHint();
}

void MediaManualSettingPage::refreshVoicePrintHint()
{
    // isHidden tells whether the label itself was hidden, not whether its page is on screen, so
    // the hint can be refreshed before the page is visible.
    if (form->lb_enhanceVoice->isHidden())
        return;
    setVoicePrintHint(findVoicePrintFile(voicePrintFolder(), voicePrintFileName()));
}

void MediaManualSettingPage::setVoicePrintHint(bool found)
{
    form->lb_enhanceVoice->setText(found ? tr("重新解析声音") : tr("下次入会时将更新您的声音"));
    form->lb_enhanceVoice->setStyleSheet(
        found ? QStringLiteral("background-color: white; border:none; color: rgba(56, 118, 255, 0.8)")
              : QStringLiteral("background-color: white; border:none; color: rgba(57, 57, 70, 0.6)"));
}

void MediaManualSettingPage::askReanalyseVoice()
{
    if (m_asking)
        return;
    m_asking = true;
    QPointer<MediaManualSettingPage> self(this);
    auto *dialog = new OvDialog(0, 0, this);
    dialog->setObjectName(QStringLiteral("reparseDialog"));
    dialog->setMessage(tr("确定重新解析吗？确定后将删除已保存的声音，下次入会时将更新您的") +
                       QLatin1Char('\n') + tr("声音"));
    dialog->addButton(tr("取消"), 0);
    dialog->addButton(tr("确认"), 1);
    dialog->moveToCenter(this);
    const int sign = ModalRun::exec(dialog);
    if (!self)
        return;
    dialog->deleteLater();
    m_asking = false;
    onReanalyseVoiceConfirmed(sign);
}

void MediaManualSettingPage::onReanalyseVoiceConfirmed(int sign)
{
    if (sign == 1 && deleteVoicePrintFile(QDir(voicePrintFolder()).filePath(voicePrintFileName())))
        setVoicePrintHint(false);
}

// The voice label acts as a link only while it shows the text that offers a new analysis. That
// text is compared in the current translation, which is why changeEvent refreshes the hint after a
// language switch. A press on the back button is consumed here; the other presses still reach the
// base class.
bool MediaManualSettingPage::eventFilter(QObject *watched, QEvent *event)
{
    if (!isLeftPress(event))
        return QWidget::eventFilter(watched, event);
    if (watched == form->bt_AudioManual_back) {
        emit mediaManualBack(form->stackedWidget->currentWidget() == form->page_Video ? OvMediaManualVideo
                                                                                      : OvMediaManualAudio);
        return true;
    }
    if (watched == form->label_AudioManual_notice_click)
        askRestoreDefaults();
    else if (watched == form->label_rebot || watched == form->label_rebot_2)
        restartApplication();
    else if (watched == form->lb_enhanceVoice && form->lb_enhanceVoice->text() == tr("重新解析声音"))
        askReanalyseVoice();
    return QWidget::eventFilter(watched, event);
}

void MediaManualSettingPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refreshVoicePrintHint();
}

void MediaManualSettingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        form->retranslateUi(this);
        // Follows retranslateUi so that the notice fits the current sub-page: video texts for the
        // video type, audio texts otherwise.
        form->setNoticeTexts(m_manualType != OvMediaManualVideo);
        fillComboTexts();
        refreshVoicePrintHint();
    }
    QWidget::changeEvent(event);
}
