/*
 * Shows one shareable source as a tile with a picture and a title, and reports when the user picks
 * it. setSource fills the tile by type: a monitor gets a screen grab, a window a thumbnail renewed
 * by a timer while the tile is shown, and the other kinds their icon. A press starts a short
 * timer, so that a single click is reported with false and a double-click with true. The look
 * lives in "status" properties, and setStatus keeps m_selected in step with them for the hover
 * handling.
 */
#include "ovshareselectioncell.h"

#include <logging.h>
#include <ovthemeconfig.h>
#include <svglabel.h>
#include <uidelay.h>
#include <windowsystem.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kClickDelayMs = 200;
constexpr int kPictureRefreshMs = 1000;
constexpr int kLargestScreenWidth = 4920;
constexpr int kLargestScreenHeight = 3080;

// The four fixed tiles' names, translated when shown.
const char *const kFixedNames[] = {QT_TRANSLATE_NOOP("OvShareSelectionCell", "白板"),
                                   QT_TRANSLATE_NOOP("OvShareSelectionCell", "音视频文件"),
                                   QT_TRANSLATE_NOOP("OvShareSelectionCell", "屏幕的部分区域"),
                                   QT_TRANSLATE_NOOP("OvShareSelectionCell", "其他视频源")};

// Gives null when no connected screen has that name, for instance after a monitor was unplugged.
QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// Qt does not re-evaluate style rules when a property they select on changes; taking the style off
// and putting it on again makes it do so.
void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace

// Fits a picture into the rectangle and centres it, with bars where the shapes differ. In 177 x
// 94, a 2000 x 1000 source gets bars of 2.75 pixels above and below, and an 800 x 600 one bars of
// about 25.8 at the sides. A source with an aspect between 1.76 and 1.79, such as 1920 x 1080, is
// stretched over the whole rectangle instead. An empty source or rectangle gives an empty result,
// which also avoids a division by zero.
QRect thumbnailDestination(const QRect &rect, const QSize &source, qreal scale)
{
    if (source.isEmpty() || rect.isEmpty())
        return QRect();
    const double aspect = double(source.width()) / source.height();
    const double width = rect.width();
    const double height = rect.height();
    double left = rect.left();
    double top = rect.top();
    // Right and bottom are the last pixels inside, as the QRect constructor with two points
    // expects, hence the - 1.
    double right = rect.left() + width - 1;
    double bottom = rect.top() + height - 1;
    const auto pillar = [&] {
        const double dx = (width - height * aspect) / 2;
        left += dx;
        right -= dx;
    };
    if (aspect < 1) {
        pillar();
    } else if (aspect <= 1.76 || aspect >= 1.79) {
        // At full width the picture would be taller than the rectangle when this is negative, so
        // the bars go to the sides instead.
        const double dy = (height - width / aspect) / 2;
        if (dy >= 0) {
            top += dy;
            bottom -= dy;
        } else {
            pillar();
        }
    }
    const auto scaled = [scale](double value) { return int(std::lround(value * scale)); };
    return QRect(QPoint(scaled(left), scaled(top)), QPoint(scaled(right), scaled(bottom)));
}

// Both limits are inclusive and apply separately: 3840 x 2160 fits, while 5120 x 1440 fails on its
// width alone.
bool screenPictureFits(const QSize &physical)
{
    return physical.width() <= kLargestScreenWidth && physical.height() <= kLargestScreenHeight;
}

