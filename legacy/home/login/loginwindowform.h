/*
 * Gathers pointers to the widgets of a login window, grouped by the stack page they sit on, so
 * that callers can reach a field directly instead of searching the window's children. The only
 * function is the declaration of setupUi; the rest is data. Each pointer starts out null, and the
 * struct has no destructor, so it never deletes a widget. Copying it copies the pointers alone,
 * and both copies then name the same widgets.
 */
#pragma once

// Pointers need no more than these declarations. A source file that calls a widget's methods, or
// passes a QLabel where a QWidget is expected, must include the Qt header of that class itself.
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QStackedWidget;
class QToolButton;
class QWidget;

// The older login window's widgets: a title bar over one stack of eleven pages; page 0 holds the two sign-in
// tabs over a sub-stack. Object names are those the style sheet and the tests address.
struct LoginWindowForm
{
    // The struct has no member for the window, so the caller has to keep it. Before the pointers
    // are filled they are null and must not be used.
    void setupUi(QWidget *window);

    QWidget *titleBar = nullptr;
    QPushButton *menuButton = nullptr;
    QPushButton *closeButton = nullptr;
    QStackedWidget *stackedWidget = nullptr;

    // Page 0: sign-in.
    QPushButton *accountTab = nullptr;
    QPushButton *codeTab = nullptr;
    // A stack inside page 0 with an index of its own: changing the page of stackedWidget leaves
    // the chosen sign-in tab as it was.
    QStackedWidget *accountVerifyStack = nullptr;
    QComboBox *accountCombo = nullptr;
    QLineEdit *passwordEdit = nullptr;
    QWidget *serverRow = nullptr;
    QLabel *serverLabel = nullptr;
    QLineEdit *serverEdit = nullptr;
    // A spacer is a layout item, not a widget, so it can't be hidden along with serverRow; its
    // room changes through changeSize() and a new layout pass.
    QSpacerItem *serverSpacer = nullptr;
    QLabel *accountError = nullptr;
    QCheckBox *rememberPassword = nullptr;
    QCheckBox *autoLogin = nullptr;
    QPushButton *loginButton = nullptr;
    QPushButton *forgetLink = nullptr;
    QPushButton *emailForgetLink = nullptr;
    QPushButton *registerLink = nullptr;
    QPushButton *joinLink = nullptr;
    QPushButton *bt_other_login = nullptr;
    QPushButton *areaButton = nullptr;
    // A label here and on pages 8 and 9, but a line edit on pages 3 and 5, so code shared between
    // the pages can't treat the area code fields as one type.
    QLabel *areaCodeText = nullptr;
    QLineEdit *phoneEdit = nullptr;
    QLineEdit *codeEdit = nullptr;
    QWidget *codeRow = nullptr;
    QLabel *verifyMessage = nullptr;

    // Page 1: join without an account.
    QLineEdit *meetingNumber = nullptr;
    QLineEdit *displayName = nullptr;
    QLabel *joinHint = nullptr;
    QCheckBox *cameraOff = nullptr;
    QCheckBox *microphoneOff = nullptr;
    QPushButton *joinButton = nullptr;
    QPushButton *joinBack = nullptr;

    // Page 2: waiting.
    QLabel *waitingLabel = nullptr;

    // Page 3: forgotten password, step 1.
    QLabel *forgetTitle = nullptr;
    QWidget *forgetAreaRow = nullptr;
    QPushButton *forgetAreaButton = nullptr;
    QLineEdit *forgetAreaCode = nullptr;
    QLineEdit *forgetCountry = nullptr;
    QLineEdit *phoneNum = nullptr;
    QLabel *forgetError = nullptr;
    QPushButton *bt_next = nullptr;
    QPushButton *bt_back_2 = nullptr;

    // Page 4: forgotten password, step 2.
    QLabel *resetTitle = nullptr;
    QLabel *resetMessage = nullptr;
    QLineEdit *lineEdit_verificationCode = nullptr;
    // A QToolButton, unlike bt_register2_resend, which is a QPushButton; code serving both needs
    // their common base, QAbstractButton.
    QToolButton *bt_resend = nullptr;
    QLineEdit *lineEdit_newCode = nullptr;
    QPushButton *bt_eye = nullptr;
    QLabel *resetError = nullptr;
    QPushButton *bt_finish = nullptr;
    QPushButton *bt_back_3 = nullptr;

    // Page 5: registration, step 1.
    QPushButton *registerAreaButton = nullptr;
    QLineEdit *registerAreaCode = nullptr;
    QLineEdit *registerCountry = nullptr;
    QLineEdit *registerPhone = nullptr;
    QLabel *register1Error = nullptr;
    QCheckBox *checkBox = nullptr;
    // Rich text with links, as agreementText builds it, reacts to clicks only if the label opens
    // external links or its linkActivated signal is handled.
    QLabel *agreementLabel = nullptr;
    QPushButton *bt_register1_next = nullptr;
    QPushButton *bt_register1_back = nullptr;

    // Page 6: registration, step 2.
    QLabel *register2Message = nullptr;
    QLineEdit *register2Code = nullptr;
    QPushButton *bt_register2_resend = nullptr;
    QLabel *register2Error = nullptr;
    QPushButton *bt_register2_next = nullptr;
    QPushButton *bt_register2_back = nullptr;

    // Page 7: registration, step 3.
    QLineEdit *le_register3_name = nullptr;
    QLineEdit *register3Password = nullptr;
    QCheckBox *code_switch = nullptr;
    QLineEdit *register3Email = nullptr;
    QLabel *register3Error = nullptr;
    QPushButton *bt_register3_finish = nullptr;
    QPushButton *bt_register3_back = nullptr;

    // Page 8: two-step verification by password.
    QPushButton *tsvpAreaButton = nullptr;
    QLabel *tsvpAreaCode = nullptr;
    QLineEdit *tsvpPhone = nullptr;
    QLineEdit *tsvpPassword = nullptr;
    QLabel *tsvpError = nullptr;
    QLabel *tsvpTip = nullptr;
    QPushButton *tsvpLogin = nullptr;
    QPushButton *bt_tsvp_back = nullptr;

    // Page 9: two-step verification by SMS code.
    QPushButton *tsvcAreaButton = nullptr;
    QLabel *tsvcAreaCode = nullptr;
    QLineEdit *tsvcPhone = nullptr;
    QLineEdit *tsvcCode = nullptr;
    QPushButton *tsvcSend = nullptr;
    QLabel *tsvcError = nullptr;
    QLabel *tsvcTip = nullptr;
    QPushButton *tsvcLogin = nullptr;
    QPushButton *bt_tsvc_back = nullptr;

    // Page 10: personal information.
    QLineEdit *lineEdit_setupPersonalInfo_name = nullptr;
    QLineEdit *personalPassword = nullptr;
    QCheckBox *codetransform = nullptr;
    QLabel *personalError = nullptr;
    QCheckBox *checkBox_2 = nullptr;
    QLabel *personalAgreement = nullptr;
    QPushButton *pushButton_setupPersonalInfo_ok = nullptr;
    QPushButton *button_setupPersonalInfo_back = nullptr;
};
