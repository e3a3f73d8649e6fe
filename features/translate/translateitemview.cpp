/*
 * Shows one selectable row of check mark, flag and text, and presents it to screen readers as a
 * radio button. A click ends in mouseReleaseEvent, which checks the row and emits
 * checkStateChanged, while setChecked and setDisabled change it without that signal. All of these
 * paths go through showCheckPicture, which sets the picture and sends the accessibility event, so
 * what is seen and what is read out change together.
 */
#include "translateitemview.h"

#include "translatelanguages.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {

const QString kUnchecked = QStringLiteral(":res/meeting/tranlate/weizhuanzhong1.png");
const QString kChecked = QStringLiteral(":res/meeting/tranlate/xuanzhong2.png");
const QString kCheckedDisabled = QStringLiteral(":res/meeting/tranlate/xuanzhong_dis1.png");

// A row is a radio button to a screen reader: its text, whether it is chosen, whether it takes clicks.
class TranslateItemAccessible : public QAccessibleWidget
{
public:
    explicit TranslateItemAccessible(TranslateItemView *view)
        : QAccessibleWidget(view, QAccessible::RadioButton)
    {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? row()->text() : QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = row()->isChecked();
        // The row's setDisabled hides the one of QWidget and leaves the widget itself enabled, so
        // the base state would not show a row disabled that way. The base value is kept for a row
        // disabled through its parent.
        state.disabled = state.disabled || row()->isDisabled();
        return state;
    }

private:
    TranslateItemView *row() const { return static_cast<TranslateItemView *>(widget()); }
};

// Qt asks the installed factories with a class name. The name check is what makes the cast valid,
// and nullptr leaves other objects to the remaining factories.
QAccessibleInterface *accessibleRow(const QString &className, QObject *object)
{
    if (className == QLatin1String("TranslateItemView") && object && object->isWidgetType())
        return new TranslateItemAccessible(static_cast<TranslateItemView *>(object));
    return nullptr;
}

void tellScreenReaders(TranslateItemView *view)
{
    // The flags name the states that may have changed, not their new values; a screen reader gets
    // those from state(). Both are named because the caller does not say which one changed.
    QAccessible::State changed;
    changed.checked = true;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(view, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

TranslateItemView::TranslateItemView(QWidget *parent, const QString &text, int area, int languageId)
    : QWidget(parent)
    , m_check(new QLabel(this))
    , m_flag(new QLabel(this))
    , m_label(new QLabel(text, this))
    , m_languageId(languageId)
{
    // Runs for the first row only. The factory has to be in place before showCheckPicture below
    // sends the first accessibility event.
    static const bool once = [] {
        qRegisterMetaType<TranslateItemView::Area>();
        QAccessible::installFactory(accessibleRow);
        return true;
    }();
    Q_UNUSED(once)
    setObjectName(QStringLiteral("TranslateItemView"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(5);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_check->setObjectName(QStringLiteral("check_view"));
    m_check->setFixedSize(12, 12);
    m_check->setScaledContents(true);
    m_check->setAutoFillBackground(false);
    m_flag->setObjectName(QStringLiteral("area_view"));
    m_flag->setFixedSize(16, 16);
    m_flag->setScaledContents(true);
    m_label->setObjectName(QStringLiteral("label"));
    row->addWidget(m_check);
    row->addWidget(m_flag);
    row->addWidget(m_label, 1);
    outer->addLayout(row);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("#TranslateItemView{background-color:white;} QLabel{color: rgba(57, 57, 70, "
                                 "0.8); font-size: 12px;}"));
    resize(400, 20);
    setMinimumHeight(20);
    showCheckPicture();
    setArea(area);
}

void TranslateItemView::setChecked(bool checked)
{
    m_checked = checked;
    showCheckPicture();
}

void TranslateItemView::setDisabled(bool disabled)
{
    m_disabled = disabled;
    // The label's own style sheet overrides the colour only; the font size still comes from the
    // row's sheet.
    m_label->setStyleSheet(disabled ? QStringLiteral("QLabel{color:rgba(57, 57, 70, 0.3);}")
                                    : QStringLiteral("QLabel{color:rgba(57, 57, 70, 0.8);}"));
    showCheckPicture();
}

void TranslateItemView::setText(const QString &text)
{
    m_label->setText(text);
}

QString TranslateItemView::text() const
{
    return m_label->text();
}

void TranslateItemView::setArea(int area)
{
    m_area = area;
    const QString flag = Translate::flagPicture(Translate::iconKeyForArea(area));
    // Areas 0, 11, 12 and 13 have no flag. The hidden label takes no room in the layout, so the
    // text moves to the left.
    m_flag->setVisible(!flag.isEmpty());
    m_flag->setPixmap(flag.isEmpty() ? QPixmap() : QPixmap(flag));
}

void TranslateItemView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (m_checked || m_disabled)
        return;
    // Checked before the signal, so a slot that reads isChecked() sees the new state. Other rows
    // are not touched here.
    setChecked(true);
    emit checkStateChanged(true, Area(m_area), m_languageId);
}

void TranslateItemView::showCheckPicture()
{
    // The disabled flag matters for the picture of a checked row only; an unchecked disabled row
    // differs just by its paler text.
    m_check->setPixmap(QPixmap(!m_checked ? kUnchecked : m_disabled ? kCheckedDisabled : kChecked));
    tellScreenReaders(this);
}
