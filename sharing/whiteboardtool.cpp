/*
 * Builds a row of six labelled buttons and turns clicks into tool and colour numbers sent by
 * signal. The three tool buttons exclude one another: a select method updates the selected flags,
 * emits its number and rebuilds the window's style sheet so that the chosen one looks pressed.
 * Clearing first goes through a modal notice, and only that notice's own signal sends the clear
 * number. Hovering over the colour button opens a separate panel, which a one-second timer hides
 * again once its countdown runs out. The notice and the panel are made on first use and reused
 * afterwards.
 */
#include "whiteboardtool.h"

#include "painttoolbar.h"

#include <ovframelessdefs.h>
#include <ovsysteminfo.h>
#include <ovthemeconfig.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kPencil = 2;
constexpr int kHighlighter = 15;
constexpr int kEraser = 25;

// Makes the rules for one button, picked by object name so that the window's single sheet can
// style them all. ("bt_clear", "clear", false) gives three rules: clear.png at rest,
// clear_selected.png for hover and the same for pressed.
QString imageRules(const char *button, const char *image, bool selected)
{
    // %1 is the button's name, %2 an optional state such as ":hover" and %3 the image. All three
    // go into one arg() call, so no inserted text is searched for placeholders again.
    const QString base =
        QStringLiteral("QToolButton#%1%2{border: 0px; image: url(:/res/AnnotationBoard/%3.png);}");
    // A selected button needs no hover or pressed rule, as it already shows the picture those
    // states would switch to.
    if (selected)
        return base.arg(QLatin1String(button), QString(), QLatin1String(image) + QStringLiteral("_selected"));
    return base.arg(QLatin1String(button), QString(), QLatin1String(image)) +
           base.arg(QLatin1String(button), QStringLiteral(":hover"),
                    QLatin1String(image) + QStringLiteral("_selected")) +
           base.arg(QLatin1String(button), QStringLiteral(":pressed"),
                    QLatin1String(image) + QStringLiteral("_selected"));
}

QString labelRule(const char *label, bool white)
{
    return QStringLiteral("QLabel#%1{color: %2; font: 13px \"Microsoft YaHei\";}")
        .arg(QLatin1String(label), white ? QStringLiteral("white") : QStringLiteral("grey"));
}

// Unlike imageRules this sheet names no button, because it is set on the colour button itself. One
// arg() call fills all three %1 places.
QString colourButtonStyle(const char *colour)
{
    const QString image = QStringLiteral(":/res/AnnotationBoard/%1").arg(QLatin1String(colour));
    return QStringLiteral("QToolButton{border: 0px; image: url(%1.png);}"
                          "QToolButton:hover{border: 0px; image: url(%1_selected.png);}"
                          "QToolButton:pressed{border: 0px; image: url(%1_selected.png);}")
        .arg(image);
}
} // namespace

