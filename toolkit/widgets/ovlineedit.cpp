/*
 * Wraps a QLineEdit in a styled frame and keeps its editing state. A press on the inner edit is
 * copied to the frame, whose event() installs an application-wide filter; from then on eventFilter
 * tests presses in the same window against the frame's area and calls setEditing. setEditing keeps
 * the focus, the style property and the clear button in step. The filters on the inner edit, the
 * parent and the application all end in eventFilter, which tells them apart by the watched object.
 */
#include "ovlineedit.h"

#include "ovpushbutton.h"
#include "ovthemeconfig.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QStyle>
#include <QtDebug>

namespace {
const char *const parentProperty = "parentWidget";

// The buttons start hidden and are shown by the text, type or icon in use. With Qt::ClickFocus a
// click on one takes the focus from the input, a case filterInputEvent handles on FocusOut.
OvPushButton *makeEditButton(QWidget *parent, const char *name, const QSize &size)
{
    auto *button = new OvPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIconSize(size);
    button->setMaximumSize(size);
    button->setFocusPolicy(Qt::ClickFocus);
    button->hide();
    return button;
}
} // namespace

OvLineEdit::OvLineEdit(QWidget *parent)
    : QFrame(parent)
    , m_edit(new QLineEdit(this))
    , m_clearButton(makeEditButton(this, "clearButton", QSize(20, 20)))
    , m_leftButton(makeEditButton(this, "leftButton", QSize(12, 12)))
    , m_eyeButton(makeEditButton(this, "eyeButton", QSize(16, 16)))
    , m_eyeGap(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum))
    , m_layout(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("OvLineEdit"));
    m_edit->setObjectName(QStringLiteral("inputEdit"));
    m_edit->setTextMargins(0, 0, 0, 0);
    m_edit->setContentsMargins(0, 0, 0, 0);
    m_edit->setPlaceholderText(QString());
    m_edit->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    m_edit->installEventFilter(this);

    m_layout->setObjectName(QStringLiteral("boxLayout"));
    m_layout->setContentsMargins(8, 0, 8, 0);
    // No general spacing: the gaps are separate items, so that the one before the eye button can
    // change its width on its own.
    m_layout->setSpacing(0);
    m_layout->addWidget(m_leftButton, 0, Qt::AlignVCenter);
    m_layout->addSpacing(3);
    m_layout->addWidget(m_edit, 1, Qt::AlignVCenter);
    m_layout->addSpacing(4);
    m_layout->addWidget(m_clearButton, 0, Qt::AlignVCenter);
    // The layout owns the spacer from here on; m_eyeGap is kept only to resize it.
    m_layout->addItem(m_eyeGap);
    m_layout->addWidget(m_eyeButton, 0, Qt::AlignVCenter);

    m_styleSheet =
        QString::fromUtf8(loadStyleSheet(QStringLiteral(":/stylesheet/baseUi/style_line_edit.qss")));
    setStyleSheet(m_styleSheet);

    connect(m_edit, &QLineEdit::textChanged, this, &OvLineEdit::_handleTextChanged);
    connect(m_edit, &QLineEdit::textEdited, this, &OvLineEdit::sigTextEdited);
    connect(m_edit, &QLineEdit::returnPressed, this, &OvLineEdit::sigReturnPressed);
    connect(m_clearButton, &QPushButton::clicked, this, &OvLineEdit::_handleClearButtonClicked);
    connect(m_eyeButton, &QPushButton::clicked, this, &OvLineEdit::_handleEyeButtonClicked);

    // The base constructor has set the parent before this class's event() could see a
    // ParentChange, so the first parent is recorded and filtered here.
    if (parent) {
        setProperty(parentProperty, QVariant::fromValue<QObject *>(parent));
        parent->installEventFilter(this);
    }
}

// Only stores the type and masks the input; whether the eye button shows is decided in
// _handleTextChanged.
void OvLineEdit::setInputType(int type)
{
    m_inputType = type;
    if (type == Password)
        m_edit->setEchoMode(QLineEdit::Password);
}

void OvLineEdit::setEchoMode(QLineEdit::EchoMode mode)
{
    m_edit->setEchoMode(mode);
}

void OvLineEdit::setPasswordHintType(bool strong)
{
    m_edit->setPlaceholderText(strong ? tr("密码由8-16位数字、大小写字母和字符组成")
                                      : tr("密码由8-16位数字、大小写字母组成"));
}

void OvLineEdit::setPlaceholderText(const QString &text)
{
    m_edit->setPlaceholderText(text);
}

