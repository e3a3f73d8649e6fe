/*
 * Lays out a caption row, a line edit and an error line in one column and works out the control's
 * height by hand from the rows that count as shown. The setters for the error and the caption's
 * visibility store their state and go through relayoutWhenVisible, which does nothing while the
 * control is hidden; showEvent then catches up with one updateLayout. That method alone writes the
 * wrapped message into the error label, and it refreshes m_cachedSize, which parents read as the
 * minimum size. Text signals of the inner edit are passed on, and a text change also sets the
 * modified flag.
 */
#include "ovlogintitleinput.h"

#include "loginpagesresources.h"

#include <ovlineedit.h>
#include <utils.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// Used for the spacer's first size and again in updateLayout, where the same number enters the
// total height, so spacer and sum stay in step.
constexpr int kTitleGap = 8;
} // namespace

OvLoginTitleInput::OvLoginTitleInput(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout)
    , m_titleWidget(new QWidget(this))
    , m_titleLabel(new QLabel(m_titleWidget))
    , m_flagLabel(new QLabel(QStringLiteral("*"), m_titleWidget))
    , m_errorLabel(new QLabel(this))
    , m_edit(new OvLineEdit(this))
    , m_titleSpacer(new QSpacerItem(0, kTitleGap, QSizePolicy::Preferred, QSizePolicy::Fixed))
    , m_errorSpacer(new QSpacerItem(0, 4, QSizePolicy::Preferred, QSizePolicy::Fixed))
{
    setObjectName(QStringLiteral("OvLoginTitleInput"));
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(0, 0, 0, 0);
    m_titleWidget->setObjectName(QStringLiteral("titleWidget"));
    m_titleWidget->setMinimumHeight(20);
    auto *titleLayout = new QHBoxLayout(m_titleWidget);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(4);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_flagLabel->setObjectName(QStringLiteral("flagLabel"));
    m_flagLabel->hide();
    titleLayout->addWidget(m_titleLabel);
    titleLayout->addWidget(m_flagLabel);
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    m_errorLabel->setMinimumHeight(20);
    m_errorLabel->hide();
    m_edit->setObjectName(QStringLiteral("editWidget"));
    m_edit->setMinimumHeight(40);
    m_edit->setEmbedded(false);

    m_layout->setObjectName(QStringLiteral("boxLayout"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_titleWidget, 0, Qt::AlignLeft);
    m_layout->addItem(m_titleSpacer);
    m_layout->addWidget(m_edit);
    m_layout->addItem(m_errorSpacer);
    m_layout->addWidget(m_errorLabel);
    setLayout(m_layout);
    setStyleSheet(loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_title_input.qss")));

    // The flag is set before the signal goes out, so a slot that asks isModified already gets
    // true. It stays true until setModified(false).
    connect(m_edit, &OvLineEdit::sigTextChanged, this, [this](const QString &text) {
        m_modified = true;
        emit sigTextChanged(text);
    });
    connect(m_edit, &OvLineEdit::sigTextEdited, this, &OvLoginTitleInput::sigEditTextChanged);
    // The clear button is reported as an edit to an empty text, so listeners of sigEditTextChanged
    // need no separate case for it.
    connect(m_edit, &OvLineEdit::sigClearBtnClicked, this, [this] { emit sigEditTextChanged(QString()); });
    connect(m_edit, &OvLineEdit::sigEditStateChanged, this, &OvLoginTitleInput::sigEditStateChanged);
    // The qualified call asks the layout just installed for its minimum. The class's own override
    // would only return m_cachedSize, which is still unset here.
    m_cachedSize = QWidget::minimumSizeHint();
}

void OvLoginTitleInput::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void OvLoginTitleInput::setFlagVisible(bool visible)
{
    m_flagLabel->setVisible(visible);
}

void OvLoginTitleInput::setPlaceholderText(const QString &text)
{
    m_edit->setPlaceholderText(text);
}

void OvLoginTitleInput::setText(const QString &text)
{
    m_edit->setText(text);
}

QString OvLoginTitleInput::text() const
{
    return m_edit->text();
}

// Password type also sets its own placeholder, so a caller that wants another one must call
// setPlaceholderText afterwards. Other values than the two types change nothing.
void OvLoginTitleInput::setType(int type)
{
    if (type == Type_Normal) {
        m_edit->setInputType(0);
    } else if (type == Type_Password) {
        m_edit->setInputType(1);
        m_edit->setPlaceholderText(tr("密码由8~16位数字、大小写字母组成"));
    }
}

void OvLoginTitleInput::setPasswordHintType(int type)
{
    m_edit->setPasswordHintType(type != 0);
}

QString OvLoginTitleInput::errorText() const
{
    return m_errorLabel->text();
}

void OvLoginTitleInput::setErrorText(const QString &text)
{
    // Compared with the raw message, because the label holds wrapped markup that would not equal
    // it. Repeating the same message costs no new layout.
    if (text == m_errorText)
        return;
    m_errorText = text;
    m_errorLabel->setVisible(m_errorReserved || !text.isEmpty());
    relayoutWhenVisible();
}

void OvLoginTitleInput::setErrorVisible(bool visible)
{
    // The shortcut holds only while the control is shown: in a hidden parent the label's isVisible
    // is false whatever was asked of it, so the comparison would say nothing.
    if (isVisible() && m_errorLabel->isVisible() == visible)
        return;
    m_errorLabel->setVisible(visible);
    relayoutWhenVisible();
}

void OvLoginTitleInput::setErrorReserved(bool reserved)
{
    m_errorReserved = reserved;
    if (reserved && !(isVisible() && m_errorLabel->isVisible()))
        m_errorLabel->show();
    relayoutWhenVisible();
}

void OvLoginTitleInput::setTitleVisible(bool visible)
{
    if (isVisible() && m_titleWidget->isVisible() == visible)
        return;
    m_titleWidget->setVisible(visible);
    relayoutWhenVisible();
}

void OvLoginTitleInput::relayoutWhenVisible()
{
    if (isVisible())
        updateLayout();
}

// Sums the height from its parts and resizes to it. With a caption row 20 high and no error line
// the total is 40 + 20 + 8 = 68; a one-line error adds 4 + 20 and gives 92, a two-line error gives
// 112.
void OvLoginTitleInput::updateLayout()
{
    const QMargins margins = m_layout->contentsMargins();
    int lines = 1;
    if (!m_errorText.isEmpty()) {
        const int width = contentsRect().width() - margins.left() - margins.right();
        QString wrapped = m_errorText;
        // The line count multiplies the label's minimum height, so qMax keeps room for at least
        // one line.
        lines = qMax(
            1, wrapTextToWidth(wrapped, m_errorLabel->fontMetrics(), width, true, QStringLiteral("<br>")));
        m_errorLabel->setTextFormat(Qt::RichText);
        m_errorLabel->setText(QStringLiteral("<div align=\"left\">%1</div>").arg(wrapped));
    } else {
        m_errorLabel->setText(QString());
    }
    const int errorHeight = m_errorLabel->minimumHeight() * lines;
    // The edit's own height, not what the layout stretched it to.
    int total = m_edit->minimumHeight() + margins.top() + margins.bottom();
    // isVisibleTo: the rows count as shown while the control itself is still being set up.
    if (m_titleWidget->isVisibleTo(this)) {
        m_titleSpacer->changeSize(0, kTitleGap, QSizePolicy::Preferred, QSizePolicy::Fixed);
        total += qMax(m_titleWidget->height(), m_titleWidget->minimumSizeHint().height()) + kTitleGap;
    } else {
        m_titleSpacer->changeSize(0, 0, QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    if (m_errorLabel->isVisibleTo(this)) {
        total += errorHeight;
        // In compact mode the gap above a reserved but empty error line shrinks to 0; otherwise
        // the spacer keeps its initial 4.
        if (m_compactErrorSpacing)
            m_errorSpacer->changeSize(0, m_errorText.isEmpty() ? 0 : m_errorSpacing, QSizePolicy::Preferred,
                                      QSizePolicy::Fixed);
        total += m_errorSpacer->sizeHint().height();
        m_errorLabel->setFixedHeight(errorHeight);
    }
    // Changing a spacer's size does not reach the layout by itself; without the invalidation the
    // old gaps would stay.
    m_layout->invalidate();
    // Stored before updateGeometry, which makes the parent layout ask for minimumSizeHint again
    // and must find the new height there.
    m_cachedSize = QSize(width(), total);
    resize(m_cachedSize);
    updateGeometry();
}

void OvLoginTitleInput::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateLayout();
}
