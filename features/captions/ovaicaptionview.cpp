/*
 * Turns caption records into one or two rows of text. showCaptionInfo() picks a path by the
 * display language: for a single language, the last records of up to two speakers are kept in
 * m_recent and matched to the rows by speaker id; for both languages, one record fills both rows.
 * A row keeps the full name and text and derives what it shows from its width, so a resize cuts
 * both again. The name is set before the text because its width decides the room left. Placing the
 * strip is separate and starts from its anchor, parent and margins.
 */
#include "ovaicaptionview.h"

#include <logging.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// A name may take up to this share of its row; a longer one is cut to it.
constexpr int kNameShare = 4;

// Chinese punctuation such as U+3002 lies outside this range, so it is gathered like a Latin
// letter until the next space or Chinese character.
bool breaksAnywhere(QChar c)
{
    return (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5) || c == QLatin1Char(' ');
}

QString trimSeparator(QString line)
{
    while (line.startsWith(QLatin1Char('\n')))
        line.remove(0, 1);
    while (line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    return line;
}
} // namespace

// --- One row ---

OvAICaptionItemView::OvAICaptionItemView(QWidget *parent)
    : QWidget(parent)
    , m_name(new QLabel(this))
    , m_label(new QLabel(this))
{
    setStyleSheet(QStringLiteral("background-color:transparent;"));
    QFont font(QStringLiteral("Microsoft YaHei"));
    m_name->setFont(font);
    m_label->setFont(font);
    // Names and captions come from other people: never read as markup.
    m_name->setTextFormat(Qt::PlainText);
    m_label->setTextFormat(Qt::PlainText);
    m_name->setObjectName(QStringLiteral("captionName"));
    m_label->setObjectName(QStringLiteral("captionText"));
    m_name->setStyleSheet(QStringLiteral("color:#99FFFFFF;font-weight:500;font-size:14px;"));
    m_label->setStyleSheet(QStringLiteral("color:#FFFFFFFF;font-weight:500;font-size:14px"));
    // A hidden name keeps its width. The bilingual mode relies on this: its second row hides the
    // name, yet both texts start at the same x.
    QSizePolicy keep = m_name->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_name->setSizePolicy(keep);
    // The labels hug their texts and keep their whole rectangles in a layer window cut to its painted
    // pixels: faint text on the faint strip would otherwise be cut to a few dots.
    for (QLabel *label : {m_name, m_label})
        label->setProperty("ovWholeShape", true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_name, 0, Qt::AlignTop);
    layout->addWidget(m_label, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    setMinimumHeight(20);
}

void OvAICaptionItemView::setName(const QString &name, bool visible)
{
    m_fullName = name;
    refreshName();
    m_name->setVisible(visible);
}

// Cut by the room the row gives, not by a count of characters: a name that fits is shown whole.
void OvAICaptionItemView::refreshName()
{
    const QFontMetrics metrics = m_name->fontMetrics();
    const int colon = metrics.horizontalAdvance(QLatin1Char(':'));
    // A row 800 wide with a colon of 4 leaves 800 / 4 - 4 = 196 pixels for the name. A row with no
    // room yet keeps the full name until resizeEvent() cuts it.
    const int room = width() / kNameShare - colon;
    const QString shown = room > 0 ? metrics.elidedText(m_fullName, Qt::ElideRight, room) : m_fullName;
    m_name->setText(shown + QLatin1Char(':'));
}

void OvAICaptionItemView::setText(const QString &text, bool, bool lastLineOnly)
{
    m_text = text;
    m_lastLineOnly = lastLineOnly;
    // A hidden row only stores the text and showEvent() lays it out, as the line breaks depend on
    // the width the row has by then.
    if (isVisible())
        refreshText();
}

int OvAICaptionItemView::availableWidth() const
{
    // The width the text may take: the row less the name's place.
    const int room = width() - m_name->sizeHint().width();
    // One line height, scaled by the screen's ratio, is held back: a row of 800, a name of 100 and
    // a line of 20 at ratio 1.5 give 800 - 100 - 30 = 670.
    return room - qRound(m_label->fontMetrics().lineSpacing() * devicePixelRatioF());
}

bool OvAICaptionItemView::isOverflow(const QString &text) const
{
    return splitLines(text, m_label->fontMetrics(), availableWidth()).size() > 1;
}

// Fills each line greedily, measured in pixels. With 10 per character and 30 available, five
// Chinese characters give a line of three and a line of two: the fourth would need 40, so it
// closes the line and waits in word to start the next.
QStringList OvAICaptionItemView::splitLines(const QString &text, const QFontMetrics &metrics, int available)
{
    if (metrics.horizontalAdvance(text) <= available)
        return {text};
    QStringList lines;
    QString line;
    QString word;
    for (const QChar c : text) {
        if (!breaksAnywhere(c)) {
            word += c;
            continue;
        }
        const QString candidate = word.isEmpty() ? line + c : line + word;
        const bool full = metrics.horizontalAdvance(candidate) > available;
        word += c;
        if (!full) {
            line += word;
            word.clear();
            continue;
        }
        // The line is empty when the waiting word alone is too wide; nothing is added then, and
        // the word is not cut.
        line = trimSeparator(line);
        if (!line.isEmpty())
            lines << line;
        line.clear();
    }
    if (!word.isEmpty()) {
        if (metrics.horizontalAdvance(line + word) <= available) {
            lines << line + word;
        } else {
            if (!line.isEmpty())
                lines << line;
            lines << word;
        }
    } else if (!line.isEmpty()) {
        lines << line;
    }
    return lines;
}

void OvAICaptionItemView::refreshText()
{
    if (m_text.isEmpty()) {
        m_label->clear();
        return;
    }
    const QStringList lines = splitLines(m_text, m_label->fontMetrics(), availableWidth());
    if (m_lastLineOnly || lines.size() < 2) {
        m_label->setText(lines.value(lines.size() - 1));
        return;
    }
    // The newest words are at the end, so of five lines the fourth and fifth are shown.
    m_label->setText(trimSeparator(lines.mid(lines.size() - 2).join(QLatin1Char('\n'))));
}

void OvAICaptionItemView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refreshName();
    if (isVisible())
        refreshText();
}

