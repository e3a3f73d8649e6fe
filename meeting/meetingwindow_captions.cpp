// AI captions and the host's subtitle over the video of the meeting window.
#include "meetingcaptions.h"
#include "meetinghostcontrol.h"
#include "meetinglive.h"
#include "meetingnotifywidget.h"
#include "meetingpopup.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"
#include "subtitlebar.h"

#include <grouphandler.h>
#include <guithread.h>
#include <logging.h>
#include <meetingsettings.h>
#include <ovaicaptionhandler.h>
#include <ovmeetingdataprovider.h>
#include <ovtoast.h>
#include <ovtoolbarbuttontype.h>
#include <ovtoolbarcontroller.h>
#include <translateadapator.h>
#include <translatepassview.h>
#include <translationdialog.h>
#include <translatordialog.h>

#include <applanguage.h>
#include <uidelay.h>

#include <QTimer>

namespace {

constexpr int kTranslationRefreshDelayMs = 500;
constexpr int kPassViewBottomGap = 76;

bool isInterpreter(const Translate::TranlationSource &translation)
{
    return translation.translatorFirstLanguageId > 0 && translation.translatorSecondLanguageId > 0 &&
           !translation.channels.isEmpty();
}

} // namespace

// The administrator's channel assignment, worded in Chinese only for a simplified-Chinese interface.
QString translationAssignmentText(const Translate::TranlationSource &translation, const QString &language)
{
    const bool chinese = language.toLower() == QLatin1String("zh_cn");
    const bool closed = translation.listenChannel.languageId < 1;
    if (chinese)
        return closed ? MeetingWindow::tr("管理员已为您关闭翻译通道")
                      : MeetingWindow::tr("管理员已为您指定翻译通道为%1通道")
                            .arg(translation.listenChannel.nameCn);
    return closed ? QStringLiteral("The administrator has turned off translation channel for you")
                  : QStringLiteral("The administrator has set %1 translation channel for you")
                        .arg(translation.listenChannel.nameEn);
}

void MeetingWindow::_onRefreshAISubtitleView(bool visible)
{
    m_toolBarController->setAICaptionAvailable(visible);
    _refreshAICaptionBtnState();
    _refreshTranscriptionOffer();
}

// The conference property's switch after the owner-invite flag offers live transcription.
void MeetingWindow::_refreshTranscriptionOffer()
{
    m_toolBarController->setTranscriptionAvailable(m_toolBarController->isAICaptionAvailable() &&
                                                   dataProvider()->confProperty().flag5);
}

void MeetingWindow::_refreshAICaptionBtnState()
{
    const bool visible = m_toolBarController->isAICaptionAvailable();
    bool enable = false;
    if (visible) {
        const bool trans = !Translate::TransLateAdapator::instance()->currentTranslation().channels.isEmpty();
        const bool inGroup = m_hostControl->inGroup();
        enable = !trans && !inGroup;
        const bool supportEn = m_captionHandler->isEnglishSupported();
        m_toolBarController->setAICaptionIndicator(supportEn);
        m_toolBarController->setAICaptionEnabled(enable);
        m_toolBarController->setTranscriptionEnabled(enable);
        logMessage("UI", 2, "[UAICap] %s trans:%d,inGroup:%d,enable:%d,supportEn:%d",
                   "MeetingWindow::_refreshAICaptionBtnState", trans, inGroup, enable, supportEn);
    }
    const bool opened = m_toolBarController->isAICaptionOn();
    logMessage("UI", 2, "[UAICap] %s enable:%d, visible:%d, opend:%d",
               "MeetingWindow::_refreshAICaptionBtnState", enable, visible, opened);
    if (enable)
        m_captionHandler->setCaptionVisible(opened, false);
    else
        m_captionHandler->setCaptionVisible(false, !visible);
}