OvShareSelectionCell::OvShareSelectionCell(QWidget *parent)
    : QWidget(parent)
    , m_frame(new QWidget(this))
    , m_image(new SvgLabel)
    , m_title(new QLabel)
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromUtf8(
        loadStyleSheet(QStringLiteral(":/stylesheet/share/style_share_selection_cell.qss"))));
    setFixedSize(201, 146);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(2, 2, 2, 2);
    m_frame->setObjectName(QStringLiteral("trueWidget"));
    m_frame->setAttribute(Qt::WA_StyledBackground);
    layout->addWidget(m_frame);
    auto *inner = new QVBoxLayout(m_frame);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setSpacing(11);
    inner->setContentsMargins(10, 10, 10, 10);
    auto *itemWidget = new QWidget(m_frame);
    itemWidget->setObjectName(QStringLiteral("itemWidget"));
    itemWidget->setMinimumSize(177, 94);
    auto *itemLayout = new QVBoxLayout(itemWidget);
    itemLayout->setContentsMargins(0, 0, 0, 0);
    m_image->setObjectName(QStringLiteral("imageLabel"));
    m_image->setMinimumSize(177, 94);
    m_image->setScaledContents(true);
    m_image->setAlignment(Qt::AlignCenter);
    // A screenshot's own size must not push the title out of the fixed tile.
    QSizePolicy keep(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Keeps the picture's place while it is hidden, so setImageVisible does not make the title
    // jump.
    keep.setRetainSizeWhenHidden(true);
    m_image->setSizePolicy(keep);
    itemLayout->addWidget(m_image);
    inner->addWidget(itemWidget);
    auto *titleWidget = new QWidget(m_frame);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    QSizePolicy stretch = titleWidget->sizePolicy();
    stretch.setVerticalStretch(20);
    titleWidget->setSizePolicy(stretch);
    auto *titleLayout = new QVBoxLayout(titleWidget);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_title->setObjectName(QStringLiteral("label"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(m_title);
    inner->addWidget(titleWidget);
    // Lays the tile out before it is first shown, because setSource and setOwner read the sizes
    // and positions of the label and the title.
    layout->activate();
    setStatus("", "");

    m_clickTimer.setInterval(kClickDelayMs);
    connect(&m_clickTimer, &QTimer::timeout, this, [this] {
        // The timer repeats by default, so it is stopped by hand to report the click once.
        m_clickTimer.stop();
        check();
        emit selectedSource(m_source, false);
    });
    m_pictureTimer.setInterval(uiDelayMs(kPictureRefreshMs));
    connect(&m_pictureTimer, &QTimer::timeout, this, &OvShareSelectionCell::paintWindowPicture);
}

void OvShareSelectionCell::setSource(const ShareSource &source)
{
    // A source equal to the current one is ignored, which leaves title, picture and timer as they
    // are. Windows are compared by id and monitors by name; for the other kinds the same type with
    // a non-empty name is enough. An empty tile never counts as equal.
    if (m_source.type != ShareSourceType::None && m_source.type == source.type) {
        const bool same = source.type == ShareSourceType::AppWindow ? m_source.windowId == source.windowId
                          : source.type == ShareSourceType::Monitor ? m_source.name == source.name
                                                                    : !source.name.isEmpty();
        if (same)
            return;
    }
    // Stops the refresh and drops the old picture first, so a reused tile shows nothing of its
    // former source.
    releasePicture();
    m_source = source;
    switch (source.type) {
    case ShareSourceType::None:
        m_title->setText(QStringLiteral("   "));
        break;
    case ShareSourceType::Monitor:
        m_title->setText(source.title.isEmpty() ? source.name : source.title);
        updateMonitorUi();
        break;
    case ShareSourceType::AppWindow: {
        // "document - program": the document tells the windows of one program apart.
        const QString document = source.name.section(QStringLiteral(" - "), 0, 0);
        // The name is cut at the first separator, so "Report - Draft - Writer" shows "Report", and
        // then shortened to the title's present width.
        m_title->setText(m_title->fontMetrics().elidedText(document, Qt::ElideRight, m_title->width()));
        // A hidden tile gets one picture now but no timer; showEvent starts that later.
        if (isVisible())
            m_pictureTimer.start();
        paintWindowPicture();
        break;
    }
    default:
        // The name is itself the translation key and is shown unchanged when no translation
        // exists. tr expects UTF-8.
        m_title->setText(tr(source.name.toUtf8().constData()));
        // Undoes an earlier setImageVisible(false) on this tile.
        m_image->setVisible(true);
        if (source.icon.contains(QLatin1String(".svg"))) {
            m_image->setIcon(source.icon, false);
        } else {
            m_image->setPixmap(
                QPixmap(source.icon)
                    .scaled(m_image->size(), Qt::KeepAspectRatioByExpanding, Qt::FastTransformation));
        }
        break;
    }
    update();
}

// The owner must be an ancestor of the tile, as mapTo requires. The rectangle is computed once
// here, so it does not follow later moves; a null owner leaves the previous one in place.
void OvShareSelectionCell::setOwner(QWidget *owner)
{
    m_owner = owner;
    if (!owner)
        return;
    // The picture label's place in the owner, inside the tile's and the frame's margins.
    const QMargins outer = layout()->contentsMargins();
    const QMargins inner = m_frame->layout()->contentsMargins();
    const QPoint inTile = m_image->mapTo(this, QPoint(0, 0));
    const QPoint topLeft =
        mapTo(owner, inTile) + QPoint(outer.left() + inner.left(), outer.top() + inner.top());
    m_thumbnailRect = QRect(topLeft, m_image->size());
}

// Also clears the mark when the source differs, so calling it on each tile with the chosen source
// moves the selection there. It emits no signal.
bool OvShareSelectionCell::markIfSelected(const ShareSource &other)
{
    bool same = other.type == m_source.type;
    if (same) {
        // Two windows of one program may share a title; only the window itself tells them apart.
        same = m_source.type == ShareSourceType::AppWindow ? other.windowId == m_source.windowId
                                                           : other.name == m_source.name;
    }
    if (same)
        check();
    else
        setStatus("", "");
    return same;
}

// Selects from code at once, without the click delay, and reports it as a single click.
void OvShareSelectionCell::selectSelf()
{
    check();
    emit selectedSource(m_source, false);
}

void OvShareSelectionCell::setImageVisible(bool visible)
{
    m_image->setVisible(visible);
}

// Monitor pictures have no timer, so they stay as grabbed until this is called.
void OvShareSelectionCell::refreshMonitorPicture()
{
    if (m_source.type == ShareSourceType::Monitor)
        updateMonitorUi();
}

void OvShareSelectionCell::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // The tile is not marked yet: selection and signal wait 200 ms for a possible second click.
    m_clickTimer.start();
}

// Reports a waiting click immediately, for a caller that cannot wait out the delay. Stopping the
// timer first keeps the same click from being reported twice; without a waiting click nothing
// happens.
void OvShareSelectionCell::reportPendingClick()
{
    if (!m_clickTimer.isActive())
        return;
    m_clickTimer.stop();
    check();
    emit selectedSource(m_source, false);
}

void OvShareSelectionCell::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    // Cancels the single click still waiting, so a quick double-click sends one signal. If the
    // second click comes after the 200 ms but still counts as a double-click, a signal with false
    // has already gone out before this one with true.
    m_clickTimer.stop();
    check();
    emit selectedSource(m_source, true);
}