void OvAICaptionItemView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refreshText();
}

// --- The strip ---

OvAICaptionView::OvAICaptionView(QWidget *parent)
    : QWidget(parent)
    , m_row1(new OvAICaptionItemView(this))
    , m_row2(new OvAICaptionItemView(this))
{
    setObjectName(QStringLiteral("aiCaptionView"));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("#aiCaptionView{background:qlineargradient(x1:0,y1:1,x2:0,y2:0,"
                                 "stop:0 rgba(0,0,0,0.9),stop:0.78 rgba(24,24,29,0.24),"
                                 "stop:1 rgba(57,57,70,0));}"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(168, 16, 160, 12);
    layout->setSpacing(0);
    layout->addWidget(m_row1);
    layout->addWidget(m_row2);
    layout->addStretch();
    m_row2->hide();
}

OvAICaptionView::~OvAICaptionView() = default;

// The rows keep their text until the next caption arrives; only then does the new language take
// effect.
void OvAICaptionView::setAICaptionLanguage(int language)
{
    m_language = language;
    logMessage("[UAICap]", 2, "%s,language:%d", "setAICaptionLanguage", language);
}

void OvAICaptionView::setAnchorWidget(QWidget *anchor)
{
    m_anchor = anchor;
    updatePosition();
}

void OvAICaptionView::setMargins(int left, int top, int right, int bottom)
{
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    // The strip does not watch its parent, so this has to be called again when the parent's width
    // changes. A parent of 1000 with side margins of 10 each gives 980, and the height stays.
    if (QWidget *parent = parentWidget())
        resize(qMax(0, parent->width() - left - right), height());
    if (m_anchor)
        updatePosition();
}

void OvAICaptionView::clear()
{
    // With the list empty, the next single-language caption starts alone on row one and hides row
    // two.
    m_recent.clear();
    for (OvAICaptionItemView *row : {m_row1, m_row2}) {
        row->setName(QString(), true);
        row->setText(QString(), false, false);
    }
}

void OvAICaptionView::updatePosition()
{
    QWidget *parent = parentWidget();
    if (!m_anchor || !parent)
        return;
    // Anchored to its own parent, the strip lies inside at the bottom, raised by the margin: a
    // height of 700, a margin of 60 and a strip of 90 give y 550. With another anchor it stands on
    // that widget's top edge, and the margins do not shift it.
    if (m_anchor == parent) {
        move(m_left, parent->height() - m_bottom - height());
        return;
    }
    QPoint corner;
    if (m_anchor->parentWidget() == parent)
        corner = m_anchor->pos();
    else if (m_anchor->window() == parent->window())
        corner = m_anchor->mapTo(parent, QPoint(0, 0));
    else // the strip lies in a layer window over the anchor's window
        corner = parent->mapFromGlobal(m_anchor->mapToGlobal(QPoint(0, 0)));
    move(corner.x(), corner.y() - height());
}

QString OvAICaptionView::captionText(const OvAICaptionRecord &record) const
{
    // Display languages are 0 and 1 here, but record languages are 1 and 2. For English speech
    // translated into Chinese, the English display takes content and the Chinese one takes
    // translation.
    if (m_language == 1)
        return record.translationLanguage == 2 ? record.translation : record.content;
    return record.contentLanguage == 1 ? record.content : record.translation;
}

void OvAICaptionView::showCaptionInfo(const OvAICaptionRecord &record)
{
    if (m_language == 0 || m_language == 1)
        handleCaptionInfo(record);
    else if (m_language == 2)
        handleBilingualCaptionInfo(record);
}

// Keeps one entry per speaker, newest last: after A and B, a caption from C leaves B, C, and
// another from B leaves C, B. A caption too long for one line drops the others, because alone it
// may use two lines.
void OvAICaptionView::updateRecentCaptions(const OvAICaptionRecord &record, bool overflow)
{
    if (overflow) {
        m_recent.clear();
    } else {
        for (int i = 0; i < m_recent.size(); ++i) {
            if (m_recent.at(i).speakerId == record.speakerId) {
                m_recent.removeAt(i);
                break;
            }
        }
        while (m_recent.size() > 1)
            m_recent.removeFirst();
    }
    m_recent.append(record);
}

void OvAICaptionView::handleCaptionInfo(const OvAICaptionRecord &record)
{
    const QString text = captionText(record);
    const bool overflow = m_row1->isOverflow(text);
    logMessage("[UAICap]", 2, "%s,c:%s,b:%d", "handleCaptionInfo", qUtf8Printable(text), int(overflow));
    updateRecentCaptions(record, overflow);
    if (m_recent.size() == 1) {
        m_row1->setSpeakerId(record.speakerId);
        m_row1->setName(record.speakerName, true);
        m_row1->setText(text, record.firstFlag, false);
        m_row2->hide();
        return;
    }
    int first = -1;
    int second = -1;
    for (int i = 0; i < m_recent.size(); ++i) {
        if (m_recent.at(i).speakerId == m_row1->speakerId())
            first = i;
        if (m_recent.at(i).speakerId == m_row2->speakerId())
            second = i;
    }
    if (first < 0 && second < 0) {
        first = 0;
        second = 1;
    } else if (first < 0) {
        // The list holds exactly two records here, so 1 - second is the index of the other one.
        first = 1 - second;
    } else if (second < 0) {
        second = 1 - first;
    }
    const OvAICaptionRecord &upper = m_recent.at(first);
    const OvAICaptionRecord &lower = m_recent.at(second);
    m_row1->setSpeakerId(upper.speakerId);
    m_row1->setName(upper.speakerName, true);
    m_row1->setText(captionText(upper), upper.firstFlag, true);
    m_row2->setSpeakerId(lower.speakerId);
    m_row2->setName(lower.speakerName, true);
    m_row2->show();
    m_row2->setText(captionText(lower), lower.firstFlag, true);
}

void OvAICaptionView::handleBilingualCaptionInfo(const OvAICaptionRecord &record)
{
    m_recent.clear();
    m_recent.append(record);
    // Chinese goes to row one and English to row two, whichever was spoken. A contentLanguage
    // other than 2 counts as Chinese.
    const bool english = record.contentLanguage == 2;
    m_row1->setName(record.speakerName, true);
    m_row1->setText(english ? record.translation : record.content, record.firstFlag, true);
    m_row2->show();
    m_row2->setName(record.speakerName, false);
    m_row2->setText(english ? record.content : record.translation, record.firstFlag, true);
}
