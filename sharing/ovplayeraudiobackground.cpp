/*
 * Draws a turning record with a tone arm and animates both from its own paint event. A timer
 * requests repaints, and each paint draws the current angles and then moves them one step, so
 * there is no separate animation state to keep in step. setPlaying changes the direction of the
 * movement, and the paint event stops the timer once nothing is left to move.
 */
#include "ovplayeraudiobackground.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char kBackgroundImage[] = ":/icons/bg.png";
const char kRecordImage[] = ":/icons/vinyl.png";
const char kArmImage[] = ":/icons/arm.png";
constexpr int kFrameMs = 15;
constexpr int kRecordTop = 132;
constexpr int kLiftedArm = -30;

} // namespace

OvPlayerAudioBackground::OvPlayerAudioBackground(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OvPlayerAudioBackground"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 334, 0, 0);
    setFixedSize(696, 501);
    m_recordImage.load(QLatin1String(kRecordImage));
    m_armImage.load(QLatin1String(kArmImage));
    m_background.load(QLatin1String(kBackgroundImage));
    m_captionFont.setPixelSize(12);
    m_repaintTimer.setInterval(kFrameMs);
    connect(&m_repaintTimer, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
    // Runs from the start because the widget begins in the playing state.
    m_repaintTimer.start();
}

void OvPlayerAudioBackground::setPlaying(bool playing)
{
    m_playing = playing;
    // Pausing leaves the timer running on purpose: the arm still needs frames to lift off, and
    // paintEvent stops the timer afterwards.
    if (playing)
        m_repaintTimer.start();
}

// Centres the half-size record: an image 300 wide in a width of 696 is drawn 150 wide from x =
// 273.
QRect OvPlayerAudioBackground::recordRect(int width, const QSize &recordImage)
{
    return QRect(int((width - recordImage.width() * 0.5) * 0.5), kRecordTop, int(recordImage.width() * 0.5),
                 int(recordImage.height() * 0.5));
}

// The arm reaches over the record's right edge by 35 percent of its image's width. For a record
// from x = 273, 150 wide, and an arm image 100 wide, it starts at 388.
QRect OvPlayerAudioBackground::armRect(const QRect &record, const QSize &armImage)
{
    return QRect(int(record.x() + record.width() - armImage.width() * 0.35), kRecordTop,
                 int(armImage.width() * 0.5), int(armImage.height() * 0.5));
}

void OvPlayerAudioBackground::paintEvent(QPaintEvent *)
{
    const int w = width();
    const QRect record = recordRect(w, m_recordImage.size());
    const QRect arm = armRect(record, m_armImage.size());

    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    painter.save();
    // Moves the origin to the arm's top right corner, its pivot, so that the rotation swings the
    // arm around that point and not around the widget's corner.
    painter.translate(arm.topRight());
    painter.rotate(m_armAngle);
    painter.translate(-arm.topRight());
    painter.drawPixmap(arm, m_armImage);
    painter.restore();
    // One degree per painted frame, held between -30 and 0, so a full swing takes 30 frames.
    m_armAngle = m_playing ? std::min(m_armAngle + 1, 0) : std::max(m_armAngle - 1, kLiftedArm);

    painter.save();
    // The floating-point centre keeps a half pixel that QRect's own centre would round away.
    const QPointF centre = QRectF(record).center();
    painter.translate(centre);
    painter.rotate(m_recordAngle);
    painter.translate(-centre);
    painter.drawPixmap(record, m_recordImage);
    painter.restore();
    if (m_playing)
        m_recordAngle = (m_recordAngle + 1) % 360;
    // Nothing moves once the arm is lifted off a stopped record: no more frames until it plays again.
    if (!m_playing && m_armAngle == kLiftedArm)
        m_repaintTimer.stop();

    painter.setFont(m_captionFont);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawText(QRect(0, record.y() + record.height() + 22, w, 18), Qt::AlignCenter,
                     tr("正在播放音频文件"));
}
