/*
 * Builds the content tool menu from what a delegate describes and reports presses back to it. One
 * pass over the sections makes a heading, its entries and perhaps a separator for each, and
 * remembers the lines by section. A press travels as section and index from the line to the
 * delegate; for an entry, the check mark then moves within that section. The handlers keep the
 * delegate's raw pointer, so it has to outlive the menu's use.
 */
#include "contenttoolmenu.h"

#include "contenttoolmenudelegate.h"

#include <applanguage.h>
#include <windowutils.h>

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

constexpr int kMenuItemHeight = 26;

// Accepts both the underscore and the hyphen spelling. English gets wider lines and a wider menu.
bool menuInEnglish()
{
    const QString language = currentAppLanguage();
    return language == QLatin1String("en_US") || language == QLatin1String("en-US");
}

const char *const kBrightLabel = "QLabel{font-size:14px;color:rgba(255,255,255,0.8);}";
const char *const kDimLabel = "QLabel{font-size:14px;color:rgba(255,255,255,0.4);}";
const char *const kHeadingLabel = "QLabel{font-size:14px;color:rgba(255,255,255,0.9);}";

} // namespace

ContentToolMenuItem::ContentToolMenuItem(QWidget *parent, bool heading, bool bright)
    : QWidget(parent)
{
    setFixedHeight(kMenuItemHeight);
    setFixedWidth(menuInEnglish() ? 150 : 127);
    // A QWidget subclass doesn't paint a style sheet background without this attribute, so the
    // hover colour would not show.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("contentToolMenuItem"));
    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setStyleSheet(QLatin1String(bright ? kBrightLabel : kDimLabel));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Headings start at 12 pixels and have no check mark. Entries start at 24, which leaves room
    // for the mark between 8 and 20.
    if (heading) {
        m_label->setGeometry(12, 0, width(), height());
    } else {
        m_checkMark = new QLabel(this);
        m_checkMark->setScaledContents(true);
        m_checkMark->setPixmap(QPixmap(QStringLiteral(":/res/meeting/icon_contentMenuSelected.png")));
        m_checkMark->setGeometry(8, (kMenuItemHeight - 12) / 2, 12, 16);
        m_checkMark->hide();
        m_label->setGeometry(24, 0, width(), height());
    }
}

void ContentToolMenuItem::setHoverable(bool hoverable)
{
    if (hoverable) {
        setStyleSheet(QStringLiteral("#contentToolMenuItem{background:transparent;border-radius:0px;}"
                                     "#contentToolMenuItem:hover{background:rgba(255, 255, 255, 0.1);"
                                     "border-radius:4px;}"));
    } else {
        setStyleSheet(QStringLiteral("#contentToolMenuItem{background:transparent;border-radius:0px;}"));
        // Replaces the text style the constructor chose; making the line hoverable again doesn't
        // bring that style back.
        m_label->setStyleSheet(QLatin1String(kHeadingLabel));
    }
}

void ContentToolMenuItem::setText(const QString &text)
{
    m_label->setText(text);
}

QString ContentToolMenuItem::text() const
{
    return m_label->text();
}

void ContentToolMenuItem::setCheckMarkVisible(bool visible)
{
    // Headings have no mark, so for them the call does nothing.
    if (m_checkMark)
        m_checkMark->setVisible(visible);
}

bool ContentToolMenuItem::isCheckMarkVisible() const
{
    // Asks whether the mark itself was hidden, not whether it is on screen, so a ticked entry
    // counts as ticked even while the menu is closed.
    return m_checkMark && !m_checkMark->isHidden();
}

void ContentToolMenuItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // Sent on the press, not the release, and for whichever mouse button.
    emit sigClicked(section, index);
}