void OvLineEdit::setMaxLength(int length)
{
    m_edit->setMaxLength(length);
}

void OvLineEdit::setValidator(const QValidator *validator)
{
    m_edit->setValidator(validator);
}

void OvLineEdit::setCursorPosition(int position)
{
    m_edit->setCursorPosition(position);
}

void OvLineEdit::setText(const QString &text)
{
    m_edit->setText(text);
}

QString OvLineEdit::text() const
{
    return m_edit->text();
}

void OvLineEdit::setReadOnly(bool on)
{
    m_edit->setReadOnly(on);
}

bool OvLineEdit::isReadOnly() const
{
    return m_edit->isReadOnly();
}

// An embedded input leaves the "editing" look to its parent: setEditing no longer sets the
// property here, and eventFilter takes the parent's whole area as inside.
void OvLineEdit::setEmbedded(bool on)
{
    m_embedded = on;
    setProperty("embedded", on);
    repolish(this);
}

void OvLineEdit::setLeftIcon(const QString &path)
{
    m_leftIcon = path;
    m_leftButton->setVisible(!path.isEmpty());
    if (!path.isEmpty())
        m_leftButton->setIcon(path);
}

// Goes to the inner layout instead of the widget. The QWidget method is not virtual, so a call
// through a QWidget pointer sets the widget's own margins instead.
void OvLineEdit::setContentsMargins(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(left, top, right, bottom);
}

void OvLineEdit::setLayoutMargins(const QMargins &margins)
{
    m_layout->setContentsMargins(margins);
}

QMargins OvLineEdit::contentsMargins() const
{
    return m_layout->contentsMargins();
}

QSize OvLineEdit::sizeHint() const
{
    return QSize(288, 32);
}

// Style sheet rules that test a dynamic property are evaluated again only when the widget is
// polished anew, so each change of such a property needs this call.
void OvLineEdit::repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void OvLineEdit::_handleTextChanged(const QString &text)
{
    updateClearButton();
    if (m_inputType == Password) {
        m_eyeButton->setVisible(!text.isEmpty());
        if (!text.isEmpty()) {
            m_eyeGap->changeSize(8, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
            repolish(m_eyeButton);
        }
    } else {
        m_eyeGap->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        m_eyeButton->hide();
    }
    // A spacer's changeSize takes effect only after its layout is invalidated.
    m_layout->invalidate();
    emit sigTextChanged(text);
}

// clear() reports the new text first, so sigTextChanged goes out before sigClearBtnClicked.
void OvLineEdit::_handleClearButtonClicked()
{
    m_edit->clear();
    m_edit->setFocus();
    emit sigClearBtnClicked();
}

void OvLineEdit::_handleEyeButtonClicked()
{
    // Any mode other than Normal counts as hidden, and hiding again means Password whatever the
    // mode was before.
    if (m_edit->echoMode() != QLineEdit::Normal) {
        m_edit->setEchoMode(QLineEdit::Normal);
        m_eyeButton->setProperty("eye", QStringLiteral("opened"));
    } else {
        m_edit->setEchoMode(QLineEdit::Password);
        m_eyeButton->setProperty("eye", QString());
    }
    repolish(m_eyeButton);
}

void OvLineEdit::updateClearButton()
{
    if (m_edit->isReadOnly() || !isEnabled()) {
        m_clearButton->hide();
        return;
    }
    // Text alone is not enough: the button shows only during editing, which is why setEditing
    // calls this as well as _handleTextChanged.
    const bool show = !m_edit->text().isEmpty() && m_editing;
    m_clearButton->setVisible(show);
    if (show)
        repolish(m_clearButton);
}

void OvLineEdit::setEditing(bool editing)
{
    if (m_editing == editing)
        return;
    // Stored before the focus moves: clearFocus() sends a FocusOut, whose filter can call
    // setEditing(false) again, and the test above then stops it from repeating the signal.
    m_editing = editing;
    if (!m_embedded) {
        setProperty("editing", editing);
        repolish(this);
    }
    if (editing)
        m_edit->setFocus();
    else
        m_edit->clearFocus();
    updateClearButton();
    emit sigEditStateChanged(editing);
}

bool OvLineEdit::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The flag also guards the position test in eventFilter, because presses on the parent
        // arrive there through the parent's own filter. Installing the filter does not begin
        // editing; eventFilter does that.
        if (!m_appFilterInstalled) {
            qApp->installEventFilter(this);
            m_appFilterInstalled = true;
        }
        break;
    case QEvent::Show: {
        QPalette palette = m_edit->palette();
        // Only the Active colour group gets this placeholder colour; the others keep theirs.
        palette.setBrush(QPalette::Active, QPalette::PlaceholderText, m_placeholderColor);
        m_edit->setPalette(palette);
        break;
    }
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        setEditing(false);
        qApp->removeEventFilter(this);
        m_appFilterInstalled = false;
        break;
    case QEvent::ParentChange: {
        // The parent has already changed when this event arrives, so the former one is known only
        // from the property. Its filter must go, or its style changes and presses would still come
        // here.
        if (auto *old = qobject_cast<QWidget *>(property(parentProperty).value<QObject *>()))
            old->removeEventFilter(this);
        setProperty(parentProperty, QVariant::fromValue<QObject *>(parentWidget()));
        if (parentWidget())
            parentWidget()->installEventFilter(this);
        break;
    }
    default:
        break;
    }
    return QFrame::event(event);
}

