#pragma once

// Builds the engine's check result the upgrade controller takes up, and records the controller's modal runs
// without blocking: each run shows the dialog as the user would see it and returns at once.

#include <aboutdialog.h>
#include <modalrun.h>
#include <quithintdialog.h>
#include <rooksdkrecords.h>
#include <upgrade_detail_dialog.h>
#include <upgradedialog.h>

#include <QDialog>
#include <QLabel>
#include <QMetaType>
#include <QStringList>

Q_DECLARE_METATYPE(UpgradeCheckFromType)
Q_DECLARE_METATYPE(UpgradeDialogType)

struct OfferedUpdate
{
    int code = 0;
    QByteArray version = "6.3.0";
    QByteArray fileName = "velmora_6.3.0_amd64.deb";
    QByteArray packageUrl = "https://standin.velmora.invalid/app/velmora_6.3.0_amd64.deb";
    QByteArray md5;
    QByteArray releaseNote = "First line\nSecond line";
    int minVersionCode = 0;

    RookSDK::OvUpgradeCheckResult record() const
    {
        RookSDK::OvUpgradeCheckResult result;
        result.code = code;
        result.version = version.constData();
        result.fileName = fileName.constData();
        result.packageUrl = packageUrl.constData();
        result.md5 = md5.constData();
        result.releaseNote = releaseNote.constData();
        result.minVersionCode = minVersionCode;
        return result;
    }
};

// "upgrade:<type>", "detail:<type>", "about" or "hint:<text>" per modal run.
class RecordingModalRunner
{
public:
    RecordingModalRunner()
        : m_scope([this](QDialog *dialog) { return record(dialog); })
    {}

    QStringList runs;
    int result = QDialog::Rejected;

private:
    int record(QDialog *dialog)
    {
        if (auto *upgrade = qobject_cast<UpgradeDialog *>(dialog))
            runs << QStringLiteral("upgrade:%1").arg(int(upgrade->upgradeType()));
        else if (auto *detail = qobject_cast<upgrade_detail_dialog *>(dialog))
            runs << QStringLiteral("detail:%1").arg(int(detail->upgradeType()));
        else if (auto *hint = qobject_cast<QuitHintDialog *>(dialog))
            runs << QStringLiteral("hint:") + hint->textLabel()->text();
        else if (qobject_cast<AboutDialog *>(dialog))
            runs << QStringLiteral("about");
        // A hint lives on the caller's stack; the others stay open as a modal run leaves them.
        if (!qobject_cast<QuitHintDialog *>(dialog))
            dialog->show();
        return result;
    }

    ScopedModalRunner m_scope;
};