ContentToolMenu::ContentToolMenu(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ContentToolMenu"));
    setWindowTitle(tr("Form"));
    resize(248, 359);
    setAttribute(Qt::WA_StyledBackground);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 5, 0, 0);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("container_widget"));
    container->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(container);
    m_itemsLayout = new QVBoxLayout(container);
    m_itemsLayout->setContentsMargins(8, 12, 8, 12);
    m_itemsLayout->setSpacing(4);
    // Overrides the size set above. A line plus the 8-pixel margins on both sides needs 150 + 16 =
    // 166 of 168 pixels in English, and 127 + 16 = 143 of 143 otherwise.
    setFixedSize(menuInEnglish() ? 168 : 143, 255);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    setStyleSheet(readStyleSheetFile(QStringLiteral(":/stylesheet/style_content_tool.qss")));
}

void ContentToolMenu::setMenuItems(ContentToolMenuDelegate *delegate)
{
    m_delegate = delegate;
    if (!delegate)
        return;
    // The container owns the lines; the lists only point at them. Nothing is removed here, so fill
    // a menu once.
    QWidget *container = m_itemsLayout->parentWidget();
    const int sections = delegate->contentToolMenuSectionNumber();
    // Read once while building: a later change of the annotation state doesn't restyle the first
    // heading.
    m_annotationState = delegate->contentToolMenuAnnotationState();
    for (int i = 0; i < sections; ++i) {
        // With annotation running, "标注" is only a heading; every heading still reports its press.
        const bool plainAnnotation = i == 0 && m_annotationState;
        auto *heading = new ContentToolMenuItem(container, true, !plainAnnotation);
        // Only the first heading can light up under the pointer, and only while annotation is off.
        heading->setHoverable(i == 0 && !plainAnnotation);
        heading->section = i;
        // A heading reports index 0, just as its first entry does: for section 1 both arrive at
        // the delegate as (1, 0). Only the entry's press moves the check mark.
        heading->index = 0;
        heading->setText(delegate->contentToolMenuSectionTitle(i));
        m_sectionItems.append(heading);
        connect(heading, &ContentToolMenuItem::sigClicked, this, [delegate](int section, int index) {
            delegate->contentToolMenuIndexPathClicked(section, index);
        });
        m_itemsLayout->addWidget(heading);

        QList<ContentToolMenuItem *> entries;
        const int count = delegate->contentToolMenuIndexNumberOfSection(i);
        for (int j = 0; j < count; ++j) {
            auto *entry = new ContentToolMenuItem(container, false, true);
            entry->setHoverable(true);
            entry->section = i;
            entry->index = j;
            entry->setText(delegate->contentToolMenuIndexTitleOfSection(i, j));
            m_itemsLayout->addWidget(entry);
            connect(entry, &ContentToolMenuItem::sigClicked, this, [this, delegate](int section, int index) {
                delegate->contentToolMenuIndexPathClicked(section, index);
                // The list is looked up at the click, because it is stored only after all the
                // section's entries are made. Marks in other sections stay, so each section keeps
                // its own choice.
                for (ContentToolMenuItem *other : m_entryItems.value(section))
                    other->setCheckMarkVisible(false);
                setItemChecked(section, index);
            });
            entries.append(entry);
        }
        m_entryItems.insert(i, entries);
        // The delegate asks for a separator by answering with the section's own number: for
        // section 1 an answer of 1 draws the line, anything else none.
        if (delegate->contentToolMenuLineOfSection(i) == i) {
            auto *line = new QWidget(container);
            line->setFixedHeight(1);
            line->setFixedWidth(width() - 24);
            line->setStyleSheet(QStringLiteral("QWidget{background:rgba(255,255,255,0.3)}"));
            m_itemsLayout->addWidget(line);
        }
    }
    // Takes up the spare height of the fixed-size menu, so the lines stay together at the top.
    m_itemsLayout->addStretch(1);
}

void ContentToolMenu::setItemChecked(int section, int index)
{
    // An unknown section yields an empty list, so a wrong section or index ticks nothing. Other
    // marks aren't cleared here; the click handler does that first.
    const QList<ContentToolMenuItem *> entries = m_entryItems.value(section);
    if (index >= 0 && index < entries.size())
        entries.at(index)->setCheckMarkVisible(true);
}