void MeetingWindow::onCaptionToolbarButton(int type)
{
    if (type == OvToolBarButtonTypeAICaption) {
        const QString noteStatus = m_captionHandler->meetingNoteStatusText();
        if (!noteStatus.isEmpty()) {
            OvToast::instance()->showStyledToast(noteStatus, m_notifyWidget, 0, QStringLiteral("#CC393946"),
                                                 QStringLiteral("white"), true, QString(), false, QPoint());
            return;
        }
        m_toolBarController->toggleAICaption();
        m_captions->noteFirstOpen();
        m_captionHandler->attachCaptionView(videoAreaOrWindow(), m_ui->bottom_bar_holder,
                                            m_toolBarController->isAICaptionOn());
        m_captionHandler->stackCaptionUnder(m_notifyWidget);
        _refreshAICaptionViewMargins();
        _refreshAICaptionViewAnchor();
    } else if (type == OvToolBarButtonTypeAICaptionIndicator) {
        m_captionHandler->showCaptionMenu(m_toolBarController->button(OvToolBarButtonTypeAICaptionIndicator),
                                          videoAreaOrWindow());
    }
}

void MeetingWindow::_refreshAICaptionViewAnchor()
{
    if (!m_captionHandler || !m_captionHandler->isCaptionOn())
        return;
    if (m_captions->subtitleAtBottom())
        m_captionHandler->setCaptionContainer(m_captions->subtitleBar());
    else if (m_ui->bottom_bar_holder->isVisible() || m_ui->bottom_bar->isVisible())
        m_captionHandler->setCaptionContainer(m_ui->bottom_bar_holder);
    else
        m_captionHandler->setCaptionContainer(videoAreaOrWindow());
}

void MeetingWindow::_refreshAICaptionViewMargins()
{
    QMargins margins = contentsMargins();
    if (m_live->sidePanelShown())
        margins.setRight(margins.right() + m_ui->wgt_sidebar->width());
    m_captionHandler->setCaptionGeometry(margins.left(), margins.top(), margins.right(), margins.bottom());
}

void MeetingWindow::onAICaptionInfoChanged(const QString &text, const OvAICaptionRecord &record)
{
    m_captions->onAICaptionInfoChanged(text, record);
}

void MeetingWindow::onAITransMeetingNoteChanged(const QString &statusText, const QString &noticeText,
                                                const QString &targetUri)
{
    m_captionHandler->onAITransMeetingNoteChanged(statusText, noticeText, targetUri);
}

void MeetingWindow::onCaptionLanguageChanged()
{
    m_captions->onCaptionLanguageChanged();
}

void MeetingWindow::onConfCaptionChanged(const MeetingConfCaption &notify)
{
    m_captions->onConfCaptionChanged(notify);
}

void MeetingWindow::_showTranslationDialog()
{
    releaseMeetingPopup(m_translationDialog);
    m_translationDialog = new TranslationDialog(videoAreaOrWindow());
    connect(m_translationDialog, &TranslationDialog::sigTranslateDialogClose, this,
            &MeetingWindow::onCloseTranslationDialog);
    QWidget *over = m_translationDialog->parentWidget();
    m_translationDialog->move((over->width() - m_translationDialog->width()) / 2,
                              (over->height() - m_translationDialog->height()) / 2);
    m_translationDialog->show();
    m_translationDialog->raise();
}

void MeetingWindow::onCloseTranslationDialog()
{
    releaseMeetingPopup(m_translationDialog);
}

void MeetingWindow::refreshTranslationDialogIfShown()
{
    if (m_translationDialog && m_translationDialog->isVisible())
        m_translationDialog->refresh();
}

void MeetingWindow::releaseInterpreterWindows()
{
    releaseMeetingPopup(m_translatorDialog);
    releaseMeetingPopup(m_translatePassView);
}

void MeetingWindow::releaseTranslationWindows()
{
    releaseMeetingPopup(m_translationDialog);
    releaseInterpreterWindows();
}

