/*
 * Keeps one image button inside a QLineEdit and reserves text margin for it, so that typed text
 * doesn't run under it. Text changes and focus changes both lead to updateCloseButton, which
 * decides visibility from the focus flag and the text and then has the right margin recomputed. A
 * click ends in actionClick, which either empties the field or raises actionClicked, depending on
 * clearEnabled. With clearing off the automatic visibility stops and setClearButtonVisible
 * decides.
 */
#include "baselineedit.h"

#include "imagebutton.h"
#include "widgetsresources.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QMouseEvent>
#include <QResizeEvent>

BaseLineEdit::BaseLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    initWidgetsResources();
    clearButton = new ImageButton(this);
    clearButton->setIcon(QStringLiteral(":/res/Common/line_edit_clear.png"), true);
    clearButton->setHoverIcon(QStringLiteral(":/res/Common/line_edit_clear_hover.png"), true);
    clearButton->setIconSize(QSize(16, 16));
    clearButton->setFixedSize(16, 16);
    clearButton->setCursor(Qt::ArrowCursor);
    clearButton->hide();
    connect(clearButton, &QPushButton::clicked, this, &BaseLineEdit::actionClick);
    connect(this, &QLineEdit::textChanged, this, &BaseLineEdit::updateCloseButton);
    buttonLayout = new QHBoxLayout;
    buttonLayout->addStretch();
    buttonLayout->addWidget(clearButton);
    buttonLayout->setAlignment(Qt::AlignRight);
    buttonLayout->setContentsMargins(0, 0, 16, 0);
    setLayout(buttonLayout);
    // 16 + 16 = 32 pixels stay free on the right until the first resize recomputes the margin.
    setTextMargins(0, 0, buttonWidth + 16, 0);
    clearButton->installEventFilter(this);
    installEventFilter(this);
    // Qualified, because this class hides the name with a setter of its own; this call keeps Qt's
    // built-in clear button off.
    QLineEdit::setClearButtonEnabled(false);
}

// With text and focus the margin is button width plus rightMargin, 16 + 16 = 32 by default;
// otherwise emptyRight applies, which is 0 from updateCloseButton and rightMargin from
// resizeEvent.
void BaseLineEdit::updateTextMargins(int emptyRight)
{
    const bool withButton = !text().isEmpty() && focusHeld;
    setTextMargins(0, 0, withButton ? clearButton->width() + rightMargin : emptyRight, 0);
}

void BaseLineEdit::updateCloseButton(const QString &text)
{
    if (!clearEnabled)
        return;
    const bool show = focusHeld && !text.isEmpty();
    if (show == clearButton->isVisible())
        return;
    clearButton->setVisible(show);
    updateTextMargins(0);
}

void BaseLineEdit::actionClick()
{
    setFocus(Qt::OtherFocusReason);
    // Emptying the text raises textChanged, and that hides the button through updateCloseButton.
    if (clearEnabled)
        setText(QString());
    else
        emit actionClicked();
}

void BaseLineEdit::refreshClearButton()
{
    updateCloseButton(text());
}

void BaseLineEdit::setClearButtonEnabled(bool enabled)
{
    clearEnabled = enabled;
}

void BaseLineEdit::setClearButtonVisible(bool visible)
{
    clearButton->setVisible(visible);
}

void BaseLineEdit::setClearButtonIcon(const QString &path)
{
    clearButton->setIcon(path, true);
}

void BaseLineEdit::setClearButtonHoverIcon(const QString &path)
{
    clearButton->setHoverIcon(path, true);
}

void BaseLineEdit::useSvgClearIcons()
{
    clearButton->setIcon(QStringLiteral(":/res/baseUi/ic_input_clear.svg"), true);
    clearButton->setHoverIcon(QStringLiteral(":/res/baseUi/ic_input_clear_hover.svg"), true);
}

void BaseLineEdit::setClearButtonSize(const QSize &size)
{
    clearButton->setIconSize(size);
    clearButton->setFixedSize(size);
}

void BaseLineEdit::setButtonSize(const QSize &size)
{
    // Compared with the current size, so that returning to an earlier size takes effect.
    if (size == QSize(buttonWidth, buttonHeight))
        return;
    buttonWidth = size.width();
    buttonHeight = size.height();
    clearButton->setIconSize(size);
    clearButton->setFixedSize(size);
    setTextMargins(0, 0, size.width(), 0);
}

void BaseLineEdit::setClearButtonMargin(int margin)
{
    rightMargin = margin;
    // resizeEvent doesn't read the sizes, so an invalid pair will do; sendEvent runs it at once
    // and both margins take the new value.
    QResizeEvent event(QSize(-1, -1), QSize(-1, -1));
    QCoreApplication::sendEvent(this, &event);
}

void BaseLineEdit::setNumberInput(int maxLength)
{
    setMaxLength(maxLength);
    setValidator(new QIntValidator(this));
}

void BaseLineEdit::setReadOnlyStyled(bool readOnly)
{
    setReadOnly(readOnly);
    if (readOnly)
        setStyleSheet(QStringLiteral("selection-color: black;selection-background-color: transparent;"));
}

// Runs before the button sees the press, so the field has asked for the focus by then; the event
// is passed on and the click still happens.
bool BaseLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == clearButton &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        setFocus(Qt::OtherFocusReason);
    return QLineEdit::eventFilter(watched, event);
}

void BaseLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLineEdit::mousePressEvent(event);
}

void BaseLineEdit::focusInEvent(QFocusEvent *event)
{
    // Set before updateCloseButton, which reads it; listeners of focusIn then find the button up
    // to date.
    focusHeld = true;
    QLineEdit::focusInEvent(event);
    updateCloseButton(text());
    emit focusIn();
}

void BaseLineEdit::focusOutEvent(QFocusEvent *event)
{
    focusHeld = false;
    QLineEdit::focusOutEvent(event);
    if (clearEnabled)
        updateCloseButton(text());
    emit focusOut();
}

void BaseLineEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateTextMargins(rightMargin);
    buttonLayout->setContentsMargins(0, 0, rightMargin, 0);
}
