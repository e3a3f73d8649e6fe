#pragma once

#include "ovloginnavigatorwidget.h"

// Completes an account once its phone number is verified: name and password, and when registering an
// optional e-mail address. The record handed over by the previous page selects the layout; each visit
// starts from empty fields. Fields are checked as they are left, the name and password also by the window
// (through the two text signals), and the finished record goes to the window. GUI thread only.
class OvLoginProfileWidget : public OvLoginNavigatorWidget
{
    Q_OBJECT
public:
    explicit OvLoginProfileWidget(QWidget *parent);
    ~OvLoginProfileWidget() override;

    void onActiveChanged(bool active) override;
    void showError(const QString &message, OvLoginDef::OvNavigatorErrorType type) override;
    void initUI() override;
    void initConnections() override;

    void setProfileInfo(const OvLoginDef::OvProfileInfo &info);
    void setName(const QString &name);

signals:
    void sigNameTextChanged(QString name, OvLoginDef::OvNavigatorErrorType type);
    void sigPasswordTextChanged(QString name, OvLoginDef::OvNavigatorErrorType type);
    void sigStartUpdateProfile(OvLoginDef::OvProfileInfo profileInfo);

public slots:
    void _handleTextChanged(const QString &text);
    void _handleUpdateProfileClicked();
    void _handleTextEditStateChanged(bool editing);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyLayout();
    void fitHeights();
    void updateFinishButton();
    void setGeneralError(const QString &message);
    bool checkName(bool withSignal);
    bool checkPassword(bool withSignal);
    bool checkConfirm(bool withSignal);
    bool checkEmail();

    struct Form;
    Form *ui;
    int mode = 1;
    OvLoginDef::OvProfileInfo profile;
    // The range the layout lets the field list's height take; the heights algorithm picks the height.
    int scrollMinimumHeight = 0;
    int scrollMaximumHeight = 0;
    int maxContentHeight = 0;
    int errorLineHeight = 0;
    QString generalError;
};
