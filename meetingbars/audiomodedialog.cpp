/*
 * Builds a small modal notice with a title, a wrapped description and two buttons that both just
 * close it, so no answer comes back. The constructor lays everything out and centres the window on
 * the primary screen, but leaves both labels empty. setMode has to fill them before the dialog is
 * shown, and may be called again to reuse the same dialog.
 */
#include "audiomodedialog.h"

#include "meetingbarsresources.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

AudioModeDialog::AudioModeDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("AudioModeDialog"));
    resize(420, 155);
    // Equal minimum and maximum widths fix the width at 420, while the height may vary between 146
    // and 155.
    setMinimumSize(420, 146);
    setMaximumSize(420, 155);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *trueWidget = new QWidget(this);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    auto *shadow = new QGraphicsDropShadowEffect(trueWidget);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#4D000000")));
    shadow->setBlurRadius(5);
    trueWidget->setGraphicsEffect(shadow);
    outer->addWidget(trueWidget);

    auto *column = new QVBoxLayout(trueWidget);
    column->setContentsMargins(0, 0, 0, 0);
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(20, 8, 8, 0);
    m_title = new QLabel(trueWidget);
    m_title->setObjectName(QStringLiteral("lb_title"));
    auto *close = new QPushButton(trueWidget);
    close->setObjectName(QStringLiteral("bt_close"));
    close->setFixedSize(24, 24);
    close->setAccessibleName(tr("关闭"));
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(close);
    column->addLayout(titleRow);
    m_description = new QLabel(trueWidget);
    m_description->setObjectName(QStringLiteral("lb_des"));
    m_description->setWordWrap(true);
    // The style sheet gives a styled label the contents margins of its box, so the margins sit in a layout.
    auto *descriptionRow = new QHBoxLayout;
    descriptionRow->setContentsMargins(20, 20, 50, 10);
    descriptionRow->addWidget(m_description);
    column->addLayout(descriptionRow, 1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 20, 16);
    buttonRow->setSpacing(12);
    buttonRow->addStretch(1);
    auto *confirm = new QPushButton(tr("知道了"), trueWidget);
    confirm->setObjectName(QStringLiteral("bt_confirm"));
    confirm->setMinimumSize(80, 32);
    buttonRow->addWidget(confirm);
    column->addLayout(buttonRow);

    setFramelessStyleSheet(QString::fromLatin1(MeetingBarsResources::audioModeStyleSheet));
    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground);
    // The final size must be set before the move below, which centres by the current rectangle.
    resize(420, 146);
    setCenterOnShow(false);
    // On a 1920 by 1080 screen at the origin the centres are (959, 539) and (209, 72), so the
    // window goes to (750, 467). Without a primary screen the position is left alone.
    if (QScreen *primary = QGuiApplication::primaryScreen())
        move(primary->geometry().center() - rect().center());
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(confirm, &QPushButton::clicked, this, &QWidget::close);
}

// Any kind but 1 gets the text for the lifted limit, and mode() returns the number just as it was
// passed. Before the first call mode() is -1.
void AudioModeDialog::setMode(int kind)
{
    m_mode = kind;
    if (kind == 1) {
        m_title->setText(tr("提示"));
        m_description->setText(tr("会议室已超出通话时长上限，转为语音模式，可联系管理员处理"));
    } else {
        m_title->setText(tr("退出语音模式"));
        m_description->setText(tr("语音模式限制已解除，你可以开启摄像头"));
    }
}
