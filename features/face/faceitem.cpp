/*
 * Draws the marks that lie over faces in the video and works out where they go. A reported
 * position is first mapped onto the part of the parent that the picture fills, then a scan frame
 * takes that box while an ordinary name plate goes below it. Position and identity arrive
 * separately: the position call sets the id, place and size class, and the identity call then
 * fills in texts that are cut to that size. The plate for a broadcast ignores the face's box and
 * takes its place from the parent's size alone.
 */
#include "faceitem.h"

#include "logging.h"
#include "svgframe.h"
#include "svglabel.h"
#include "titleview.h"

#include <QFontMetrics>
#include <QGridLayout>

#include <algorithm>

namespace {
// Positions count in ten-thousandths of the picture: 2500 across a 640 pixel width is 160.
constexpr int kPositionScale = 10000;

// Pixel measures of one plate size. The lower strip has no entry of its own: it gets what the name
// frame leaves, such as 46 - 28 = 18 pixels in the smallest plate.
struct PlateSize
{
    QSize item;
    QSize nameFrame;
    int sideMargin;
    int namePixels;
    int enterprisePixels;
};

// Indexed by size class, so the order of the rows matters and applySizeClass() must keep its range
// check in step with their count.
constexpr PlateSize kPlateSizes[] = {
    {{120, 46}, {120, 28}, 8, 12, 8},
    {{160, 60}, {160, 36}, 12, 16, 10},
    {{196, 76}, {196, 44}, 12, 20, 11},
    {{320, 96}, {320, 56}, 20, 24, 14},
};

QFont pixelFont(int pixels, int weight)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// A position past the picture's edge stays on the edge.
int scaled(int extent, std::uint16_t position)
{
    // Multiplied before dividing, because position / kPositionScale alone would be 0 for
    // everything short of the far edge.
    return extent * std::min<int>(position, kPositionScale) / kPositionScale;
}
} // namespace

