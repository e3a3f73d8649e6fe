#include "audionameview.h"

#include <svglabel.h>

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {
QString audioIconPath(const QString &suffix)
{
    return QStringLiteral(":/res/cell/ic_meeting_audio_%1.svg").arg(suffix);
}
} // namespace

AudioNameView::AudioNameView(QWidget *parent)
    : QWidget(parent)
    , m_container(new QWidget(this))
    , m_row(new QHBoxLayout(m_container))
    , m_audio(new SvgLabel(m_container))
    , m_nameLabel(new QLabel(m_container))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AudioNameView"));
    resize(320, 25);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMaximumSize(320, 25);
    setWindowTitle(QStringLiteral("Form"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_container->setObjectName(QStringLiteral("wgt_container"));
    grid->addWidget(m_container, 0, 0);
    m_row->setObjectName(QStringLiteral("horizontalLayout"));
    m_row->setSpacing(7);
    m_row->setContentsMargins(7, 3, 7, 3);
    m_audio->setObjectName(QStringLiteral("lb_audio"));
    m_audio->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_audio->setMinimumSize(16, 16);
    m_audio->setMaximumSize(16, 16);
    m_audio->setScaledContents(true);
    m_audio->setAlignment(Qt::AlignCenter);
    m_row->addWidget(m_audio);
    m_nameLabel->setObjectName(QStringLiteral("lb_name"));
    QFont font = m_nameLabel->font();
    font.setPointSize(12);
    m_nameLabel->setFont(font);
    m_nameLabel->setScaledContents(false);
    m_nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_row->addWidget(m_nameLabel);

    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_container->setStyleSheet(
        QStringLiteral("background-color: rgba(0, 0, 0, 0.6);border-top-right-radius: 2px;"));
    m_audio->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0.1);"));
    m_nameLabel->setStyleSheet(
        QStringLiteral("color: white;background-color: rgba(0, 0, 0, 0.1); font-size: 12px;"));
}

void AudioNameView::setAudioMuted(bool muted)
{
    m_muted = muted;
    m_audio->setIcon(audioIconPath(muted ? QStringLiteral("mute") : QStringLiteral("0")), false);
}

void AudioNameView::setAudioLevel(int level)
{
    if (m_muted)
        return;
    m_audio->setIcon(audioIconPath(QString::number(qBound(0, level, 100) / 10)), false);
}

void AudioNameView::setName(const QString &name)
{
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (name != m_name) {
        m_name = name;
        m_nameWidth = QFontMetricsF(m_nameLabel->font()).horizontalAdvance(name);
        m_elidedRoom = -1;
    }
    elide();
}

void AudioNameView::setAudioIconVisible(bool visible)
{
    m_audio->setVisible(visible);
}

QString AudioNameView::shownName() const
{
    return m_nameLabel->text();
}

QString AudioNameView::audioIcon() const
{
    return m_audio->icon();
}

int AudioNameView::nameRoom() const
{
    const int parentWidth = parentWidget() ? parentWidget()->width() : width();
    const QMargins margins = m_row->contentsMargins();
    return parentWidth - margins.left() - margins.right() - m_audio->width() - m_row->spacing();
}

// Every relayout of the grid asks again; text layout is only needed when the room changed and the name
// does not fit it whole.
void AudioNameView::elide()
{
    const int room = qMax(0, nameRoom());
    if (room == m_elidedRoom)
        return;
    m_elidedRoom = room;
    if (m_nameWidth <= room)
        m_nameLabel->setText(m_name);
    else
        m_nameLabel->setText(QFontMetrics(m_nameLabel->font()).elidedText(m_name, Qt::ElideRight, room));
}

void AudioNameView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    elide();
}
