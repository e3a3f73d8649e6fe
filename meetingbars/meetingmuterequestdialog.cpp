/*
 * Shows the host's wish that the user unmute and lets it lapse by itself. The constructor builds
 * the frameless form and wires the buttons; showRequest stores the request and starts a repeating
 * timer, whose ticks go to onCountdownTick. The timer exists only while a countdown runs, so a
 * null m_timer means none is active. The stored request is handed back unchanged when the user
 * agrees.
 */
#include "meetingmuterequestdialog.h"

#include "meetingbarsresources.h"

#include <ovthemeconfig.h>
#include <uidelay.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kUnmuteRequestSeconds = 60;
// The text changes once this many ticks or fewer remain: with 60 and 5, the first 54 ticks leave
// it alone and tick 55 shows 5.
constexpr int kCountdownShownSeconds = 5;

} // namespace

MeetingMuteRequestDialog::MeetingMuteRequestDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("MeetingMuteRequestDialog"));
    // Adding to the current flags keeps those the base class has already set.
    setWindowFlags(windowFlags() | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(448, 193);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("widget_2"));
    titleBar->setFixedHeight(32);
    auto *titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addStretch(1);
    auto *close = new QPushButton(titleBar);
    close->setObjectName(QStringLiteral("bt_close"));
    close->setFixedSize(46, 32);
    close->setAccessibleName(tr("关闭"));
    titleRow->addWidget(close);
    outer->addWidget(titleBar);

    auto *content = new QVBoxLayout;
    content->setContentsMargins(32, 0, 0, 0);
    content->setSpacing(10);
    m_title = new QLabel(tr("主持人希望您解除静音"), this);
    m_title->setObjectName(QStringLiteral("lb_mute_title"));
    QFont font = m_title->font();
    font.setPointSize(14);
    m_title->setFont(font);
    m_title->setMinimumHeight(30);
    m_title->setMaximumHeight(38);
    content->addWidget(m_title);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(12);
    buttonRow->setContentsMargins(0, 20, 32, 0);
    buttonRow->addStretch(1);
    auto *cancel = new QPushButton(tr("保持静音"), this);
    cancel->setObjectName(QStringLiteral("bt_cancel"));
    cancel->setFixedSize(104, 36);
    auto *ok = new QPushButton(tr("解除静音"), this);
    ok->setObjectName(QStringLiteral("bt_ok"));
    ok->setFixedSize(106, 36);
    buttonRow->addWidget(cancel);
    buttonRow->addWidget(ok);
    content->addLayout(buttonRow);
    content->addStretch(1);
    outer->addLayout(content, 1);

    setTitleBar(titleBar);
    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QString::fromLatin1(MeetingBarsResources::muteRequestStyleSheet))));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Keeping muted only closes the prompt; its countdown runs on until the request ends.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // m_info is read at the click, so the latest request is the one sent. The countdown is not
    // stopped here.
    connect(ok, &QPushButton::clicked, this, [this] { emit sgUnmute(m_info); });
}

// During the last five seconds this includes the colour markup, not just the plain sentence.
QString MeetingMuteRequestDialog::requestText() const
{
    return m_title->text();
}

void MeetingMuteRequestDialog::stopCountdown()
{
    if (!m_timer)
        return;
    m_timer->stop();
    // Expiry calls this from the timer's own timeout signal, so the timer must not be deleted on
    // the spot.
    m_timer->deleteLater();
    m_timer = nullptr;
}

void MeetingMuteRequestDialog::showRequest(const QVariantMap &info)
{
    m_info = info;
    // A request arriving during a countdown replaces it; two live timers would take off two
    // seconds at each step.
    stopCountdown();
    m_remaining = kUnmuteRequestSeconds;
    m_title->setText(tr("主持人希望您解除静音"));
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("unmuteCountdown"));
    // m_remaining counts ticks, not clock time, so the real duration follows what uiDelayMs
    // returns.
    m_timer->setInterval(uiDelayMs(1000));
    connect(m_timer, &QTimer::timeout, this, &MeetingMuteRequestDialog::onCountdownTick);
    m_timer->start();
}

void MeetingMuteRequestDialog::onCountdownTick()
{
    --m_remaining;
    if (m_remaining <= 0) {
        stopCountdown();
        // Counter and text go back to their starting values before closing, so an expired dialog
        // reads as 60 seconds with the plain sentence.
        m_remaining = kUnmuteRequestSeconds;
        m_title->setText(tr("主持人希望您解除静音"));
        close();
        return;
    }
    if (m_remaining <= kCountdownShownSeconds) {
        // The label is rebuilt from the plain sentence at each tick, so counters don't pile up: at
        // 3 it is the sentence in black followed by （3s） in blue.
        m_title->setText(QObject::tr("<font color = black>%1</font>").arg(tr("主持人希望您解除静音")) +
                         QObject::tr("<font color = blue>%1</font>").arg(tr("（%1s）").arg(m_remaining)));
    }
}
