#pragma once

#include "ovlogindef.h"

#include <QPointer>
#include <QWidget>

class ImageButton;
class OvLineEdit;
class OvLoginCountrySearchWidget;
class QLabel;
class QRegExpValidator;
class QTimer;

// One input with two modes: a phone number behind an area code chosen from the country search pop-up,
// or a verification code with a send button that counts 59 seconds down after a code was sent. The mode's
// parts are built by the first setInputMode. The control owns its pop-up and deletes it with itself.
class OvLoginPhoneCodeInput : public QWidget
{
    Q_OBJECT
public:
    enum InputMode { Mode_Phone = 0, Mode_Code = 1 };

    explicit OvLoginPhoneCodeInput(QWidget *parent);
    ~OvLoginPhoneCodeInput() override;

    void setInputMode(InputMode mode);
    InputMode inputMode() const { return m_mode; }
    QString text() const;
    void setText(const QString &text);
    void setPlaceholderText(const QString &text);
    void setValidator(QRegExpValidator *validator);
    QString areaCode() const;
    void setAreaCode(const QString &code);
    // "<area code>-<number>".
    QString fullNumber() const;
    // The code of the first listed country the text begins with, else empty.
    QString areaCodePrefixOf(const QString &text) const;
    void setCountryList(const QList<OvLoginDef::OvCountryInfo> &countries);
    void setCountdownRunning(bool running);
    void resetCountdown();
    void setInputEnabled(bool enabled);
    bool isEdited() const { return m_edited; }
    void setStateFlag(bool edited) { m_edited = edited; }
    QSize sizeHint() const override { return QSize(320, 40); }

signals:
    void sigSendCode();
    void sigEditTextChanged(const QString &text);
    void sigEditStateChanged(bool editing);

public slots:
    void _handleAreaClicked();
    void _handleSendClicked();
    void _handleSendCodeTimerOut();
    void _handleCountrySelected(const OvLoginDef::OvCountryInfo &countryInfo);
    void _handleEditStateChanged(bool editing);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildCodeParts();
    void buildPhoneParts();
    QString countdownText() const;
    void setSendButtonEnabled(bool enabled);

    OvLineEdit *m_edit;
    ImageButton *m_sendCodeBtn = nullptr;
    InputMode m_mode = Mode_Phone;
    bool m_built = false;
    QLabel *m_areaCodeLabel = nullptr;
    bool m_popupShown = false;
    QPointer<OvLoginCountrySearchWidget> m_countryPopup;
    QList<OvLoginDef::OvCountryInfo> m_countries;
    QTimer *m_countdownTimer = nullptr;
    int m_countdown = 59;
    QWidget *m_areaContainer = nullptr;
    ImageButton *m_areaIndicator = nullptr;
    bool m_edited = false;
};
