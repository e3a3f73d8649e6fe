/*
 * Builds the bar with a centred sentence and a tool button at its right, and fits the bar's width
 * to the sentence. The constructor lays out both with a sentence that has no name yet;
 * setSharerName then composes the text, measures it, shortens the name if it must, and fixes the
 * widths of the bar and the label together. A click on the button is passed on as a signal, so the
 * menu itself is opened elsewhere.
 */
#include "contenttoolwidget.h"

#include <applanguage.h>
#include <ovpushbutton.h>
#include <windowutils.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kToolBarPadding = 92;
constexpr int kToolBarMinWidth = 256;
constexpr int kToolBarMaxWidth = 356;
constexpr int kToolButtonWidth = 44;

// Measures with a font made here instead of the label's own, so the label has to be drawn in this
// family and size for the width to fit. Of the 92 pixels added, 44 go to the button's holder and
// 48 stay as space around the text.
int sentenceWidth(const QString &sentence)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    return QFontMetrics(font).horizontalAdvance(sentence) + kToolBarPadding;
}

} // namespace

ContentToolWidget::ContentToolWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ContentToolWidget"));
    setWindowTitle(tr("Form"));
    resize(400, 26);
    // A QWidget subclass paints its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(tr("您正在观看的共享"), this);
    m_title->setObjectName(QStringLiteral("title_label"));
    // The sharer's name comes from another participant: never markup.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title, 0, Qt::AlignHCenter);
    m_buttonHolder = new QWidget(this);
    m_buttonHolder->setObjectName(QStringLiteral("widget"));
    m_buttonHolder->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_buttonHolder->setMinimumSize(kToolButtonWidth, 26);
    auto *buttonLayout = new QHBoxLayout(m_buttonHolder);
    buttonLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonLayout->setSpacing(0);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_button = new OvPushButton(m_buttonHolder);
    m_button->setObjectName(QStringLiteral("pushButton"));
    m_button->setFixedSize(26, 26);
    m_button->setIconSize(QSize(24, 24));
    m_button->setIcon(QStringLiteral(":/res/meeting/ic_content_tool.svg"));
    m_button->setAccessibleName(tr("共享缩放"));
    buttonLayout->addWidget(m_button, 0, Qt::AlignCenter);
    layout->addWidget(m_buttonHolder, 0, Qt::AlignRight);
    setStyleSheet(readStyleSheetFile(QStringLiteral(":/stylesheet/style_content_tool.qss")));
    connect(m_button, &QPushButton::clicked, this, &ContentToolWidget::sigtoolButtonClicked);
}

QString ContentToolWidget::sentence() const
{
    return m_title->text();
}

int ContentToolWidget::setSharerName(const QString &name)
{
    const QString prefix = currentAppLanguage() == QLatin1String("en_US") ? QString() : tr("您正在观看");
    const QString suffix = tr("的共享");
    QString sentence = prefix + name + suffix;
    int width = sentenceWidth(sentence);
    if (width < kToolBarMinWidth) {
        width = kToolBarMinWidth;
    } else if (width > kToolBarMaxWidth) {
        const int fullWidth = width;
        // Cuts the name from its end one UTF-16 unit at a time, so the first sentence that fits
        // keeps the longest possible part. With 92 pixels of padding, the text itself may take up
        // to 264. An empty name skips the loop.
        for (int n = name.size(); n >= 1; --n) {
            sentence = prefix + name.left(n) + tr("...") + suffix;
            width = sentenceWidth(sentence);
            if (width <= kToolBarMaxWidth)
                break;
        }
        // Even one character does not fit: the bar keeps the full sentence's width.
        if (width > kToolBarMaxWidth)
            width = fullWidth;
    }
    setFixedWidth(width);
    // The label gets what the button's holder leaves: 212 pixels in a bar of 256.
    m_title->setFixedWidth(width - kToolButtonWidth);
    m_title->setText(sentence);
    m_title->setAlignment(Qt::AlignCenter);
    return width;
}