whiteboard_tool::whiteboard_tool(QWidget *parent)
    : BaseFramelessWidget(parent)
    , m_hideTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("whiteboard_tool"));
    setWindowTitle(tr("Form"));
    resize(320, 76);
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(20, 0, 20, 1);
    // Each row describes one column, label above button. The last field points at the member that
    // receives the new button, so all the button pointers are null until the loop below has run.
    // The texts are only marked for translation here; tr() looks them up in the loop.
    const struct
    {
        const char *layout;
        const char *label;
        const char *text;
        const char *button;
        QToolButton **member;
    } columns[] = {
        {"verticalLayout", "label_pencil", QT_TR_NOOP("铅笔"), "bt_pencil", &m_pencil},
        {"verticalLayout_2", "label_markpen", QT_TR_NOOP("荧光笔"), "bt_markpen", &m_markpen},
        {"verticalLayout_3", "label_eraser", QT_TR_NOOP("擦除"), "bt_eraser", &m_eraser},
        {"verticalLayout_4", "label_clear", QT_TR_NOOP("清除"), "bt_clear", &m_clear},
        {"verticalLayout_5", "label_color", QT_TR_NOOP("颜色"), "bt_color", &m_color},
        {"verticalLayout_6", "lb_save", QT_TR_NOOP("保存"), "bt_save", &m_save},
    };
    for (const auto &column : columns) {
        auto *layout = new QVBoxLayout;
        layout->setObjectName(QLatin1String(column.layout));
        layout->setSpacing(0);
        auto *label = new QLabel(tr(column.text), this);
        label->setObjectName(QLatin1String(column.label));
        label->setAlignment(Qt::AlignCenter);
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(column.button));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        button->setAccessibleName(tr(column.text));
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(label, 1);
        layout->addWidget(button, 2);
        row->addLayout(layout);
        *column.member = button;
    }
    // The save label is styled on its own, since applyToolStyle writes no rule for it.
    findChild<QLabel *>(QStringLiteral("lb_save"))
        ->setStyleSheet(QStringLiteral("color: white; font: 13px \"Microsoft YaHei\";"));

    // The timer runs for the toolbar's whole life; a tick does nothing while the countdown is
    // zero.
    connect(m_hideTimer, &QTimer::timeout, this, &whiteboard_tool::onTimerEvent);
    m_hideTimer->start(1000);
    setStyleSheet(readTextFile(QStringLiteral(":/stylesheet/style_whiteboard_tool.qss")));
    setFramelessAttribute(OvFL::Resizable, false);
    setFramelessAttribute(OvFL::Effect, false);
    BaseFramelessWidget::setTitleBar(this, false);
    for (QToolButton *button : {m_pencil, m_markpen, m_eraser, m_clear, m_color})
        addExcludeItem(button);
    // Without WA_Hover Qt sends the button no HoverMove events, and eventFilter would never open
    // the panel.
    m_color->setAttribute(Qt::WA_Hover);
    m_color->installEventFilter(this);
    connect(m_pencil, &QToolButton::clicked, this, &whiteboard_tool::selectPencil);
    connect(m_markpen, &QToolButton::clicked, this, &whiteboard_tool::selectHighlighter);
    connect(m_eraser, &QToolButton::clicked, this, &whiteboard_tool::selectEraser);
    connect(m_clear, &QToolButton::clicked, this, &whiteboard_tool::showClearNotice);
    connect(m_save, &QToolButton::clicked, this, &whiteboard_tool::sigSavePicture);
}

// Both popups are created without a parent, so Qt's child cleanup does not reach them. The
// QPointers are null when a popup was never made or is already gone, and deleting null does
// nothing.
whiteboard_tool::~whiteboard_tool()
{
    delete m_colorPanel;
    delete m_clearNotice;
}

QToolButton *whiteboard_tool::button(const char *name) const
{
    return findChild<QToolButton *>(QLatin1String(name));
}

// Replaces the window's whole sheet, including the one loaded in the constructor, so every rule
// still wanted must be in this text. The blue picture for bt_color is only the starting look: once
// onRecvColorNum has set a sheet on the button itself, that one takes precedence, and the chosen
// colour survives a change of tool.
void whiteboard_tool::applyToolStyle(Tool tool)
{
    QString sheet =
        imageRules("bt_pencil", "pencil", tool == Tool::Pencil) +
        imageRules("bt_markpen", "highlighter", tool == Tool::Highlighter) +
        imageRules("bt_eraser", "eraser", tool == Tool::Eraser) + imageRules("bt_clear", "clear", false) +
        QStringLiteral("QToolButton#bt_color{border: 0px; image: url(:/res/AnnotationBoard/blue.png);}"
                       "QToolButton#bt_color:hover{border: 0px; "
                       "image: url(:/res/AnnotationBoard/blue_selected.png);}") +
        imageRules("bt_save", "save", false) + labelRule("label_pencil", tool == Tool::Pencil) +
        labelRule("label_markpen", tool == Tool::Highlighter) +
        labelRule("label_eraser", tool == Tool::Eraser) + labelRule("label_clear", true) +
        labelRule("label_color", true);
    setStyleSheet(sheet);
}

// Does nothing when the pencil is already selected. That is the state at construction, so a first
// call emits no number and leaves the loaded style sheet in place. The other two select methods
// work alike, and each must clear the flags of its two rivals, or returning to one of those would
// be ignored.
void whiteboard_tool::selectPencil()
{
    if (m_pencilSelected)
        return;
    m_pencilSelected = true;
    m_highlighterSelected = m_eraserSelected = false;
    emit sendActionNum(kPencil);
    applyToolStyle(Tool::Pencil);
}

