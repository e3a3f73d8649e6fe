/*
 * Builds a three-line text card on an SvgFrame and fits it to a face box. placeFor picks a size
 * class from the box width and, when it changes, sets the card size, fonts and frame picture;
 * setInfo fills the lines. setInfo elides with the width and fonts of that moment and placeFor
 * does not elide again, so a new size class needs another setInfo.
 */
#include "titleview.h"

#include "faceitem.h"
#include "svgframe.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace {
struct TitleSize
{
    QSize card;
    // Font sizes in the order of m_lines, top line first.
    int linePixels[3];
};

constexpr TitleSize kTitleSizes[] = {
    {{182, 90}, {11, 9, 9}},
    {{248, 120}, {15, 11, 11}},
    {{334, 156}, {18, 14, 14}},
};

constexpr int kElideMargin = 50;
constexpr int kGapAboveFace = 10;
} // namespace

TitleView::TitleView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new SvgFrame(this);
    outer->addWidget(m_frame);
    auto *lines = new QVBoxLayout(m_frame);
    for (QLabel *&line : m_lines) {
        line = new QLabel(m_frame);
        line->setStyleSheet(QStringLiteral("border-image: url(); color: white"));
        line->setAlignment(Qt::AlignCenter);
        line->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // Names come from other people: never markup.
        line->setTextFormat(Qt::PlainText);
        line->hide();
        lines->addWidget(line);
    }
}

// The class is also the number in the picture's name and, less one, the index into kTitleSizes:
// 120 gives 1, 121 gives 2, 301 gives 3.
int TitleView::sizeClassFor(int faceWidth)
{
    if (faceWidth <= 120)
        return 1;
    return faceWidth <= 300 ? 2 : 3;
}

void TitleView::setInfo(const FaceInfo &info)
{
    const int width = this->width() - kElideMargin;
    const auto elided = [width](const QLabel *line, const QString &text) {
        return QFontMetrics(line->font()).elidedText(text, Qt::ElideRight, width);
    };
    const QString name = FaceItem::nameOf(info);
    // Without a name the whole card goes, whatever else the info holds.
    if (name.isEmpty()) {
        hide();
        m_lines[0]->hide();
        return;
    }
    m_lines[0]->setText(elided(m_lines[0], name));
    m_lines[0]->show();
    const QString enterprise = FaceItem::enterpriseOf(info);
    if (!enterprise.isEmpty()) {
        m_lines[1]->setText(elided(m_lines[1], enterprise));
        m_lines[1]->show();
        const QString detail = FaceItem::detailOf(info);
        m_lines[2]->setText(elided(m_lines[2], detail));
        m_lines[2]->setVisible(!detail.isEmpty());
    } else {
        m_lines[1]->hide();
    }
    show();
    raise();
}

void TitleView::placeFor(const QRect &faceBox)
{
    const int sizeClass = sizeClassFor(faceBox.width());
    // m_sizeClass starts at -1, so the first call always sets everything up; later calls within a
    // class only move the card.
    if (sizeClass != m_sizeClass) {
        m_sizeClass = sizeClass;
        const TitleSize &size = kTitleSizes[sizeClass - 1];
        setFixedSize(size.card);
        for (int i = 0; i < 3; ++i) {
            QFont font = m_lines[i]->font();
            font.setPixelSize(size.linePixels[i]);
            m_lines[i]->setFont(font);
        }
        m_frame->setIcon(QStringLiteral(":/res/face/fd_label_%1.svg").arg(sizeClass));
        resize(size.card);
    }
    // Reads width() and height() after any size change. A box at left 100, top 200, 140 wide gets
    // the 248 x 120 card: x = 100 + (140 - 248) / 2 = 46, y = 200 - 120 - 10 = 70, before
    // keptInside.
    move(FaceItem::keptInside(
        QPoint(faceBox.left() + (faceBox.width() - width()) / 2, faceBox.top() - height() - kGapAboveFace),
        size(), parentWidget()));
}
