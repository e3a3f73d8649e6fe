/*
 * Offers two groups of exclusive choices and reports a new pick as a signal. A click checks a box,
 * its button group fires idToggled, and the slot for that group stores the language and emits only
 * if it differs from the stored one. setLanguages() works the other way, setting fields and boxes
 * together without a signal. showAt() notes the anchor and starts a short timer, and the placing
 * happens when that fires. While shown, the menu filters the events of the whole application to
 * notice presses elsewhere; the show and hide events put that filter in and take it out.
 */
#include "ovaicaptionmenu.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kShowDelayMs = 100;
constexpr int kGapAboveBar = 10;
const char *const kItemStyle = "background-color:transparent;border:none;border-radius:0px;";
const char *const kHoverStyle =
    "#SubtitleMenuItem{background:rgba(255,255,255,0.1);border:none;border-radius:4px;}";
} // namespace

// --- Entries ---

OvAICaptionMenuItem::OvAICaptionMenuItem(QWidget *parent, Type type)
    : QWidget(parent)
    , m_type(type)
    , m_baseStyle(QString::fromLatin1(kItemStyle))
{
    setObjectName(QStringLiteral("SubtitleMenuItem"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    switch (type) {
    case Title:
        setMinimumHeight(26);
        layout->setContentsMargins(0, 0, 0, 8);
        m_label = new QLabel(this);
        m_label->setStyleSheet(QStringLiteral("color:rgba(255,255,255,0.9);font-weight:500;font-size:14px;"));
        layout->addWidget(m_label);
        break;
    case CBItem:
        setMinimumHeight(26);
        layout->setContentsMargins(8, 0, 8, 0);
        m_check = new QCheckBox(this);
        m_check->setMinimumHeight(18);
        m_check->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_check->setStyleSheet(QStringLiteral(
            "QCheckBox::indicator{width:12px;height:12px;border:none;}"
            "QCheckBox::indicator:checked{image:url(:/res/bar/BottomBar/ic_menu_item_checked.svg);}"
            "QCheckBox{background:transparent;color:rgba(255,255,255,0.8);font-weight:400;"
            "font-size:14px;border:none;}"));
        layout->addWidget(m_check);
        break;
    case LINE:
        setFixedHeight(1);
        layout->setContentsMargins(0, 0, 0, 0);
        m_label = new QLabel(this);
        m_label->setStyleSheet(QStringLiteral("background:rgba(255,255,255,0.3);"));
        layout->addWidget(m_label);
        break;
    }
    setStyleSheet(m_baseStyle);
}

void OvAICaptionMenuItem::setText(const QString &text)
{
    if (m_type == Title)
        m_label->setText(text);
    else if (m_type == CBItem)
        m_check->setText(text);
}

void OvAICaptionMenuItem::enterEvent(QEvent *event)
{
    if (m_type == CBItem)
        setStyleSheet(QString::fromLatin1(kHoverStyle) + m_baseStyle);
    QWidget::enterEvent(event);
}

void OvAICaptionMenuItem::leaveEvent(QEvent *event)
{
    if (m_type == CBItem)
        setStyleSheet(m_baseStyle);
    QWidget::leaveEvent(event);
}

void OvAICaptionMenuItem::mousePressEvent(QMouseEvent *event)
{
    // Presses the check box does not take itself, such as those in the side margins, arrive here.
    // The box is set, not toggled, so pressing the current choice again changes nothing.
    if (m_type == CBItem)
        m_check->setChecked(true);
    QWidget::mousePressEvent(event);
}

// --- The menu ---

OvAICaptionMenu::OvAICaptionMenu(QWidget *parent)
    : QWidget(parent)
    , m_frame(new QFrame(this))
    , m_speakerGroup(new QButtonGroup(this))
    , m_captionGroup(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("aiCaptionMenu"));
    setAttribute(Qt::WA_StyledBackground);
    setMinimumSize(136, 251);
    m_frame->setObjectName(QStringLiteral("frameContainer"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_frame);
    auto *layout = new QVBoxLayout(m_frame);
    layout->setContentsMargins(8, 12, 8, 12);
    layout->setSpacing(4);

    auto addTitle = [this, layout](const QString &text) {
        auto *item = new OvAICaptionMenuItem(m_frame, OvAICaptionMenuItem::Title);
        item->setText(text);
        layout->addWidget(item);
    };
    // The id given to the group is the LanguageType value: setLanguages() finds the button by it
    // and the slots turn it back into a language.
    auto addChoice = [this, layout](QButtonGroup *group, const QString &text, int id) {
        auto *item = new OvAICaptionMenuItem(m_frame, OvAICaptionMenuItem::CBItem);
        item->setText(text);
        group->addButton(item->checkBox(), id);
        layout->addWidget(item);
    };
    addTitle(tr("我说的语言"));
    addChoice(m_speakerGroup, tr("简体中文"), 0);
    addChoice(m_speakerGroup, QStringLiteral("English"), 1);
    layout->addSpacing(8);
    layout->addWidget(new OvAICaptionMenuItem(m_frame, OvAICaptionMenuItem::LINE));
    layout->addSpacing(8);
    addTitle(tr("字幕显示的语言"));
    addChoice(m_captionGroup, tr("简体中文"), 0);
    addChoice(m_captionGroup, QStringLiteral("English"), 1);
    addChoice(m_captionGroup, tr("中英双语"), 2);
    layout->addStretch();
    // The checked boxes match the CN defaults of the fields. They are set before the connects
    // below, so building the menu emits no language change.
    m_speakerGroup->button(0)->setChecked(true);
    m_captionGroup->button(0)->setChecked(true);
    connect(m_speakerGroup, &QButtonGroup::idToggled, this, &OvAICaptionMenu::onSpeakerItemToggled);
    connect(m_captionGroup, &QButtonGroup::idToggled, this, &OvAICaptionMenu::onCaptionItemToggled);
    hide();
}

OvAICaptionMenu::~OvAICaptionMenu()
{
    qApp->removeEventFilter(this);
}

// A value outside a group's range leaves that group as it is. The speaker has no bilingual choice,
// so setLanguages(2, 2) keeps the speaker's language and sets the captions to CN_EN.
void OvAICaptionMenu::setLanguages(int speaker, int caption)
{
    // The blockers keep idToggled from reaching the slots, which is why the fields are written by
    // hand below.
    const QSignalBlocker speakerQuiet(m_speakerGroup);
    const QSignalBlocker captionQuiet(m_captionGroup);
    if (speaker == CN || speaker == EN) {
        m_speakerLanguage = LanguageType(speaker);
        m_speakerGroup->button(speaker)->setChecked(true);
    }
    if (caption >= CN && caption <= CN_EN) {
        m_captionLanguage = LanguageType(caption);
        m_captionGroup->button(caption)->setChecked(true);
    }
}

void OvAICaptionMenu::showAt(QWidget *anchor)
{
    m_anchor = anchor;
    // The menu is the timer's context, so one destroyed during the delay is not called. An anchor
    // that dies meanwhile reads as null in placeAtAnchor().
    QTimer::singleShot(kShowDelayMs, this, &OvAICaptionMenu::placeAtAnchor);
}

void OvAICaptionMenu::placeAtAnchor()
{
    show();
    adjustSize();
    if (!m_anchor) {
        raise();
        return;
    }
    // The anchor may lie in another window than the menu: its corner is taken on the screen.
    const QPoint p = pos() + mapFromGlobal(m_anchor->mapToGlobal(QPoint(0, 0)));
    const int x = p.x() + m_anchor->width() / 2 - width() / 2;
    // Taking off the anchor's y within its own parent puts the menu above that parent, not just
    // above the anchor. With the anchor's top at 600, 10 down in its bar, and a menu 251 high, y
    // is 600 - 251 - 10 - 10 = 329, so the menu ends at 580, 10 above the bar.
    const int y = p.y() - height() - m_anchor->y() - kGapAboveBar;
    move(x, y);
    raise();
}

void OvAICaptionMenu::onSpeakerItemToggled(int index, bool toggle)
{
    // One change in an exclusive group comes as two calls: going from 0 to 1 gives (0, false) and
    // (1, true). Only the box switched on counts.
    if (!toggle)
        return;
    const LanguageType language = index == 1 ? EN : CN;
    if (language == m_speakerLanguage)
        return;
    m_speakerLanguage = language;
    emit speakerLanguageChanged();
}

void OvAICaptionMenu::onCaptionItemToggled(int index, bool toggle)
{
    if (!toggle)
        return;
    const LanguageType language = index == 1 ? EN : index == 2 ? CN_EN : CN;
    if (language == m_captionLanguage)
        return;
    m_captionLanguage = language;
    emit captionLanguageChanged();
}

bool OvAICaptionMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Presses on every widget pass here, so the hover flags tell where the mouse is. One on the
    // anchor does not hide the menu, and the press still goes on to its receiver.
    if (event->type() == QEvent::MouseButtonPress && isVisible() && !testAttribute(Qt::WA_UnderMouse) &&
        !(m_anchor && m_anchor->testAttribute(Qt::WA_UnderMouse)))
        hide();
    return QWidget::eventFilter(watched, event);
}

void OvAICaptionMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    qApp->installEventFilter(this);
    // The signal carries no state and is sent for showing and hiding alike, so a receiver has to
    // ask isVisible().
    emit sigVisibleChanged();
}

void OvAICaptionMenu::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    qApp->removeEventFilter(this);
    emit sigVisibleChanged();
}
