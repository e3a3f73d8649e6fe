/*
 * Builds the home screen's prompts and turns the user's answers into calls on the host or the
 * adaptor. The password dialog and the removal notice are built at once but shown only when the
 * host's prompt queue gives them a turn; the guide, the picture notice and the toasts appear
 * directly. Windows are kept in QPointers because they can be deleted while a pointer or a queued
 * prompt still refers to them. A meeting's end either starts the log upload, whose flag lasts
 * until the result arrives, or deletes the dumps.
 */
#include "ovhomeprompts.h"

#include "avdefaultguidedialog.h"
#include "ovhomepromptqueue.h"
#include "ovhomewidget.h"

#include <cachekeys.h>
#include <edition.h>
#include <joinmeetingnotice.h>
#include <logging.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <ovtoast.h>
#include <rooksdkadaptor.h>
#include <sharingdefaults.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {
constexpr int removedNoticeDelayMs = 1000;

bool isInvalidNumberReason(const QString &reason)
{
    // A plain word such as "kickout" is not JSON and gives an empty object, so it is no invalid
    // number.
    const QJsonObject object = QJsonDocument::fromJson(reason.toUtf8()).object();
    if (object.isEmpty())
        return false;
    // Going through QVariant accepts the code as a number or as text: 4115 and "4115" both give
    // 4115, and a missing key gives 0.
    const int code = object.value(QStringLiteral("errorCode")).toVariant().toInt();
    return code == 4115 || code == 8002;
}

void removeDumps()
{
    QDir dump(dumpDir());
    if (dump.exists())
        dump.removeRecursively();
}
} // namespace

OvHomePrompts::OvHomePrompts(OvHomePromptsHost *host, RookSdkAdaptor *adaptor)
    : m_host(host)
    , m_adaptor(adaptor)
    , m_photoErrorNotice(new JoinMeetingNotice(nullptr))
{}

OvHomePrompts::~OvHomePrompts()
{
    // Windows already deleted are null here and skipped. The picture notice has no parent, so
    // nothing else would delete it.
    for (const QPointer<QWidget> &window :
         {QPointer<QWidget>(m_passwordDialog.data()), QPointer<QWidget>(m_guide.data()),
          QPointer<QWidget>(m_removedNotice.data()), QPointer<QWidget>(m_photoErrorNotice.data())}) {
        if (!window)
            continue;
        window->close();
        window->deleteLater();
    }
}

void OvHomePrompts::onAccountStatus(int accountStatus)
{
    if (m_accountStatusHandled)
        return;
    // Set before the captcha test, so a captcha sign-in uses up the one status as well.
    m_accountStatusHandled = true;
    logMessage("UI", 2, "%s errorCode=%d", "OvHomePrompts::onAccountStatus", accountStatus);
    if (m_adaptor->getLoginType() == 2) {
        logMessage("UI", 2, "%s, login by captcha!", "OvHomePrompts::onAccountStatus");
        return;
    }
    showPasswordDialog(accountStatus);
}

void OvHomePrompts::showPasswordDialog(int accountStatus)
{
    // Codes 201 to 203 lead to a dialog, 200 or 204 to none. 201 is a warning the user can switch
    // off; 202 and 203 end in a sign-out.
    if (accountStatus < 201 || accountStatus > 203 || m_passwordDialog)
        return;
    if (accountStatus == 201 && OvCache::instance()->getBool(cacheKeyNotShowPwdWillExpired(), false))
        return;
    OvHomeWidget *home = m_host->promptsHome();
    auto *dialog = new OvDialog(0, 0, home, false, true);
    m_passwordDialog = dialog;
    dialog->setDimParent(true);
    if (accountStatus == 201) {
        dialog->setWrapMessage(true);
        dialog->setFixedHeight(210);
        dialog->setSubTitle(tr("密码即将到期"));
        dialog->setMessage(tr("管理员提高了密码的安全性，您的密码即将到期，请您尽快修改密码"));
        dialog->addButton(tr("取消"), 0);
        dialog->addButton(tr("修改密码"), 1);
        dialog->addCheckBox(tr("不再提醒"), 2);
        // Saved as soon as the box is toggled, so the choice holds even when the user then
        // cancels; unticking stores false again.
        QObject::connect(dialog, &OvDialog::sigCheckBoxChange, &m_context,
                         [](OvDialog::CheckBoxType type, bool checked) {
                             if (type == OvDialog::CheckBox2)
                                 OvCache::instance()->set(checked, cacheKeyNotShowPwdWillExpired());
                         });
        QObject::connect(dialog, &OvDialog::clickedButton, &m_context, [this, dialog](int sign) {
            dialog->close();
            dialog->deleteLater();
            if (sign == 1)
                m_host->promptsOpenSettings(3);
        });
    } else {
        dialog->hideCloseButton();
        dialog->setSubTitle(tr("重新登录"));
        dialog->setMessage(accountStatus == 202 ? tr("企业管理员重置您的密码，请重新登录")
                                                : tr("管理员提高了密码的安全性，重置密码后，才能登录"));
        dialog->addButton(tr("我知道了"), 1);
        QObject::connect(dialog, &OvDialog::clickedButton, &m_context, [this, dialog](int) {
            dialog->close();
            dialog->deleteLater();
            // The engine signs out first, as promptsSignOut() expects.
            m_adaptor->logout();
            m_host->promptsSignOut();
        });
    }
    // The dialog may be deleted while it waits; the queue then gets nullptr and moves on to the
    // next prompt.
    m_host->promptsQueue()->show([this, prompt = QPointer<OvDialog>(dialog)]() -> QWidget * {
        if (prompt)
            prompt->showCenter(m_host->promptsHome(), false);
        return prompt;
    });
}