void whiteboard_tool::selectHighlighter()
{
    if (m_highlighterSelected)
        return;
    m_highlighterSelected = true;
    m_pencilSelected = m_eraserSelected = false;
    emit sendActionNum(kHighlighter);
    applyToolStyle(Tool::Highlighter);
}

void whiteboard_tool::selectEraser()
{
    if (m_eraserSelected)
        return;
    m_eraserSelected = true;
    m_pencilSelected = m_highlighterSelected = false;
    emit sendActionNum(kEraser);
    applyToolStyle(Tool::Eraser);
}

void whiteboard_tool::showClearNotice()
{
    // Created and connected once; connecting on every show would send the clear number several
    // times for one confirmation.
    if (!m_clearNotice) {
        m_clearNotice = new paint_toolbar_notice(paint_toolbar_notice::ClearWhiteboard, nullptr);
        m_clearNotice->setWindowModality(Qt::ApplicationModal);
        m_clearNotice->setAttribute(Qt::WA_ShowModal);
        m_clearNotice->setWindowFlags(m_clearNotice->windowFlags() | Qt::FramelessWindowHint |
                                      Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
        connect(m_clearNotice, &paint_toolbar_notice::clearDraw, this, &whiteboard_tool::onRecvClear);
    }
    m_clearNotice->show();
}

void whiteboard_tool::hideColorPanel()
{
    if (m_colorPanel)
        m_colorPanel->hide();
}

void whiteboard_tool::showColorPanel()
{
    // Every mouse move over the button refills the countdown. As ticks are not aligned with moves,
    // the panel goes between two and three seconds after the last one.
    m_colorPanelCountdown = 3;
    const QPoint corner = m_color->mapToGlobal(QPoint(0, 0));
    // One button width to the left and 5 pixels below: a 40 x 50 button at (200, 100) puts the
    // panel at (160, 155). It is worked out on each call because the toolbar can have moved.
    const QPoint place(corner.x() - m_color->width(), corner.y() + m_color->height() + 5);
    if (!m_colorPanel) {
        m_colorPanel = new paint_toolbar_color(nullptr);
        if (OvHDPIScaling::isWidgetCompositionEnabled())
            m_colorPanel->setAttribute(Qt::WA_TranslucentBackground);
        m_colorPanel->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint |
                                     Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
        connect(m_colorPanel, &paint_toolbar_color::sendColorNum, this, &whiteboard_tool::onRecvColorNum);
    }
    m_colorPanel->move(place);
    m_colorPanel->show();
}

// HoverMove ends here, while a Move only hides the panel and still reaches the base class.
bool whiteboard_tool::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_color) {
        if (event->type() == QEvent::HoverMove) {
            showColorPanel();
            return true;
        }
        if (event->type() == QEvent::Move)
            hideColorPanel();
    }
    return BaseFramelessWidget::eventFilter(watched, event);
}

void whiteboard_tool::onTimerEvent()
{
    if (m_colorPanelCountdown <= 0)
        return;
    --m_colorPanelCountdown;
    if (m_colorPanelCountdown == 0)
        hideColorPanel();
}

void whiteboard_tool::onRecvColorNum(int num)
{
    // Colour numbers start at 1 and the array at 0, so 2 picks colours[1], "blue". Numbers outside
    // 1 to 4 are dropped before the signal and the lookup.
    static const char *const colours[] = {"black", "blue", "red", "yellow"};
    if (num < 1 || num > 4)
        return;
    emit sendColorNum(num);
    m_color->setStyleSheet(colourButtonStyle(colours[num - 1]));
}

void whiteboard_tool::onRecvClear()
{
    emit sendActionNum(0);
}

void whiteboard_tool::paintEvent(QPaintEvent *event)
{
    // The frameless window's own painting first: it lays the window's plain background.
    BaseFramelessWidget::paintEvent(event);
    // Has to follow the base class's painting, or the plain background would cover the toolbar.
    paintDrawingToolbar(this, OvHDPIScaling::isWidgetCompositionEnabled());
}