bool OvLineEdit::filterInputEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const bool readOnly = m_edit->isReadOnly();
        // Left to the edit alone, so that a double click selects a word as usual.
        if (event->type() == QEvent::MouseButtonDblClick && !readOnly)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The position is moved into the frame's coordinates: (5, 6) in an edit placed at (11, 4)
        // becomes (16, 10). sendEvent passes the application filters too, so an installed filter
        // sees the copy with the frame as watched; this makes a click into the input count as
        // inside, since eventFilter's branch for m_edit has no position test.
        QMouseEvent copy(mouse->type(), m_edit->mapTo(this, mouse->localPos().toPoint()), mouse->windowPos(),
                         mouse->screenPos(), mouse->button(), mouse->buttons(), mouse->modifiers());
        QCoreApplication::sendEvent(this, &copy);
        // A read-only edit does not get the press itself. The frame ignores the copy, which then
        // goes on to the parent; OvLineEditDropBox opens its list that way.
        return readOnly;
    }
    case QEvent::FocusIn:
        if (!m_focused) {
            m_focused = true;
            emit sigFocusStateChanged(true);
        }
        return false;
    case QEvent::FocusOut:
        if (underMouse() || rect().contains(mapFromGlobal(QCursor::pos()))) {
            // A click on one of our own buttons: the input keeps the focus.
            m_edit->setFocus();
            // The edit handles the present FocusOut only after this filter returns. The posted
            // FocusIn comes later and so has the last word. m_focused stays true and no focus
            // signal is sent.
            QCoreApplication::postEvent(m_edit, new QFocusEvent(QEvent::FocusIn, Qt::OtherFocusReason));
        } else {
            m_focused = false;
            emit sigFocusStateChanged(false);
            setEditing(false);
        }
        return false;
    default:
        return false;
    }
}

bool OvLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        if (isEnabled() && filterInputEvent(event))
            return true;
    } else if (watched == parent() && event->type() == QEvent::StyleChange) {
        takeOverParentRules();
    } else if (event->type() == QEvent::MouseButtonPress && m_appFilterInstalled && watched->isWidgetType() &&
               static_cast<QWidget *>(watched)->window() == window()) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        const QWidget *area = m_embedded && parentWidget() ? parentWidget() : this;
        const bool inside = area->rect().contains(area->mapFromGlobal(global));
        if (!inside) {
            // The filter is needed only until the first press outside; the next press on the frame
            // installs it again.
            qApp->removeEventFilter(this);
            m_appFilterInstalled = false;
        }
        if (inside != m_editing)
            setEditing(inside);
    }
    // Presses are only watched here, so the widget clicked on still gets them.
    return QFrame::eventFilter(watched, event);
}

void OvLineEdit::takeOverParentRules()
{
    // The caller has matched watched with parent(), so the parent is not null here.
    const QString parentSheet = parent()->property("styleSheet").toString();
    if (objectName().isEmpty() || parentSheet.isEmpty())
        return;
    const QString named = extractStyleRules(parentSheet, objectName(), QStringLiteral("OvLineEdit"));
    const QString prefixed =
        extractStyleRules(parentSheet, QStringLiteral("OvLineEdit#"), QStringLiteral("#"));
    // Building on m_styleSheet rather than on the current sheet keeps repeated style changes from
    // piling up rules. The parent's rules come last and win over equally specific ones.
    if (!named.isEmpty() || !prefixed.isEmpty())
        setStyleSheet(m_styleSheet + named + prefixed);
}