void OvHomePrompts::showAVDefaultGuide()
{
    OvCache *cache = OvCache::instance();
    if (isMicMuteDefault() || isCameraMuteDefault() ||
        cache->getBool(cacheKeyCameraMicGuideDisplayed(), false))
        return;
    if (!m_guide) {
        m_guide = new AVDefaultGuideDialog(m_host->promptsHome());
        QObject::connect(m_guide, &AVDefaultGuideDialog::sigGoSetting, &m_context,
                         [this](bool goSetting) { closeGuide(goSetting); });
    }
    m_guide->show();
    m_host->promptsCenterOnHome(m_guide);
    // Stored on showing, not on an answer, so an ignored guide also counts as displayed;
    // homeShown() can still bring back the open one.
    cache->set(true, cacheKeyCameraMicGuideDisplayed());
}

void OvHomePrompts::closeGuide(bool goSetting)
{
    if (goSetting)
        m_host->promptsOpenSettings(4);
    if (m_guide) {
        m_guide->close();
        m_guide->deleteLater();
    }
}

void OvHomePrompts::homeShown()
{
    if (!m_guide)
        return;
    m_guide->show();
    m_host->promptsCenterOnHome(m_guide);
}

void OvHomePrompts::homeHidden()
{
    // Hidden, not closed, so that homeShown() finds it again.
    if (m_guide)
        m_guide->hide();
}

void OvHomePrompts::showPhotoErrorNotice()
{
    if (m_photoErrorNotice) {
        m_photoErrorNotice->close();
        m_photoErrorNotice->deleteLater();
    }
    m_photoErrorNotice = new JoinMeetingNotice(nullptr);
    m_photoErrorNotice->resize(206, 32);
    m_photoErrorNotice->setNotice(tr("图片格式不正确，请重新选择"), 0, 0);
    m_photoErrorNotice->show();
    // The notice is a window of its own and needs global coordinates: over a home 1000 wide, a
    // notice 206 wide starts 397 from home's left edge and 28 below its top.
    if (OvHomeWidget *home = m_host->promptsHome())
        m_photoErrorNotice->move(
            home->mapToGlobal(QPoint((home->width() - m_photoErrorNotice->width()) / 2, 28)));
}

void OvHomePrompts::closeRemovedNotice()
{
    if (!m_removedNotice)
        return;
    m_removedNotice->close();
    m_removedNotice->deleteLater();
}

void OvHomePrompts::showRemovedNotice()
{
    OvHomeWidget *home = m_host->promptsHome();
    auto *dialog = new OvDialog(4, 0, home, false, false);
    m_removedNotice = dialog;
    dialog->setMessage(tr("您已被主持人移出会议"));
    dialog->addButton(tr("确定"), 1);
    dialog->setFixedHeight(148);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A call set up meanwhile closes the notice before its turn.
    m_host->promptsQueue()->runModal([this, notice = QPointer<OvDialog>(dialog)] {
        // If the notice is gone, the run returns at once and the queue opens the next prompt.
        if (notice)
            notice->showCenter(m_host->promptsHome(), true);
    });
}

void OvHomePrompts::uploadLogAfterMeeting()
{
    m_uploadLogAfterMeeting = true;
}

// The tests are independent: an errorCode of 8002 brings the guide, if due, and the toast;
// "SIG:422" the guide and later the removal notice; "kickout" neither.
void OvHomePrompts::meetingEnded(const QString &reason)
{
    OvHomeWidget *home = m_host->promptsHome();
    if (reason != QLatin1String("kickout"))
        showAVDefaultGuide();
    if (isInvalidNumberReason(reason))
        OvToast::instance()->showToast(home, tr("连接号码无效，请核对后重新输入"));
    if (reason == QLatin1String("SIG:422")) {
        closeRemovedNotice();
        // Tied to m_context, so the timer dies with this object.
        QTimer::singleShot(removedNoticeDelayMs, &m_context, [this] { showRemovedNotice(); });
    }
    // The flag stays set here because onUploadResult() ignores results without it.
    if (m_uploadLogAfterMeeting) {
        m_adaptor->AElogUpload();
        OvToast::instance()->showToast(home, tr("正在打包上传日志..."));
    } else {
        removeDumps();
    }
}

void OvHomePrompts::onUploadResult(bool isSuccess)
{
    if (!m_uploadLogAfterMeeting)
        return;
    OvHomeWidget *home = m_host->promptsHome();
    if (isSuccess) {
        OvToast::instance()->showToast(home, tr("上传日志成功"));
        removeDumps();
        if (QFile::exists(dumpZipPath()))
            QFile::remove(dumpZipPath());
    } else {
        OvToast::instance()->showToast(home, tr("上传日志失败"));
    }
    // Cleared after a failure too, so the next meeting has to ask again; the dumps of a failed
    // upload stay until a later removal.
    m_uploadLogAfterMeeting = false;
}
