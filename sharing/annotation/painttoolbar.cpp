/*
 * Supplies the drawing toolbars' painted body, the colour pop-up and the confirmation dialog. The
 * pop-up turns a click into a colour number. The dialog's kind, fixed at construction, picks both
 * its texts and the signal its confirm button sends; the right to close the whiteboard can change
 * later, and such a change or a new language rewrites the texts through one function. The dialog
 * carries nothing out itself: its owner acts on the signals.
 */
#include "painttoolbar.h"

#include <imagebutton.h>
#include <ovcloudconfigpresenter.h>
#include <ovsysteminfo.h>
#include <ovthemeconfig.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QColor kToolbarColour(36, 41, 54);
} // namespace

void paintDrawingToolbar(QWidget *toolbar, bool composited)
{
    QPainter painter(toolbar);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kToolbarColour);
    if (composited) {
        painter.setPen(Qt::transparent);
        // One pixel less on the right and bottom, 203 x 41 for a 204 x 42 widget, keeps the
        // rounded edge inside the widget.
        painter.drawRoundedRect(toolbar->rect().adjusted(0, 0, -1, -1), 5, 5);
    } else {
        // The outline takes the fill's colour, so the square body shows no border of another
        // shade.
        painter.setPen(kToolbarColour);
        painter.drawRect(toolbar->rect());
    }
}

// --- Colour picker ---

paint_toolbar_color::paint_toolbar_color(QWidget *parent)
    : BaseWidget(parent, false, false)
{
    setObjectName(QStringLiteral("paint_toolbar_color"));
    setFixedSize(204, 42);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(0);
    // The row order is the order on screen, while the number is what the signal carries: yellow
    // stands first but sends 4. QT_TR_NOOP only marks the names for translation; tr below looks
    // them up.
    const struct
    {
        const char *name;
        int number;
        const char *accessible;
    } buttons[] = {{"bt_yellow", 4, QT_TR_NOOP("黄色")},
                   {"bt_black", 1, QT_TR_NOOP("黑色")},
                   {"bt_blue", 2, QT_TR_NOOP("蓝色")},
                   {"bt_red", 3, QT_TR_NOOP("红色")}};
    for (const auto &entry : buttons) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(entry.name));
        button->setAccessibleName(tr(entry.accessible));
        button->setFocusPolicy(Qt::NoFocus);
        if (entry.number != 4)
            button->setMinimumSize(50, 40);
        row->addWidget(button);
        // Copied for the lambda, because the table is a local that is gone by the time of a click.
        const int number = entry.number;
        connect(button, &QPushButton::clicked, this, [this, number] { emit sendColorNum(number); });
    }
    setStyleSheet(readTextFile(QStringLiteral(":/stylesheet/style_whiteboard_tool_2.qss")));
}

void paint_toolbar_color::paintEvent(QPaintEvent *event)
{
    // The body's painter lives only inside this call and has ended before the base class paints; a
    // widget can't have two active painters at once.
    paintDrawingToolbar(this, OvHDPIScaling::isCompositionEnabled());
    BaseWidget::paintEvent(event);
}

// --- Confirmation ---

paint_toolbar_notice::paint_toolbar_notice(int kind, QWidget *parent)
    : BaseFramelessDialog(parent)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("paint_toolbar_notice"));
    resize(413, 189);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    auto *title = new QWidget(this);
    title->setObjectName(QStringLiteral("widget"));
    title->setFixedHeight(40);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(20, 0, 8, 0);
    m_caption = new QLabel(title);
    m_caption->setObjectName(QStringLiteral("label"));
    auto *close = new ImageButton(title);
    close->setObjectName(QStringLiteral("bt_close"));
    close->setMinimumSize(24, 24);
    close->setIconSize(QSize(12, 12));
    close->setFocusPolicy(Qt::NoFocus);
    close->setAccessibleName(tr("关闭"));
    titleRow->addWidget(m_caption, 1);
    titleRow->addWidget(close);
    column->addWidget(title);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("label_2"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setContentsMargins(24, 0, 24, 0);
    column->addWidget(m_message, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 20, 0);
    buttons->setSpacing(12);
    buttons->addStretch(1);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("pushButton_2"));
    m_cancel->setFixedSize(80, 30);
    m_confirm = new QPushButton(this);
    m_confirm->setObjectName(QStringLiteral("pushButton"));
    m_confirm->setFixedHeight(30);
    m_confirm->setMinimumWidth(80);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_confirm);
    column->addLayout(buttons);
    setWindowTitle(OvCloudConfigPresenter::instance()->value(QStringLiteral("appNameCn")));
    // The configured name wins; the built-in one is used only when the configuration gives none.
    if (windowTitle().isEmpty())
        setWindowTitle(tr("青禾云会"));
    setTitleBar(title);
    addExcludeItem(close);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_whiteboard_clear.qss"));
    // Must come after the labels and buttons are made, since it writes to all four without
    // checking them.
    retranslate();
    // The slot names follow the pattern of QMetaObject::connectSlotsByName. Calling that on this
    // dialog too would run each slot twice per click.
    connect(m_confirm, &QPushButton::clicked, this, &paint_toolbar_notice::on_pushButton_clicked);
    connect(m_cancel, &QPushButton::clicked, this, &paint_toolbar_notice::on_pushButton_2_clicked);
    // Closing from the title bar sends only sigClosed, whereas cancel also answers false when
    // annotation is to be cleared.
    connect(close, &QPushButton::clicked, this, [this] {
        emit sigClosed();
        this->close();
    });
}

void paint_toolbar_notice::retranslate()
{
    switch (m_kind) {
    case CloseWhiteboard:
        m_caption->setText(tr("关闭白板"));
        m_message->setText(m_closeAllowed ? tr("关闭白板将会使通话中的所有人退出白板功能")
                                          : tr("您没有权限关闭白板"));
        break;
    case ClearWhiteboard:
        m_caption->setText(tr("清除白板"));
        m_message->setText(tr("    确定清除白板中的所有内容？"));
        break;
    // Takes ClearAnnotation and also any number outside the enum, since the constructor accepts a
    // plain int.
    default:
        m_caption->setText(tr("清除提示"));
        m_message->setText(tr("您将清除所有人的标注内容，请确认是否继续？"));
        break;
    }
    m_cancel->setText(tr("取消"));
    m_confirm->setText(tr("确定"));
}

void paint_toolbar_notice::setCloseAllowed(bool allowed)
{
    m_closeAllowed = allowed;
    // Without the right there is nothing to choose, so only the confirm button stays, to dismiss
    // the notice. The button is hidden for every kind, but the message changes only for
    // CloseWhiteboard.
    m_cancel->setVisible(allowed);
    retranslate();
}

void paint_toolbar_notice::on_pushButton_clicked()
{
    if (m_kind == CloseWhiteboard) {
        // Without the right, confirming just closes the notice and nobody is told to close the
        // whiteboard.
        if (m_closeAllowed)
            emit closeWhiteboard();
    } else if (m_kind == ClearWhiteboard) {
        emit clearDraw();
    } else {
        emit clearAnnotation(true);
    }
    close();
}

void paint_toolbar_notice::on_pushButton_2_clicked()
{
    // The annotation question is answered either way, true from confirm and false from here; the
    // whiteboard kinds report a refusal only through sigClosed.
    if (m_kind == ClearAnnotation)
        emit clearAnnotation(false);
    emit sigClosed();
    close();
}

void paint_toolbar_notice::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so an open dialog changes its
    // language at once.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BaseFramelessDialog::changeEvent(event);
}
