/*
 * Paints the host's subtitle as a coloured band with one label, either standing still or moved
 * along by a timer. The free functions at the end turn the host's texts into the colours and
 * numbers that showSubtitle takes. showSubtitle styles, sizes and places the bar, then shows it;
 * from there onTimeout moves a scrolling label. The offset and the restart flag link them: hiding
 * the bar sets the flag and the next scrolling subtitle uses it up.
 */
#include "subtitlebar.h"

#include <logging.h>

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

namespace {
constexpr int kBarHeight = 50;
constexpr int kScrollIntervalMs = 50;
constexpr int kScrollStep = 3;

// Accepts just "#" and six hex digits, so "red" or "#fff", which QColor would read, give the
// fallback. An empty text does so without a log line.
QColor hostColour(const QString &text, const QColor &fallback)
{
    static const QRegularExpression form(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString trimmed = text.trimmed();
    if (!form.match(trimmed).hasMatch()) {
        if (!trimmed.isEmpty())
            logMessage("UI", 2, "subtitle colour refused: %s", trimmed.toUtf8().constData());
        return fallback;
    }
    return QColor(trimmed);
}
} // namespace

SubtitleBar::SubtitleBar(QWidget *parent)
    : QWidget(parent)
    , m_band(new QWidget(this))
    , m_label(new QLabel(m_band))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("SubtitleBar"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(kBarHeight);
    m_band->setObjectName(QStringLiteral("trueWidget"));
    m_band->setFixedHeight(kBarHeight);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_band);
    // The label stays out of any layout because showSubtitle and onTimeout move it by hand.
    m_label->setObjectName(QStringLiteral("subtitleLabel"));
    m_label->setFixedHeight(kBarHeight);
    connect(m_timer, &QTimer::timeout, this, &SubtitleBar::onTimeout);
}

bool SubtitleBar::isScrolling() const
{
    return m_timer->isActive();
}

void SubtitleBar::showSubtitle(int position, bool scroll, int fontSize, int width, int height,
                               const QColor &textColour, const QColor &backgroundColour, const QString &text,
                               int x, int y)
{
    // Stopped first, or a tick left from an earlier scroll would push a still text out of the
    // centre.
    m_timer->stop();
    setStyleSheet(QStringLiteral("background-color:%1;").arg(backgroundColour.name(QColor::HexArgb)));
    m_label->setStyleSheet(
        QStringLiteral("background-color:transparent;color:%1;").arg(textColour.name(QColor::HexArgb)));
    resize(width, kBarHeight);
    // A size outside 0 to 2 keeps the point size of the widget's own font.
    QFont font = this->font();
    if (fontSize == 0)
        font.setPointSize(18);
    else if (fontSize == 1)
        font.setPointSize(22);
    else if (fontSize == 2)
        font.setPointSize(26);
    m_label->setFont(font);
    m_label->setFixedHeight(kBarHeight);
    if (!scroll) {
        moveToPosition(position, x, y, height);
        // Cut before adjustSize, so the label is about as wide as the bar at most. A 300-pixel
        // label in an 800-pixel bar lands at 400 - 150 = 250.
        m_label->setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
        m_label->adjustSize();
        m_label->move(width / 2 - m_label->width() / 2, 0);
    } else {
        if (m_restartScroll) {
            m_restartScroll = false;
            m_offset = 0;
            m_label->move(width, 0);
        }
        m_timer->start(kScrollIntervalMs);
        m_label->setText(text);
        m_label->adjustSize();
        moveToPosition(position, x, y, height);
    }
    show();
    // The stored position starts at 0, so a first subtitle at the top emits nothing.
    if (position != m_position) {
        m_position = position;
        emit positionChanged();
    }
}

// With y 100 and height 600 the middle is 100 + 300 - 25 = 375 and the bottom 100 + 600 - 50 =
// 650. Any other position leaves the bar where it is.
void SubtitleBar::moveToPosition(int position, int x, int y, int height)
{
    if (position == 0)
        move(x, y);
    else if (position == 1)
        move(x, y + height / 2 - kBarHeight / 2);
    else if (position == 2)
        move(x, y + height - kBarHeight);
}

void SubtitleBar::onTimeout()
{
    const int span = width() + m_label->width();
    if (span <= 0)
        return;
    // The span is bar plus label, so the text leaves fully before it returns. With 800 + 200 =
    // 1000, offset 999 puts the label at -199; the next step gives 1002 % 1000 = 2 and puts it at
    // 798.
    m_offset = (m_offset + kScrollStep) % span;
    m_label->move(width() - m_offset, 0);
}

void SubtitleBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    emit visibleChanged(true);
}

void SubtitleBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer->stop();
    m_restartScroll = true;
    emit visibleChanged(false);
}

void SubtitleBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_label->adjustSize();
}

SubtitleColours subtitleColoursFrom(const QString &transparency, const QString &background,
                                    const QString &font)
{
    bool ok = false;
    const double percent = transparency.trimmed().toDouble(&ok);
    const double clamped = ok ? qBound(0.0, percent, 100.0) : 100.0;
    if (!ok)
        logMessage("UI", 2, "subtitle transparency refused: %s", transparency.toUtf8().constData());
    QColor backgroundColour = hostColour(background, QColor(Qt::black));
    // The percentage becomes an alpha value: 0 is see-through, 100 opaque, and 50 gives 127.5, cut
    // to 127. A text that is no number counts as 100.
    backgroundColour.setAlpha(int(clamped * 255 / 100));
    return {hostColour(font, QColor(Qt::white)), backgroundColour};
}

int subtitlePositionFrom(const QString &location)
{
    if (location == QLatin1String("top"))
        return 0;
    if (location == QLatin1String("middle"))
        return 1;
    return 2;
}

int subtitleSizeFrom(const QString &fontSize)
{
    if (fontSize == QLatin1String("small"))
        return 0;
    if (fontSize == QLatin1String("middle"))
        return 1;
    return 2;
}
