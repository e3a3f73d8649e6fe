/*
 * Shows the interpreter's two languages side by side and lets a click choose the one to interpret
 * into. setTranslationSource fills both sides and makes the second language current;
 * mousePressEvent then compares the clicked side with m_currentId, changes it, restyles the view
 * through selectSide and emits sigToLanguageIdChanged. A click on the side that is already current
 * therefore reports nothing.
 */
#include "translatepassview.h"

#include "translatordialog.h"

#include <windowutils.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {

// arg() replaces both places of %1 with the frame's object name, so the names passed in selectSide
// must match those given to sideFrame.
const QString kSelected = QStringLiteral("#%1{background:#3876FF} #%1:hover{background:#3876FF}");
const QString kUnselected = QStringLiteral("#%1{background:#2C2D3B} #%1:hover{background:#3B518F}");

// The image and label arrive without a parent and are handed to the new frame, which then owns and
// deletes them. The object name also serves as the selector of the style sheets above.
QFrame *sideFrame(QWidget *parent, const char *name, const char *layoutName, QLabel *image, QLabel *label)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setMaximumWidth(80);
    auto *layout = new QHBoxLayout(frame);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(4);
    layout->setContentsMargins(6, 0, 6, 0);
    image->setParent(frame);
    image->setFixedSize(16, 16);
    image->setScaledContents(true);
    label->setParent(frame);
    layout->addWidget(image);
    layout->addWidget(label);
    return frame;
}

void setLabelWeight(QLabel *label, int weight)
{
    QFont font = label->font();
    font.setWeight(weight);
    label->setFont(font);
}

} // namespace

TranslatePassView::TranslatePassView(QWidget *parent)
    : BaseWidget(parent, true, true)
    , m_leftImage(new QLabel)
    , m_leftLabel(new QLabel(tr("英语")))
    , m_rightImage(new QLabel)
    , m_rightLabel(new QLabel(tr("中文")))
{
    setObjectName(QStringLiteral("TranslatePassView"));
    m_leftImage->setObjectName(QStringLiteral("left_image"));
    m_leftLabel->setObjectName(QStringLiteral("left_label"));
    m_rightImage->setObjectName(QStringLiteral("right_image"));
    m_rightLabel->setObjectName(QStringLiteral("right_label"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto *row = new QHBoxLayout(frame);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(8, 6, 8, 6);
    m_leftFrame = sideFrame(frame, "left_frame", "horizontalLayout_2", m_leftImage, m_leftLabel);
    m_switch = new QLabel(frame);
    m_switch->setObjectName(QStringLiteral("switch_label"));
    m_switch->setFixedSize(10, 10);
    m_switch->setScaledContents(true);
    m_rightFrame = sideFrame(frame, "right_frame", "horizontalLayout_3", m_rightImage, m_rightLabel);
    row->addWidget(m_leftFrame);
    row->addWidget(m_switch);
    row->addWidget(m_rightFrame);

    setStyleSheet(readStyleSheetFile(QStringLiteral(":/stylesheet/style_TranslatePassView.qss")));
    setAttribute(Qt::WA_TranslucentBackground);
    // The same picture and bold label that selectSide(false) sets: the view starts with the right
    // side chosen, in line with the second language being current in setTranslationSource.
    m_switch->setPixmap(QPixmap(QStringLiteral(":res/meeting/tranlate/switch9.png")));
    setLabelWeight(m_rightLabel, QFont::Bold);
    resize(194, 36);
}

void TranslatePassView::setTranslationSource(const Translate::TranlationSource &source)
{
    m_source = source;
    // With first language 2 and second language 1 the current one is 1: a click on the left side
    // reports 2, a second click there nothing, and a click on the right side reports 1.
    m_currentId = source.translatorSecondLanguageId;
    const QPair<InterpreterSide, InterpreterSide> sides = interpreterSides(source);
    showInterpreterSide(sides.first, m_leftImage, m_leftLabel);
    showInterpreterSide(sides.second, m_rightImage, m_rightLabel);
}

void TranslatePassView::mousePressEvent(QMouseEvent *event)
{
    BaseWidget::mousePressEvent(event);
    const QPoint p = event->pos();
    // geometry() is in the coordinates of the inner frame, while the event's position is in those
    // of this view. Without mapFrom the hit area would be off by the inner frame's offset.
    if (m_leftFrame->geometry().contains(m_leftFrame->parentWidget()->mapFrom(this, p)) &&
        m_source.translatorFirstLanguageId != m_currentId) {
        // The new id and the new look are in place before the signal goes out, and the stored id
        // is what stops a repeated click from reporting again.
        m_currentId = m_source.translatorFirstLanguageId;
        selectSide(true);
        emit sigToLanguageIdChanged(m_currentId);
    }
    // The two sides do not overlap in the row layout, so one press reaches at most one of the two
    // branches.
    if (m_rightFrame->geometry().contains(m_rightFrame->parentWidget()->mapFrom(this, p)) &&
        m_source.translatorSecondLanguageId != m_currentId) {
        m_currentId = m_source.translatorSecondLanguageId;
        selectSide(false);
        emit sigToLanguageIdChanged(m_currentId);
    }
}

// Changes the look only: m_currentId is left to the caller and no signal is sent. Both sides are
// restyled each time, so the side chosen before loses its highlight and bold text without being
// remembered.
void TranslatePassView::selectSide(bool left)
{
    m_leftFrame->setStyleSheet((left ? kSelected : kUnselected).arg(QStringLiteral("left_frame")));
    m_rightFrame->setStyleSheet((left ? kUnselected : kSelected).arg(QStringLiteral("right_frame")));
    setLabelWeight(m_leftLabel, left ? QFont::Bold : QFont::Normal);
    setLabelWeight(m_rightLabel, left ? QFont::Normal : QFont::Bold);
    m_switch->setPixmap(QPixmap(left ? QStringLiteral(":res/meeting/tranlate/switch7.png")
                                     : QStringLiteral(":res/meeting/tranlate/switch9.png")));
}