FaceItem::FaceItem(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FaceItem::updateFacePosition(const RookSDK::OvFacePosition &, int) {}

void FaceItem::updateFaceInfo(const FaceInfo &) {}

// Neither a plate nor a scan frame, so a plain FaceItem matches neither of those kinds.
int FaceItem::itemKind() const
{
    return -1;
}

// Has to be set before a position is applied, because faceBox() reads it then. With a zero in it
// the picture is taken to fill the whole parent.
void FaceItem::setSourceSize(int width, int height)
{
    m_sourceWidth = width;
    m_sourceHeight = height;
}

QPoint FaceItem::keptInside(QPoint wanted, QSize size, const QWidget *overlay)
{
    if (!overlay)
        return wanted;
    // The lower bound is applied last, so a widget larger than the overlay starts at 0 and runs
    // over the far edge. In a 640 wide overlay a 120 wide plate wanted at 600 goes to 520.
    const int x = std::max(0, std::min(wanted.x(), overlay->width() - size.width()));
    const int y = std::max(0, std::min(wanted.y(), overlay->height() - size.height()));
    return QPoint(x, y);
}

QRect FaceItem::faceBox(const RookSDK::OvFacePosition &position) const
{
    return faceBox(position, parentWidget() ? parentWidget()->size() : QSize(), m_sourceWidth,
                   m_sourceHeight);
}

// Fits the picture by its tighter side and centres it, then scales the position within that part.
// A 1920 x 1080 source in an 800 x 800 area is fitted to 800 x 450 with y0 = 175, so a top of 5000
// lands at 175 + 225 = 400.
QRect FaceItem::faceBox(const RookSDK::OvFacePosition &position, QSize area, int sourceWidth,
                        int sourceHeight)
{
    int width = area.width();
    int height = area.height();
    if (width <= 0 || height <= 0)
        return QRect();
    int x0 = 0;
    int y0 = 0;
    if (sourceHeight > 0 && sourceWidth > 0) {
        if (float(sourceWidth) / float(sourceHeight) >= float(width) / float(height)) {
            const int fitted = int(float(sourceHeight) * float(width) / float(sourceWidth));
            y0 = (height - fitted) / 2;
            height = fitted;
        } else {
            const int fitted = int(float(sourceWidth) * float(height) / float(sourceHeight));
            x0 = (width - fitted) / 2;
            width = fitted;
        }
    }
    const int x = x0 + scaled(width, position.left);
    const int y = y0 + scaled(height, position.top);
    // The size is the difference of two scaled edges, so the right and bottom edges are rounded
    // the same way as the left and top ones.
    return QRect(x, y, x0 + scaled(width, position.right) - x, y0 + scaled(height, position.bottom) - y);
}

FaceScanItem::FaceScanItem(QWidget *parent)
    : FaceItem(parent)
{
    setObjectName(QStringLiteral("FaceScanItem"));
    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scan = new SvgLabel(this);
    scan->setObjectName(QStringLiteral("scanLabel"));
    scan->setScaledContents(true);
    scan->setAlignment(Qt::AlignCenter);
    scan->setIcon(QStringLiteral(":/res/face/fd_scan.svg"), true);
    layout->addWidget(scan, 0, 0);
}

FaceScanItem::~FaceScanItem()
{
    // The card is the overlay's child, not this item's, so it would otherwise outlive its frame.
    // If the overlay has deleted it already, the pointer is null and nothing happens.
    delete m_title;
}

void FaceScanItem::hideEvent(QHideEvent *event)
{
    FaceItem::hideEvent(event);
    // Qt hides only children along with a widget, and the card is a sibling.
    if (m_title)
        m_title->hide();
}

void FaceScanItem::updateFacePosition(const RookSDK::OvFacePosition &position, int)
{
    m_faceId = position.faceId;
    m_box = faceBox(position);
    resize(m_box.size());
    move(m_box.topLeft());
    if (m_title)
        m_title->placeFor(m_box);
}

// The card is made when the first identity arrives. It belongs to the overlay because a child
// would be clipped to the frame, and it is placed outside that box.
void FaceScanItem::updateFaceInfo(const FaceInfo &info)
{
    if (!m_title) {
        m_title = new TitleView(parentWidget());
        // Sized and placed at once, so that its lines are cut to the card they show in.
        m_title->placeFor(m_box);
    }
    m_title->setInfo(info);
}

NameplateItem::NameplateItem(QWidget *parent, bool electronic)
    : FaceItem(parent)
    , m_electronic(electronic)
{
    setObjectName(QStringLiteral("NameplateItem"));
    const QString labelStyle = QStringLiteral("border-image: url(); color: #FFFFFF;");
    m_nameFrame = new SvgFrame(this);
    m_nameFrame->setObjectName(QStringLiteral("nameFrame"));
    auto *top = new QGridLayout(m_nameFrame);
    top->setObjectName(QStringLiteral("topLayout"));
    top->setContentsMargins(0, 0, 0, 0);
    m_nameLabel = new SvgLabel(m_nameFrame);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setStyleSheet(labelStyle);
    // Names come from other people: never markup.
    m_nameLabel->setTextFormat(Qt::PlainText);
    top->addWidget(m_nameLabel, 0, 0);

    m_enterpriseFrame = new SvgFrame(this);
    m_enterpriseFrame->setObjectName(QStringLiteral("enterpriseFrame"));
    auto *bottom = new QGridLayout(m_enterpriseFrame);
    bottom->setObjectName(QStringLiteral("bottomLayout"));
    bottom->setContentsMargins(0, 0, 0, 0);
    m_enterpriseLabel = new SvgLabel(m_enterpriseFrame);
    m_enterpriseLabel->setObjectName(QStringLiteral("enterpriseLabel"));
    m_enterpriseLabel->setStyleSheet(labelStyle);
    m_enterpriseLabel->setTextFormat(Qt::PlainText);
    bottom->addWidget(m_enterpriseLabel, 0, 0);
    // The lower strip appears only once an identity brings an enterprise text.
    m_enterpriseFrame->hide();
}

// Takes over the face id and, when the class has changed, the plate's measures. The resizing comes
// before the move, since keptInside() works with the plate's current size.
void NameplateItem::updateFacePosition(const RookSDK::OvFacePosition &position, int sizeClass)
{
    logMessage("UI", 2, "updateFace %d", position.faceId);
    m_faceId = position.faceId;
    if (sizeClass != m_sizeClass) {
        m_sizeClass = sizeClass;
        // A broadcast plate skips the second row of the table: class 0 uses row 0, class 1 uses
        // row 2 and class 2 uses row 3.
        applySizeClass(m_electronic && sizeClass > 0 ? sizeClass + 1 : sizeClass);
    }
    if (!m_electronic) {
        const QRect box = faceBox(position);
        // The plate starts 20 pixels below the box: a box with top 100 and height 80 puts it at
        // 200, unless the overlay's edge pushes it back.
        move(keptInside(QPoint(box.left(), box.top() + box.height() + 20), size(), parentWidget()));
    }
}

// A class outside the table changes nothing, so the plate keeps its earlier measures.
void NameplateItem::applySizeClass(int sizeClass)
{
    if (sizeClass < 0 || sizeClass > 3)
        return;
    const PlateSize &plate = kPlateSizes[sizeClass];
    resize(plate.item);
    m_nameFrame->setGeometry(QRect(QPoint(0, 0), plate.nameFrame));
    m_enterpriseFrame->setGeometry(0, plate.nameFrame.height(), plate.item.width(),
                                   plate.item.height() - plate.nameFrame.height());
    m_nameFrame->layout()->setContentsMargins(plate.sideMargin, 0, plate.sideMargin, 2);
    m_enterpriseFrame->layout()->setContentsMargins(plate.sideMargin, 0, plate.sideMargin, 2);
    // The room for both texts between the side margins, 120 - 2 * 8 = 104 pixels in the smallest
    // plate.
    m_textWidth = plate.item.width() - 2 * plate.sideMargin;
    m_nameLabel->setFont(pixelFont(plate.namePixels, 57));
    m_enterpriseLabel->setFont(pixelFont(plate.enterprisePixels, 50));
    m_nameFrame->setIcon(QStringLiteral(":/res/face/nameplate_t_%1.svg").arg(sizeClass + 1));
    m_enterpriseFrame->setIcon(QStringLiteral(":/res/face/nameplate_b_%1.svg").arg(sizeClass + 1));
    // The texts shown so far were cut for the old font and width, so both strips stay hidden until
    // updateFaceInfo() cuts them anew.
    m_nameFrame->hide();
    m_enterpriseFrame->hide();
    // A hidden plate hears of its resize only when it shows.
    if (m_electronic)
        placeElectronic();
}

// Needs a size class applied before it, as m_textWidth is 0 until then and the labels' fonts
// decide where a text is cut. Without a name the whole plate hides, even if there is an enterprise
// text.
void NameplateItem::updateFaceInfo(const FaceInfo &info)
{
    const QString name = nameOf(info);
    logMessage("UI", 2, "%s---1,%s", "NameplateItem::updateFaceInfo", name.toUtf8().constData());
    if (name.isEmpty()) {
        hide();
        return;
    }
    logMessage("UI", 2, "%s---2,%s", "NameplateItem::updateFaceInfo", name.toUtf8().constData());
    const QString enterprise = enterpriseOf(info);
    m_nameLabel->setText(QFontMetrics(m_nameLabel->font()).elidedText(name, Qt::ElideRight, m_textWidth));
    m_enterpriseLabel->setText(
        QFontMetrics(m_enterpriseLabel->font()).elidedText(enterprise, Qt::ElideRight, m_textWidth));
    m_enterpriseFrame->setVisible(!enterprise.isEmpty());
    m_nameFrame->show();
    show();
}

void NameplateItem::placeElectronic()
{
    if (!parentWidget())
        return;
    // In a 1000 x 600 parent a plate 46 high goes to x = 200 and y = 528 - 46 = 482, so its bottom
    // edge stays at 88% of the height whatever its size.
    move(int(0.2 * parentWidget()->width()), int(0.88 * parentWidget()->height() - height()));
}

void NameplateItem::resizeEvent(QResizeEvent *event)
{
    FaceItem::resizeEvent(event);
    // The place depends on the plate's own height, so a new size moves it.
    if (m_electronic)
        placeElectronic();
}