void MeetingWindow::onTranslateStateChanged(const Translate::TranlationSource &translation, bool isTranslator)
{
    mustBeOnGuiThread("MeetingWindow::onTranslateStateChanged");
    if (dataProvider()->windowMode() == OvMK::OvMeetingMode_ShareJoinMeeting)
        return;
    _refreshAICaptionBtnState();
    if (m_toolBarController->isTranscriptionOn())
        m_toolBarController->toggleTranscription();
    Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::instance();
    if (translation.messageType == 2) {
        releaseInterpreterWindows();
        showToastOverBanner(translationAssignmentText(translation, currentAppLanguage()));
        refreshTranslationDialogIfShown();
        return;
    }
    if (isInterpreter(translation)) {
        releaseMeetingPopup(m_translationDialog);
        if (m_moreMenu) {
            m_moreMenu->setButtonVisible(MeetingSettings::EntryTranslate, true);
            m_moreMenu->setButtonEnabled(MeetingSettings::EntryTranslate, false);
        }
        if (!m_translatorDialog) {
            m_translatorDialog = new TranslatorDialog(m_notifyWidget);
            m_translatorDialog->move((m_notifyWidget->width() - m_translatorDialog->width()) / 2,
                                     (m_notifyWidget->height() - m_translatorDialog->height()) / 2);
            connect(m_translatorDialog, &TranslatorDialog::sigSureTranslate, this,
                    &MeetingWindow::onTranslatorSureConfig);
        }
        if (isTranslator) {
            m_translatorDialog->show();
            m_translatorDialog->raise();
            adapter->openTranslatorChannel(translation.translatorSecondLanguageId);
        }
        m_translatorDialog->setTranslationSource(translation);
        return;
    }
    releaseInterpreterWindows();
    if (!translation.channels.isEmpty()) {
        if (m_moreMenu) {
            m_moreMenu->setButtonVisible(MeetingSettings::EntryTranslate, true);
            m_moreMenu->setButtonEnabled(MeetingSettings::EntryTranslate, true);
        }
        if (translation.stopListening) {
            adapter->sendLanguageConfig(-1, false, true);
            adapter->closeLanguageChannel();
        } else {
            adapter->openTranslatorChannel(-1);
        }
        QTimer::singleShot(uiDelayMs(kTranslationRefreshDelayMs), this,
                           &MeetingWindow::refreshTranslationDialogIfShown);
        return;
    }
    releaseMeetingPopup(m_translationDialog);
    if (m_moreMenu) {
        m_moreMenu->setButtonVisible(MeetingSettings::EntryTranslate, false);
        adapter->sendLanguageConfig(-1, false, true);
        adapter->closeLanguageChannel();
    }
    if (translation.translatorFirstLanguageId <= 0 || translation.translatorSecondLanguageId <= 0) {
        adapter->openTranslatorChannel(-1);
        adapter->sendLanguageConfig(-1, false, true);
        adapter->reset();
    }
}

void MeetingWindow::onTranslationConfigResult(bool success)
{
    if (!success)
        showToastOverBanner(tr("该翻译通道已失效，请重新选择"));
}

void MeetingWindow::onTranslatorSureConfig(const Translate::TranlationSource &translation)
{
    releaseMeetingPopup(m_translatorDialog);
    if (!m_translatePassView) {
        m_translatePassView = new TranslatePassView(videoAreaOrWindow());
        connect(m_translatePassView, &TranslatePassView::sigToLanguageIdChanged, this, [](int languageId) {
            Translate::TransLateAdapator::instance()->openTranslatorChannel(languageId);
        });
    }
    m_translatePassView->setTranslationSource(translation);
    m_translatePassView->show();
    m_translatePassView->move((m_notifyWidget->width() - m_translatePassView->width()) / 2,
                              m_translatePassView->parentWidget()->height() - m_translatePassView->height() -
                                  kPassViewBottomGap);
    m_translatePassView->raise();
}
