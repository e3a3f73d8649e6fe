/*
 * Shows a microphone icon and a name as one kept pixmap. The panel and labels are laid out as live
 * widgets but ignore ordinary paint events; paintEvent renders them into the pixmap while a shared
 * flag lets them paint, then draws the pixmap. Icon and text changes, and layout or style events
 * caught on the parts, mark the picture stale through pictureChanged. A name passes from setName
 * through elide, which cuts it to the width nameRoom allows, and a resize runs elide again.
 */
#include "audionameview.h"

#include "meetingkitresources.h"

#include <svglabel.h>

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

namespace {
QString audioIconPath(const QString &suffix)
{
    return QString::fromLatin1(MeetingKitResources::cellMicIconPattern).arg(suffix);
}

// The strip's parts paint only into the strip's picture, never on their own.
bool stripPictureBeingMade = false;

class StripPanel : public QWidget
{
public:
    explicit StripPanel(QWidget *parent)
        : QWidget(parent)
    {
        // Its styled background too is painted by paintEvent, for the picture only.
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!stripPictureBeingMade)
            return;
        QStyleOption option;
        option.initFrom(this);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
};

// A part of the strip paints only into the strip's kept picture.
template <class Label> class StripPart : public Label
{
public:
    using Label::Label;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (stripPictureBeingMade)
            Label::paintEvent(event);
    }
};
using StripSvgLabel = StripPart<SvgLabel>;
using StripLabel = StripPart<QLabel>;
} // namespace

AudioNameView::AudioNameView(QWidget *parent)
    : QWidget(parent)
    , m_container(new StripPanel(this))
    , m_row(new QHBoxLayout(m_container))
    , m_audio(new StripSvgLabel(m_container))
    , m_nameLabel(new StripLabel(m_container))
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

    // The parts are laid out as usual; paintEvent shows their picture.
    setPartBackgroundsShown(false);
    // The filter sits on the parts and not on the strip itself: moving the whole strip sends its
    // children no move event, so the kept picture stays valid.
    for (QWidget *part : {m_container, static_cast<QWidget *>(m_audio), static_cast<QWidget *>(m_nameLabel)})
        part->installEventFilter(this);
}

bool AudioNameView::eventFilter(QObject *watched, QEvent *event)
{
    // Text and icon changes are not among these events; elide and showAudioIcon report them
    // themselves. The event is only observed and still reaches the part.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::StyleChange:
    case QEvent::FontChange:
        pictureChanged();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Between pictures the labels' backgrounds must stay off, or their translucent fill would be
// painted a second time over the picture. The panel is left out because it draws its own
// background in its paintEvent.
void AudioNameView::setPartBackgroundsShown(bool shown)
{
    m_audio->setAttribute(Qt::WA_NoSystemBackground, !shown);
    m_nameLabel->setAttribute(Qt::WA_NoSystemBackground, !shown);
}

void AudioNameView::pictureChanged()
{
    m_pictureValid = false;
    // This only schedules a repaint, so several changes before the next paint cost one new
    // picture.
    update();
}

void AudioNameView::paintEvent(QPaintEvent *)
{
    if (m_container->isHidden() || m_container->size().isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    // The pixmap is measured in device pixels: a 100 by 24 panel at ratio 1.5 needs 150 by 36. The
    // size check therefore also catches a move to a screen with another ratio.
    if (!m_pictureValid || m_picture.size() != m_container->size() * ratio) {
        m_picture = QPixmap(m_container->size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        // A new pixmap has undefined content, and the panel's fill is translucent with a rounded
        // corner, so it has to start out transparent.
        m_picture.fill(Qt::transparent);
        // The labels' style sheets fill their backgrounds outside paintEvent.
        setPartBackgroundsShown(true);
        // render delivers the parts' paint events before it returns, so the flag is needed just
        // around this call. All strips share it, which works because painting stays on one thread.
        stripPictureBeingMade = true;
        m_container->render(&m_picture);
        stripPictureBeingMade = false;
        setPartBackgroundsShown(false);
        m_pictureValid = true;
    }
    QPainter painter(this);
    painter.drawPixmap(m_container->pos(), m_picture);
}

void AudioNameView::setAudioMuted(bool muted)
{
    m_muted = muted;
    // Unmuting shows the icon for level 0 until the next setAudioLevel call.
    showAudioIcon(audioIconPath(muted ? QStringLiteral("mute") : QStringLiteral("0")));
}

void AudioNameView::setAudioLevel(int level)
{
    if (m_muted)
        return;
    // Clamping before the division keeps the suffix within 0 to 10: -5 gives 0, 57 gives 5 and 130
    // gives 10. Levels within the same step give the same path, and showAudioIcon then skips the
    // repaint.
    showAudioIcon(audioIconPath(QString::number(qBound(0, level, 100) / 10)));
}

void AudioNameView::showAudioIcon(const QString &path)
{
    if (path == m_audio->icon())
        return;
    m_audio->setIcon(path, false);
    pictureChanged();
}

void AudioNameView::setName(const QString &name)
{
    // With this constraint the strip takes the size its parts ask for, so a longer or shorter name
    // resizes it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (name != m_name) {
        m_name = name;
        m_nameWidth = QFontMetricsF(m_nameLabel->font()).horizontalAdvance(name);
        // The room is clamped to 0 or more, so -1 never matches it and elide must handle the new
        // name even at an unchanged width.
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

void AudioNameView::setAvailableWidth(int width)
{
    // The width is only stored; the shown name follows at the next setName or resize.
    m_availableWidth = width;
}

int AudioNameView::nameRoom() const
{
    const int parentWidth =
        m_availableWidth >= 0 ? m_availableWidth : (parentWidget() ? parentWidget()->width() : width());
    const QMargins margins = m_row->contentsMargins();
    // A parent 200 wide leaves 200 - 7 - 7 - 16 - 7 = 163 for the name. The icon and the spacing
    // are subtracted even while the icon is hidden. A very narrow parent gives a negative result,
    // which elide raises to 0.
    return parentWidth - margins.left() - margins.right() - m_audio->width() - m_row->spacing();
}

// Every relayout of the grid asks again; text layout is only needed when the room changed and the name
// does not fit it whole.
void AudioNameView::elide()
{
    const int room = qMax(0, nameRoom());
    if (room == m_elidedRoom)
        return;
    // Stored before the text is set, so a resize caused by the new text finds the same room and
    // stops there, as long as the room comes from the parent or the given width.
    m_elidedRoom = room;
    const QString shown = m_nameWidth <= room
                              ? m_name
                              : QFontMetrics(m_nameLabel->font()).elidedText(m_name, Qt::ElideRight, room);
    if (shown == m_nameLabel->text())
        return;
    m_nameLabel->setText(shown);
    pictureChanged();
}

void AudioNameView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    elide();
}
