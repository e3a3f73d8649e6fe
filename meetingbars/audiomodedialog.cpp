#include "audiomodedialog.h"

#include <QLabel>
#include <QVBoxLayout>

AudioModeDialog::AudioModeDialog(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("AudioModeDialog"));
    m_text->setObjectName(QStringLiteral("lb_audio_mode"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
}

void AudioModeDialog::setMode(int kind)
{
    m_mode = kind;
    m_text->setText(kind == 1 ? tr("网络状况不佳，已为您切换为语音模式")
                              : tr("网络已恢复，已为您恢复视频模式"));
    adjustSize();
    show();
    raise();
}
