/*
 * Lays out and paints the overlay of a cell: a styled background, a round avatar in the centre and
 * a row with icon and text beneath it. updateLayout is the hub: it picks the avatar's edge from
 * the cell size, centres the avatar and then hangs the row below it. The setters change avatar,
 * text and background separately, and those for the pictures and the background skip values
 * already in place to save loading and polishing.
 */
#include "cellstate.h"

#include "meetingkitresources.h"

#include <ovimageview.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSpacerItem>
#include <QStyleOption>

namespace {
const char kNormalBackground[] = "background-color:#2D2F32;";
const char kDarkBackground[] = "background-color: #101114;";
} // namespace

CellState::CellState(QWidget *parent)
    : QWidget(parent)
    , m_stateRow(new QWidget(this))
    , m_rowLayout(new QHBoxLayout(m_stateRow))
    , m_phoneIcon(new QLabel(m_stateRow))
    , m_stateLabel(new QLabel(m_stateRow))
    , m_avatar(nullptr)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CellState"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Form"));
    m_stateRow->setObjectName(QStringLiteral("wgt_video_state"));
    m_stateRow->setGeometry(9, 130, 216, 20);
    m_stateRow->setMaximumSize(16777215, 40);
    // The style sheet would fill the row with the colour this widget already painted below it.
    m_stateRow->setAttribute(Qt::WA_NoSystemBackground);
    m_rowLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_rowLayout->setSpacing(8);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    // This spacer and the one added last both expand, which keeps the icon and the text together
    // in the middle of the row.
    m_rowLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_phoneIcon->setObjectName(QStringLiteral("lb_video_state_icon"));
    m_phoneIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_phoneIcon->setMaximumSize(16, 16);
    m_phoneIcon->setScaledContents(true);
    m_phoneIcon->setPixmap(QPixmap(QString::fromLatin1(MeetingKitResources::phoneIcon)));
    m_rowLayout->addWidget(m_phoneIcon);
    m_stateLabel->setObjectName(QStringLiteral("lb_video_state"));
    m_stateLabel->setText(tr("正在接听手机电话"));
    m_rowLayout->addWidget(m_stateLabel, 0, Qt::AlignVCenter);
    m_rowLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    setAttribute(Qt::WA_StyledBackground);
    // Both backgrounds are opaque and painted by paintEvent: the grid below is not filled under a cell.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_avatar = new OvImageView(this);
    // The avatar must exist by now, as updateLayout measures and moves it. The parent's size
    // stands in for the cell's until the first call from outside; without a parent the own 400 by
    // 300 gives an edge of 56.
    updateLayout(parent ? parent->size() : size());
    m_avatar->enableCircleCrop();
    connect(m_avatar, &OvImageView::sigImageLoadFinished, this, &CellState::sigImageLoadFinished);
    m_phoneIcon->hide();
    m_stateLabel->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.6); font-size:12px;"));
    m_rowLayout->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_stateLabel->clear();
    setStyleSheet(QString::fromLatin1(kNormalBackground));
}

// The opaque-paint attribute promises that every pixel is covered here, so both style sheets must
// keep a solid background colour; a translucent one would let stale pixels show through.
void CellState::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

int CellState::avatarSizeFor(const QSize &cellSize)
{
    // Both sides must reach a step, and the largest step is tested first: 960 by 540 gives 88, 960
    // by 500 gives 72 and 400 by 600 gives 56.
    if (cellSize.width() >= 960 && cellSize.height() >= 540)
        return 88;
    if (cellSize.width() >= 480 && cellSize.height() >= 270)
        return 72;
    return 56;
}

// The row takes its height position from the avatar, so the avatar has to be sized and moved
// before this is called.
void CellState::placeStateRow()
{
    m_stateRow->move(x(), m_avatar->y() + m_avatar->height() + 2);
}

void CellState::updateLayout(const QSize &cellSize)
{
    // Called on every relayout of the grid: the avatar repaints itself when its size or place changes.
    const int edge = avatarSizeFor(cellSize);
    // A text avatar is drawn again on every size call; it already fits an unchanged size.
    if (m_avatar->size() != QSize(edge, edge))
        m_avatar->setImageSize(QSize(edge, edge));
    // The centre comes from this widget's own size, while cellSize decides only the avatar's edge
    // and the row's width, so the widget should have its new size before the call. At 400 by 300
    // an avatar of 56 lands at 172, 122, and the row at y 180.
    m_avatar->move(width() / 2 - m_avatar->width() / 2, height() / 2 - m_avatar->height() / 2);
    m_stateRow->setFixedWidth(cellSize.width());
    placeStateRow();
}

void CellState::setDisplayName(const QString &name)
{
    if (!m_avatar)
        return;
    updateLayout(size());
    m_avatar->setDisplayName(name);
}

void CellState::setStateVisible(bool visible)
{
    // Only the avatar is switched; the background and the state row stay as they are.
    m_avatar->setVisible(visible);
}

// Text and icon are switched separately. A hidden one takes no room in the row, so the other is
// centred alone.
void CellState::showStateText(bool textVisible, bool iconVisible)
{
    m_stateLabel->setVisible(textVisible);
    placeStateRow();
    m_phoneIcon->setVisible(iconVisible);
}

// Changes the text and its alignment but not whether it is seen, which is left to showStateText.
void CellState::setStateText(const QString &text, bool top)
{
    m_rowLayout->setAlignment(top ? Qt::AlignTop : Qt::AlignHCenter | Qt::AlignVCenter);
    m_stateLabel->setText(text);
}

void CellState::setStateTexts(const QString &picture, const QString &fallback)
{
    if (picture == m_picture && fallback == m_fallback)
        return;
    // Compared before m_picture is overwritten, as the test would otherwise always find them
    // equal.
    const bool pictureChanged = picture != m_picture;
    m_picture = picture;
    m_fallback = fallback;
    // The fallback is handed over before the new picture is requested, so it is in place if that
    // load fails. An empty fallback is remembered but not passed on, which leaves the avatar with
    // the one it had.
    if (!fallback.isEmpty())
        m_avatar->setFailedPixmap(fallback);
    // A picture already shown is not read again.
    if (pictureChanged)
        m_avatar->setUrl(picture);
}

void CellState::setBackgroundStyle(bool normal)
{
    // Setting a style sheet polishes the whole overlay again, even when the sheet is the one it has.
    const QString sheet = QString::fromLatin1(normal ? kNormalBackground : kDarkBackground);
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

QString CellState::stateText() const
{
    return m_stateLabel->text();
}

bool CellState::isStateTextShown() const
{
    // Asks whether the label would be seen if this widget were shown, so the answer follows
    // showStateText even while the whole overlay is hidden; isVisible would then be false.
    return m_stateLabel->isVisibleTo(this);
}

bool CellState::isPhoneIconShown() const
{
    return m_phoneIcon->isVisibleTo(this);
}
