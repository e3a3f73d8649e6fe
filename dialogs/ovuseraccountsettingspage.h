#pragma once

#include "ovavatareditor.h"

#include <ovbasepagerwidget.h>
#include <ovcloudconfiginterface.h>

#include <QPointer>

#include <memory>

class OvBubbleWidget;
class OvDialogWhitLineEdit;
class OvSimPlePasswordDialog;
class OvUserAccountEngine;

// The settings window's personal-account page: the signed-in account's photo, name, enterprise, account
// and e-mail address with its verification, the rename and e-mail dialogs, the avatar editor and the quit
// of the whole application (never a sign-out). Every value comes from the engine's cache when shown; every
// change goes to the engine, and a result is taken by the profile field it names. GUI thread only.
class OvUserAccountSettingsPage : public OvBasePagerWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    // A null engine means the process-wide adaptor's; the page owns the engine.
    explicit OvUserAccountSettingsPage(QWidget *parent = nullptr, OvUserAccountEngine *engine = nullptr);
    ~OvUserAccountSettingsPage() override;

    void refreshHeadPhoto();
    void refreshAccountInfo();
    void refreshProfileHeader();
    void onPageCommand(int) override {}

    OvAvatarEditor *avatarEditor() const { return avatarEditorView; }
    OvSimPlePasswordDialog *passwordDialog() const { return passwordDialogView; }

signals:
    // Nothing on this page signs out; the settings window still listens.
    void sigLogout();
    void sigEditedUserPhotoError();

public slots:
    void onPasswordClicked();
    void onLogoutClicked();
    void updateAutoLoginToDB();
    void onModifyName();
    void onModifyEmail();
    void onSigClientConfigResult();
    void onSendEmail();
    void onCloudConfigChanged(QMap<QString, QString> values) override;
    void _refreshEmailStatus();
    OvBubbleWidget *_getEmailTipsView();
    void onValidateMailSuccess();
    void onUpdateProfileResult(int code, const QString &message, int kind);
    void _loadAutoLoginFromDB();
    QString onNameTextVaild(const QString &name);
    void onUserServerConfigRecvdata(const QString &characters);
    void onDefaultServerConfigRecvdata(const QString &characters);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void refreshNameRow();
    void applyLanguageSizes(bool afterLanguageChange);
    void openAvatarEditor(const QString &path);
    void onNameConfirmed(OvDialogWhitLineEdit *dialog);
    void showEmailRow(const QString &address);
    void showEmailSentDialog();
    void showCompanyBubble();
    void hideCompanyBubble();
    void hideEmailTip();

    std::unique_ptr<Form> form;
    OvUserAccountEngine *engine;
    QPointer<OvAvatarEditor> avatarEditorView;
    QPointer<OvBubbleWidget> companyBubble;
    QPointer<OvBubbleWidget> emailTipsView;
    OvSimPlePasswordDialog *passwordDialogView = nullptr;
    bool companyWatched = false;
    QString requestedName;
    QString requestedEmail;
    QString accountNameCharacters;
    QString defaultNameCharacters;
};

// The account shown without its country code: "+86-13800000000" as "13800000000"; without "+" unchanged.
QString stripCountryCode(const QString &account);
// A header text of more than 18 characters as its first 18 and "...".
QString cutHeaderText(const QString &text);
