/*
 * Implements a line edit that becomes either a phone number field with an area code or a code
 * field with a send button. The constructor makes only the shared edit; the first setInputMode
 * adds the parts of its mode, and the pointers of the other mode stay null, which several methods
 * test. In code mode a click disables the button and emits sigSendCode, after which the owner
 * starts or resets the countdown. In phone mode a click on the area part toggles a country pop-up
 * that is created on first use, and the chosen country's code lands in the area label.
 */
#include "ovloginphonecodeinput.h"

#include "loginpagesresources.h"
#include "ovlogincountrysearchwidget.h"

#include <imagebutton.h>
#include <ovlineedit.h>
#include <ovthemeconfig.h>
#include <uidelay.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegExpValidator>
#include <QStyle>
#include <QTimer>

namespace {
// The header starts m_countdown at the same 59; change both together, or the first countdown
// differs from the later ones.
constexpr int kCountdownSeconds = 59;
constexpr int kCountdownStepMs = 1000;
constexpr int kCountryPopupHeight = 340;

// Makes Qt evaluate the style sheet again after a dynamic property has changed.
void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
} // namespace

OvLoginPhoneCodeInput::OvLoginPhoneCodeInput(QWidget *parent)
    : QWidget(parent)
    , m_edit(new OvLineEdit(this))
{
    setObjectName(QStringLiteral("OvLoginPhoneCodeInput"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 8, 12, 8);
    m_edit->setObjectName(QStringLiteral("lineEdit"));
    m_edit->setEmbedded(true);
    // Exists from the start, so text() and setText() work before a mode is chosen; it is shown
    // once the mode's parts are built.
    m_edit->hide();
    setStyleSheet(
        loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_phone_code_input.qss")));
}

OvLoginPhoneCodeInput::~OvLoginPhoneCodeInput()
{
    // The pop-up is a top-level window without a parent.
    delete m_countryPopup.data();
}

// Only the first call builds anything. A later call with the other mode changes m_mode but not the
// parts, so resetCountdown and setInputEnabled test both the mode and a pointer.
void OvLoginPhoneCodeInput::setInputMode(InputMode mode)
{
    m_mode = mode;
    if (m_built)
        return;
    m_built = true;
    mode == Mode_Code ? buildCodeParts() : buildPhoneParts();
}

void OvLoginPhoneCodeInput::buildCodeParts()
{
    // The cast relies on the constructor having installed a QHBoxLayout.
    auto *layout = static_cast<QHBoxLayout *>(this->layout());
    layout->setSpacing(12);
    auto *caption = new QLabel(tr("验证码"), this);
    caption->setObjectName(QStringLiteral("verifyCode"));
    caption->setFixedWidth(62);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(caption, 0, Qt::AlignVCenter);
    auto *line = new QLabel(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFixedWidth(1);
    layout->addWidget(line);
    m_edit->setPlaceholderText(tr("请输入验证码"));
    m_edit->setLayoutMargins(QMargins(0, 0, 0, 0));
    m_edit->show();
    layout->addWidget(m_edit, 1, Qt::AlignVCenter);
    m_sendCodeBtn = new ImageButton(this);
    m_sendCodeBtn->setObjectName(QStringLiteral("sendCodeBtn"));
    // The layout ignores a plain resize; the button keeps the room for its longest text.
    QFont font = m_sendCodeBtn->font();
    font.setPixelSize(14);
    // Measured at the starting count of 59 in a 14 pixel font, plus 4 pixels to spare, with 70 as
    // the lower bound: a text of 98 pixels gives 102.
    m_sendCodeBtn->setMinimumSize(qMax(70, QFontMetrics(font).horizontalAdvance(countdownText()) + 4), 20);
    m_sendCodeBtn->setText(tr("发送验证码"));
    m_sendCodeBtn->setCursor(Qt::PointingHandCursor);
    layout->addWidget(m_sendCodeBtn, 0, Qt::AlignVCenter);
    setSendButtonEnabled(true);
    connect(m_sendCodeBtn, &QAbstractButton::clicked, this, &OvLoginPhoneCodeInput::_handleSendClicked);
    m_countdownTimer = new QTimer(this);
    m_countdownTimer->setInterval(uiDelayMs(kCountdownStepMs));
    connect(m_countdownTimer, &QTimer::timeout, this, &OvLoginPhoneCodeInput::_handleSendCodeTimerOut);
    // Accepts digits only. The edit is the validator's parent and frees it.
    m_edit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]+$")), m_edit));
    connect(m_edit, &OvLineEdit::sigTextChanged, this, [this](const QString &text) {
        // Stays set until setStateFlag(false). The phone parts do not connect this, so there the
        // flag changes only through setStateFlag.
        m_edited = true;
        emit sigEditTextChanged(text);
    });
    connect(m_edit, &OvLineEdit::sigEditStateChanged, this, &OvLoginPhoneCodeInput::_handleEditStateChanged);
}

void OvLoginPhoneCodeInput::buildPhoneParts()
{
    auto *layout = static_cast<QHBoxLayout *>(this->layout());
    layout->setSpacing(12);
    m_areaContainer = new QWidget(this);
    m_areaContainer->setObjectName(QStringLiteral("areaContainer"));
    m_areaContainer->setFixedWidth(62);
    auto *areaLayout = new QHBoxLayout(m_areaContainer);
    areaLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    areaLayout->setSpacing(4);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    m_areaCodeLabel = new QLabel(QStringLiteral("+86"), m_areaContainer);
    m_areaCodeLabel->setObjectName(QStringLiteral("areaCode"));
    m_areaCodeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    areaLayout->addWidget(m_areaCodeLabel, 1, Qt::AlignRight);
    m_areaIndicator = new ImageButton(m_areaContainer);
    m_areaIndicator->setObjectName(QStringLiteral("areaIndicator"));
    m_areaIndicator->setUseSvg(true);
    m_areaIndicator->setIconSize(QSize(12, 12));
    m_areaIndicator->setIcon(QStringLiteral(":/res/baseUi/ic_drop_down_indicator.svg"), false);
    m_areaIndicator->setMaximumSize(14, 14);
    m_areaIndicator->setFocusPolicy(Qt::ClickFocus);
    m_areaIndicator->setAccessibleName(tr("选择国家或地区"));
    areaLayout->addWidget(m_areaIndicator, 2);
    layout->addWidget(m_areaContainer, 0, Qt::AlignVCenter);
    auto *line = new QLabel(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFixedWidth(1);
    layout->addWidget(line);
    m_edit->setPlaceholderText(tr("请输入手机号"));
    // Only the left margin is dropped, so the number starts close to the separator; an edit
    // without a layout counts as having zero margins.
    const QMargins margins = m_edit->layout() ? m_edit->layout()->contentsMargins() : QMargins();
    m_edit->setLayoutMargins(QMargins(0, margins.top(), margins.right(), margins.bottom()));
    m_edit->show();
    layout->addWidget(m_edit, 1, Qt::AlignVCenter);
    // Makes the whole area part clickable: presses on the container arrive in eventFilter, while
    // the arrow reports through clicked.
    m_areaContainer->installEventFilter(this);
    connect(m_areaIndicator, &QAbstractButton::clicked, this, &OvLoginPhoneCodeInput::_handleAreaClicked);
    m_edit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]+$")), m_edit));
    connect(m_edit, &OvLineEdit::sigTextChanged, this, &OvLoginPhoneCodeInput::sigEditTextChanged);
    connect(m_edit, &OvLineEdit::sigEditStateChanged, this, &OvLoginPhoneCodeInput::_handleEditStateChanged);
}

QString OvLoginPhoneCodeInput::text() const
{
    return m_edit->text();
}

void OvLoginPhoneCodeInput::setText(const QString &text)
{
    m_edit->setText(text);
}

// Call it after the first setInputMode, which sets the mode's own placeholder and would replace
// this one.
void OvLoginPhoneCodeInput::setPlaceholderText(const QString &text)
{
    m_edit->setPlaceholderText(text);
}

// Replaces the digits-only validator. Called before the first setInputMode, it would itself be
// replaced.
void OvLoginPhoneCodeInput::setValidator(QRegExpValidator *validator)
{
    m_edit->setValidator(validator);
}

QString OvLoginPhoneCodeInput::areaCode() const
{
    return m_areaCodeLabel ? m_areaCodeLabel->text() : QString();
}

void OvLoginPhoneCodeInput::setAreaCode(const QString &code)
{
    if (m_areaCodeLabel)
        m_areaCodeLabel->setText(code);
}

// With area code +86 and the text 12345 this gives +86-12345. Without phone parts the area code is
// empty and the result starts with the hyphen.
QString OvLoginPhoneCodeInput::fullNumber() const
{
    return QStringLiteral("%1-%2").arg(areaCode(), text());
}

QString OvLoginPhoneCodeInput::areaCodePrefixOf(const QString &text) const
{
    // List order decides, not length: if +1 is listed before +1242, a text starting with +1242
    // yields +1.
    for (const OvLoginDef::OvCountryInfo &country : m_countries) {
        if (text.startsWith(country.code, Qt::CaseSensitive))
            return country.code;
    }
    return QString();
}

void OvLoginPhoneCodeInput::setCountryList(const QList<OvLoginDef::OvCountryInfo> &countries)
{
    // Kept as well as forwarded, because the pop-up may not exist yet; it receives this list when
    // it is created.
    m_countries = countries;
    if (m_countryPopup)
        m_countryPopup->setCountryList(countries);
}

// Needs the code parts: the button is used without a null test, so callers check for it first.
void OvLoginPhoneCodeInput::setSendButtonEnabled(bool enabled)
{
    m_sendCodeBtn->setEnabled(enabled);
    // The image button colours its text itself; the disabled colour is the 30 % ink on white, opaque.
    const QColor colour =
        enabled ? OvThemeConfig::instance()->color(QStringLiteral("B1")) : QColor(0xB9, 0xBC, 0xC1);
    // The grey follows from the ink #141E31: its red part 0x14 is 20, and 255 - 0.3 * 235 = 184.5,
    // rounded to 185 or 0xB9.
    m_sendCodeBtn->setTextColor(colour);
    m_sendCodeBtn->setTextHoverColor(colour);
}

QString OvLoginPhoneCodeInput::countdownText() const
{
    return QStringLiteral("%1%2").arg(m_countdown).arg(tr("s后重新发送"));
}

// Starting continues from the current m_countdown, which is 59 after a reset or a finished run. A
// start during a run restarts the current interval but not the count. Without code parts nothing
// happens.
void OvLoginPhoneCodeInput::setCountdownRunning(bool running)
{
    if (!running) {
        resetCountdown();
        return;
    }
    if (!m_sendCodeBtn)
        return;
    m_sendCodeBtn->setText(countdownText());
    setSendButtonEnabled(false);
    m_countdownTimer->start();
}

void OvLoginPhoneCodeInput::resetCountdown()
{
    if (m_mode != Mode_Code || !m_countdownTimer)
        return;
    m_countdownTimer->stop();
    m_countdown = kCountdownSeconds;
    m_sendCodeBtn->setText(tr("发送验证码"));
    setSendButtonEnabled(true);
}

void OvLoginPhoneCodeInput::_handleSendClicked()
{
    // Disabled before the signal goes out, so a receiver that resets the countdown at once still
    // leaves the button enabled. It stays disabled until the owner calls setCountdownRunning or
    // resetCountdown.
    setSendButtonEnabled(false);
    emit sigSendCode();
    setFocus(Qt::OtherFocusReason);
}

void OvLoginPhoneCodeInput::_handleSendCodeTimerOut()
{
    // The first 58 ticks take the count from 59 to 1 and the 59th ends the run, so the text never
    // shows 0.
    if (m_countdown > 1) {
        --m_countdown;
        m_sendCodeBtn->setText(countdownText());
        return;
    }
    m_countdownTimer->stop();
    m_sendCodeBtn->setText(tr("发送验证码"));
    setSendButtonEnabled(true);
    // Restored here so that the next start begins at 59 again.
    m_countdown = kCountdownSeconds;
}

// Does nothing in code mode or before the phone parts exist.
void OvLoginPhoneCodeInput::setInputEnabled(bool enabled)
{
    if (m_mode != Mode_Phone || !m_areaContainer)
        return;
    setEnabled(enabled);
    m_edit->setEnabled(enabled);
    m_areaContainer->setEnabled(enabled);
    m_areaCodeLabel->setEnabled(enabled);
    m_areaIndicator->setEnabled(enabled);
    // The property serves style sheet selectors and takes effect only through the repolish below.
    m_areaIndicator->setProperty("disable", !enabled);
    m_areaIndicator->setIcon(enabled ? QStringLiteral(":/res/baseUi/ic_drop_down_indicator.svg")
                                     : QStringLiteral(":/res/baseUi/ic_drop_down_indicator_disable.svg"),
                             false);
    repolish(m_areaIndicator);
}

void OvLoginPhoneCodeInput::_handleAreaClicked()
{
    if (!m_edit->isEnabled())
        return;
    // Flipped before the pop-up is created, so the first click turns false into true and opens it.
    m_popupShown = !m_popupShown;
    if (!m_countryPopup) {
        m_countryPopup = new OvLoginCountrySearchWidget(nullptr);
        // The width is taken once, when the pop-up is created; a later resize of this control does
        // not change it.
        m_countryPopup->setContentSize(width(), kCountryPopupHeight);
        m_countryPopup->setContentHeight(kCountryPopupHeight);
        // Keeps the flag right when the pop-up closes by other means than this method; otherwise
        // the next click would try to hide a hidden window.
        connect(m_countryPopup, &OvPopWidget::sigVisibleChanged, this,
                [this](bool visible) { m_popupShown = visible; });
        connect(m_countryPopup, &OvLoginCountrySearchWidget::sigCountrySelected, this,
                &OvLoginPhoneCodeInput::_handleCountrySelected);
        m_countryPopup->setCountryList(m_countries);
    }
    if (m_popupShown)
        m_countryPopup->popup(this, OvPopWidget::PopDirection_Bottom, 0);
    else
        m_countryPopup->hide();
}

void OvLoginPhoneCodeInput::_handleCountrySelected(const OvLoginDef::OvCountryInfo &countryInfo)
{
    setAreaCode(countryInfo.code);
}

void OvLoginPhoneCodeInput::_handleEditStateChanged(bool editing)
{
    // A disabled control keeps its last border state and emits nothing.
    if (!isEnabled())
        return;
    setProperty("editing", editing);
    repolish(this);
    emit sigEditStateChanged(editing);
}

bool OvLoginPhoneCodeInput::eventFilter(QObject *watched, QEvent *event)
{
    if (m_areaContainer && watched == m_areaContainer && event->type() == QEvent::MouseButtonPress)
        _handleAreaClicked();
    // The press is observed, not consumed, so the container still handles it.
    return QWidget::eventFilter(watched, event);
}

void OvLoginPhoneCodeInput::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Runs on each show but changes the font only while hinting is switched off, so repeated shows
    // cost nothing.
    if (m_sendCodeBtn && m_sendCodeBtn->font().hintingPreference() == QFont::PreferNoHinting) {
        QFont font = m_sendCodeBtn->font();
        font.setHintingPreference(QFont::PreferDefaultHinting);
        m_sendCodeBtn->setFont(font);
    }
}