void OvShareSelectionCell::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    // Hovering must not overwrite the look of a selected tile, and setStatus would also reset
    // m_selected.
    if (!m_selected)
        setStatus("hovered", "");
}

void OvShareSelectionCell::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (!m_selected)
        setStatus("", "");
}

void OvShareSelectionCell::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_source.type == ShareSourceType::AppWindow) {
        // Painted at once, because the timer's first tick comes a full interval later.
        paintWindowPicture();
        m_pictureTimer.start();
    }
}

void OvShareSelectionCell::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Frees the picture and ends the periodic grabs while nobody sees them. Other kinds keep
    // theirs, since showEvent rebuilds window pictures only.
    if (m_source.type == ShareSourceType::AppWindow)
        releasePicture();
}

void OvShareSelectionCell::setStatus(const char *frame, const char *title)
{
    // Selection is derived from the frame's status, so any value other than "checked" deselects
    // the tile.
    m_selected = qstrcmp(frame, "checked") == 0;
    m_frame->setProperty("status", QString::fromLatin1(frame));
    m_title->setProperty("status", QString::fromLatin1(title));
    repolish(m_frame);
    repolish(m_title);
}

void OvShareSelectionCell::check()
{
    setStatus("checked", "checked");
}

void OvShareSelectionCell::updateMonitorUi()
{
    // Icon and pixmap are both cleared first, so a monitor that is no longer found leaves an empty
    // picture.
    m_image->clearIcon();
    m_image->clear();
    QScreen *screen = screenNamed(m_source.name);
    if (!screen)
        return;
    const qreal ratio = screen->devicePixelRatio();
    // The screen's size is in logical pixels: 2560 x 1440 at a ratio of 1.5 is 3840 x 2160
    // physical ones. A screen above the limits shows the source's icon instead of a grab.
    const QSize physical(int(screen->size().width() * ratio), int(screen->size().height() * ratio));
    logMessage("UI", 2, "%s %s, %d - %d - %f - %f - %f", "OvShareSelectionCell::_updateMonitorUi",
               m_source.name.toUtf8().constData(), screen->size().width(), screen->size().height(), ratio,
               double(physical.width()), double(physical.height()));
    if (screenPictureFits(physical)) {
        const QRect area = screen->availableGeometry();
        m_image->setPixmap(screen->grabWindow(0, 0, 0, area.width(), area.height()));
    } else {
        m_image->setPixmap(
            QPixmap(m_source.icon)
                .scaled(m_image->size(), Qt::KeepAspectRatioByExpanding, Qt::FastTransformation));
    }
}

void OvShareSelectionCell::paintWindowPicture()
{
    if (m_source.type != ShareSourceType::AppWindow)
        return;
    const QPixmap grab = WindowSystem::instance()->grabNativeWindow(WId(m_source.windowId));
    // A failed grab empties the picture but leaves the timer alone, so the thumbnail returns with
    // the next grab that succeeds.
    if (grab.isNull()) {
        m_image->clear();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // The canvas has physical pixels for a sharp result, 354 x 188 for a 177 x 94 label at ratio
    // 2. With the ratio set on it, the painter works in logical units, which is why the
    // destination uses a scale of 1.0.
    QPixmap canvas(m_image->size() * ratio);
    canvas.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined; transparency lets the tile show through the bars.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(thumbnailDestination(QRect(QPoint(0, 0), m_image->size()), grab.size(), 1.0), grab);
    // Painting has to end before the label takes the pixmap.
    painter.end();
    m_image->setPixmap(canvas);
}

// Leaves m_source untouched, so a window tile can be painted again when it is next shown.
void OvShareSelectionCell::releasePicture()
{
    m_pictureTimer.stop();
    m_image->clearIcon();
    m_image->clear();
}
