#pragma once

#include "baseframelessdialog.h"

#include <QPushButton>

#include <memory>

struct OvDialogForm;

// The standard message dialog: a title bar with a close button, one of five content pages chosen at
// construction and a bottom row of buttons or a progress bar. Each button's sign is its position in the
// order the buttons were added, counted from 0; an answer is published on the named bus
// ("sigOvDialogClickedButton"), emitted as clickedButton and returned by exec(). Closing without a button
// returns -1. Every countdown stops once the dialog is answered or closed. GUI thread only.
class OvDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    enum CheckBoxType { CameraCheckBox = 0, MuteCheckBox = 1, CheckBox2 = 2, CheckBox3 = 3, CheckBox4 = 4 };
    Q_ENUM(CheckBoxType)

    // The result of a dialog closed without answering.
    static constexpr int closedResult = -1;

    explicit OvDialog(int contentPage = 0, int bottomPage = 0, QWidget *parent = nullptr,
                      bool showLine = false, bool titleBarDragArea = true);
    ~OvDialog() override;

    void setTitle(const QString &text);
    void setSubTitle(const QString &text);
    void setMessage(const QString &text, bool openExternalLinks = false);
    void setWrapMessage(bool on);
    // styleKind 0: plain, 1: highlighted, 2: danger. A countdown answers with the button's sign.
    void addButton(const QString &text, int styleKind, quint8 countdown = 0, int fixedWidth = 0);
    void addCheckBox(const QString &text, int type);
    void setCheckBoxChecked(int type, bool checked);
    void hideCloseButton();
    void showCenter(QWidget *target = nullptr, bool modal = false);
    void done(int result) override;

signals:
    void clickedButton(int sign);
    void sigCloseAction();
    void sigCheckBoxChange(OvDialog::CheckBoxType type, bool state);

public slots:
    void clostBtnAction();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslateForm();
    void prepareWidgets();
    void onButtonClicked(int sign);
    void onCheckBoxStateChanged(int state);
    void applyMessage(const QString &text);
    // Plain text is broken into lines that fit; rich text wraps in the label.
    void placeMessage(const QString &text);
    void stopCountdowns();

    std::unique_ptr<OvDialogForm> form;
    int contentPage = 0;
    int bottomPage = 0;
    QString styleSheetText;
    bool hideLine = false;
    int buttonCount = 0;
    bool deferredWrap = true;
    QString pendingMessage;
};

// The dialog's button: one of three colour styles, 104 × 36 at least, and an optional countdown in its
// title ("%1" stands for the seconds left) that clicks it when it runs out; 0 is never shown.
class OvDialogButton : public QPushButton
{
    Q_OBJECT
public:
    explicit OvDialogButton(int styleKind, QWidget *parent = nullptr);

    void setTitle(const QString &text);
    void startCountdown(quint8 seconds);
    void stopCountdown();
    void setSign(int sign) { m_sign = sign; }
    int sign() const { return m_sign; }
    quint8 countdown() const { return m_countdown; }
    bool isCountingDown() const { return m_timerId >= 0; }

    // The sheet of a style kind, colour tags resolved; empty for an unknown kind.
    static QString styleSheetForKind(int styleKind);

signals:
    void sigClicked(int sign);

public slots:
    void updateCountdownTitle();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void showTitle();

    int m_styleKind;
    QString m_title;
    int m_sign = -1;
    int m_timerId = -1;
    quint8 m_countdown = 0;
};
