/*
 * Builds the floating annotation bar from one table of seven columns and turns clicks into
 * sigAnnotationAction and sigAnnotationColor. A tool click passes a one-at-a-time gate, then the
 * old tool is dimmed, the new one lit, and the change announced. The clear button goes through a
 * question window, during which the mouse tool is announced in place of the current one. Hovering
 * over the colour button opens the picker, and a repeating one-second timer counts down to hiding
 * it. The picker and the question are created without a parent, so the bar must delete them
 * itself.
 */
#include "annotation_toolbar.h"

#include "painttoolbar.h"

#include <imagebutton.h>
#include <ovframelessdefs.h>
#include <ovsysteminfo.h>
#include <ovthemeconfig.h>
#include <uidelay.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kClickBlockMs = 1000;
// Counted in ticks of the constructor's one-second timer, not in milliseconds.
constexpr int kPickerSeconds = 3;

// The first four values must equal Mouse to Eraser of AnnotationAction, because tool numbers index
// the columns directly. The match does not hold throughout: ColorColumn is 5, which as an action
// is Close.
enum Column { MouseColumn, PencilColumn, MarkPenColumn, EraserColumn, CleanColumn, ColorColumn, SaveColumn };

// Rows stand in the order of Column. The texts are only marked for translation here; retranslate()
// looks them up, so the context given must stay the class name.
const struct
{
    const char *caption;
    const char *text;
    const char *button;
    // Null for the colour column, whose image follows the chosen colour through kColourImages.
    const char *image;
} kColumns[] = {
    {"lb_mouse", QT_TRANSLATE_NOOP("Annotation_ToolBar", "鼠标"), "bt_mouse", "mouse"},
    {"lb_pencil", QT_TRANSLATE_NOOP("Annotation_ToolBar", "铅笔"), "bt_pencil", "pencil"},
    {"lb_markPen", QT_TRANSLATE_NOOP("Annotation_ToolBar", "荧光笔"), "bt_markPen", "highlighter"},
    {"lb_eraser", QT_TRANSLATE_NOOP("Annotation_ToolBar", "擦除"), "bt_eraser", "eraser"},
    {"lb_clean", QT_TRANSLATE_NOOP("Annotation_ToolBar", "清除"), "bt_clean", "clear"},
    {"lb_color", QT_TRANSLATE_NOOP("Annotation_ToolBar", "颜色"), "bt_color", nullptr},
    {"lb_save", QT_TRANSLATE_NOOP("Annotation_ToolBar", "保存"), "bt_save", "save"},
};

// Indexed by AnnotationColor, so the order must follow that enum: Red 0, Black 1, Blue 2, Yellow
// 3.
const char *const kColourImages[] = {"red", "black", "blue", "yellow"};

// Hover and pressed use the lit image whatever the selection; only the resting state depends on
// it. For "pencil" unselected that is pencil.png at rest and pencil_selected.png under the mouse.
QString buttonLook(const QString &image, bool selected)
{
    const QString normal = QStringLiteral(":/res/AnnotationBoard/%1.png").arg(image);
    const QString lit = QStringLiteral(":/res/AnnotationBoard/%1_selected.png").arg(image);
    return QStringLiteral("QToolButton{border: 0px; image: url(%1);}QToolButton:hover{border: 0px; image: "
                          "url(%2);}QToolButton:pressed{border: 0px; image: url(%2);}")
        .arg(selected ? lit : normal, lit);
}

QString captionLook(bool selected)
{
    if (!selected)
        return QStringLiteral("QLabel{color:white; font-size: 13px;}");
    // The theme colour is written into the sheet as text, so a caption keeps it until it is styled
    // again.
    return QStringLiteral("QLabel{color:%1; font-size: 13px;}")
        .arg(OvThemeConfig::instance()->colorName(QStringLiteral("B9")));
}
} // namespace

Annotation_ToolBar::Annotation_ToolBar(QWidget *parent)
    : BaseFramelessWidget(parent)
{
    setObjectName(QStringLiteral("Annotation_ToolBar"));
    setWindowTitle(tr("Form"));
    setMinimumSize(432, 78);
    resize(432, 78);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 8, 4);
    row->setSpacing(0);
    QToolButton *buttons[7] = {};
    for (int i = 0; i < 7; ++i) {
        auto *column = new QVBoxLayout;
        column->setSpacing(0);
        auto *button = new QToolButton(this);
        // The object name is the key by which retranslate() and button() find this button again.
        button->setObjectName(QLatin1String(kColumns[i].button));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        button->setFocusPolicy(Qt::NoFocus);
        auto *caption = new QLabel(this);
        caption->setObjectName(QLatin1String(kColumns[i].caption));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        column->addWidget(caption, 1);
        column->addWidget(button, 2);
        row->addLayout(column, 1);
        buttons[i] = button;
        m_captions[i] = caption;
        addExcludeItem(button);
    }
    auto *close = new ImageButton(this);
    close->setObjectName(QStringLiteral("bt_close"));
    close->setFixedSize(24, 24);
    close->setIconSize(QSize(12, 12));
    close->setUseSvg(true);
    close->setIcon(QStringLiteral(":/res/AnnotationBoard/close.svg"));
    close->setFocusPolicy(Qt::NoFocus);
    row->addWidget(close, 0, Qt::AlignTop);
    addExcludeItem(close);
    for (int tool = Mouse; tool <= Eraser; ++tool)
        m_tools[tool] = buttons[tool];
    m_clean = buttons[CleanColumn];
    m_color = buttons[ColorColumn];
    m_save = buttons[SaveColumn];
    m_clean->setStyleSheet(buttonLook(QStringLiteral("clear"), false));
    m_save->setStyleSheet(buttonLook(QStringLiteral("save"), false));
    // Lights the initial pencil without a signal: a listener connected later has to ask
    // currentAction() for the starting tool.
    for (int tool = Mouse; tool <= Eraser; ++tool)
        applyToolLook(AnnotationAction(tool), tool == m_currentAction);
    applyColorLook();
    m_captions[CleanColumn]->setStyleSheet(captionLook(false));
    m_captions[ColorColumn]->setStyleSheet(captionLook(false));
    m_captions[SaveColumn]->setStyleSheet(captionLook(false));
    retranslate();

    setWindowFlags(windowFlags() | Qt::Tool | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    setFramelessAttribute(OvFL::Resizable, false);
    setFramelessAttribute(OvFL::Effect, false);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *tick = new QTimer(this);
    connect(tick, &QTimer::timeout, this, &Annotation_ToolBar::onTimerEvent);
    tick->start(1000);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_annotation_toolbar.qss"));
    BaseFramelessWidget::setTitleBar(this, false);
    // Makes Qt send hover events to the button; eventFilter() opens the picker on them.
    m_color->setAttribute(Qt::WA_Hover);
    m_color->installEventFilter(this);

    for (int tool = Mouse; tool <= Eraser; ++tool)
        connect(m_tools[tool], &QToolButton::clicked, this,
                [this, tool] { onToolClicked(AnnotationAction(tool)); });
    connect(m_clean, &QToolButton::clicked, this, &Annotation_ToolBar::openClearNotice);
    // Save is passed on without the click gate and leaves the current tool as it is.
    connect(m_save, &QToolButton::clicked, this, [this] { emit sigAnnotationAction(Save); });
    connect(close, &QPushButton::clicked, this, [this] {
        hideColorPicker();
        emit sigAnnotationAction(Close);
    });
}

Annotation_ToolBar::~Annotation_ToolBar()
{
    delete m_colorPicker;
    if (m_clearNotice) {
        // If closing makes the notice emit sigClosed, releaseClearNotice() has already cleared the
        // pointer and the delete below gets null, which does nothing.
        m_clearNotice->close();
        delete m_clearNotice;
    }
}

// Gives null for an unknown name, and for "bt_close" too, since that one is not a QToolButton.
QToolButton *Annotation_ToolBar::button(const char *name) const
{
    return findChild<QToolButton *>(QLatin1String(name));
}

void Annotation_ToolBar::retranslate()
{
    for (int i = 0; i < 7; ++i) {
        const QString text = tr(kColumns[i].text);
        m_captions[i]->setText(text);
        QToolButton *button = findChild<QToolButton *>(QLatin1String(kColumns[i].button));
        button->setToolTip(text);
        button->setAccessibleName(text);
    }
    auto *close = findChild<ImageButton *>(QStringLiteral("bt_close"));
    close->setToolTip(tr("关闭"));
    close->setAccessibleName(tr("关闭"));
}

// Takes Mouse to Eraser only: m_tools has just those four entries.
void Annotation_ToolBar::applyToolLook(AnnotationAction tool, bool selected)
{
    m_tools[tool]->setStyleSheet(buttonLook(QLatin1String(kColumns[tool].image), selected));
    m_captions[tool]->setStyleSheet(captionLook(selected));
}

void Annotation_ToolBar::applyColorLook()
{
    m_color->setStyleSheet(buttonLook(QLatin1String(kColourImages[m_colorIndex]), false));
}

void Annotation_ToolBar::onToolClicked(AnnotationAction tool)
{
    if (!m_clickEnabled)
        return;
    // The gate closes even when the tool clicked is already the current one, so such a click also
    // holds back the next.
    m_clickEnabled = false;
    QTimer::singleShot(uiDelayMs(kClickBlockMs), this, [this] { m_clickEnabled = true; });
    if (tool == m_currentAction)
        return;
    selectTool(tool);
}

void Annotation_ToolBar::selectTool(AnnotationAction tool)
{
    // The old tool is dimmed before m_currentAction changes, and the signal comes last, so a slot
    // that reads currentAction() sees the new tool.
    m_previousAction = m_currentAction;
    applyToolLook(m_currentAction, false);
    m_currentAction = tool;
    applyToolLook(m_currentAction, true);
    emit sigAnnotationAction(tool);
}

// Announces pencil and red even if both were already set, which brings every listener back in
// step. It does not pass the click gate.
void Annotation_ToolBar::reset()
{
    m_previousAction = m_currentAction;
    applyToolLook(m_currentAction, false);
    m_currentAction = Pencil;
    applyToolLook(m_currentAction, true);
    emit sigAnnotationAction(Pencil);
    m_colorIndex = Red;
    applyColorLook();
    emit sigAnnotationColor(Red);
}

// While the question is open the overlays let the mouse through; the answer gives the tool back.
void Annotation_ToolBar::openClearNotice()
{
    if (m_clearNotice)
        return;
    // m_currentAction stays untouched, so the bar keeps its tool lit and the answer knows what to
    // restore. With the highlighter on, a yes gives the sequence Mouse, MarkPen, Clean.
    emit sigAnnotationAction(Mouse);
    m_clearNotice = new paint_toolbar_notice(paint_toolbar_notice::ClearAnnotation, nullptr);
    m_clearNotice->setWindowFlags(m_clearNotice->windowFlags() | Qt::WindowStaysOnTopHint |
                                  Qt::BypassWindowManagerHint | Qt::FramelessWindowHint);
    connect(m_clearNotice, &paint_toolbar_notice::clearAnnotation, this, [this](bool flag) {
        emit sigAnnotationAction(m_currentAction);
        if (flag)
            emit sigAnnotationAction(Clean);
        releaseClearNotice();
    });
    connect(m_clearNotice, &paint_toolbar_notice::sigClosed, this, [this] {
        emit sigAnnotationAction(m_currentAction);
        releaseClearNotice();
    });
    m_clearNotice->show();
}

void Annotation_ToolBar::releaseClearNotice()
{
    if (!m_clearNotice)
        return;
    // This runs inside the notice's own signal, so deletion has to wait for the event loop.
    // Clearing the pointer at once lets a new question open and makes a second call harmless.
    m_clearNotice->deleteLater();
    m_clearNotice = nullptr;
}

void Annotation_ToolBar::showColorPicker()
{
    // Each hover move comes through here, so the countdown starts afresh as long as the mouse
    // moves on the button.
    m_pickerCountdown = kPickerSeconds;
    const QPoint corner = m_color->mapToGlobal(QPoint(0, 0));
    if (!m_colorPicker) {
        m_colorPicker = new paint_toolbar_color(nullptr);
        if (OvHDPIScaling::isWidgetCompositionEnabled())
            m_colorPicker->setAttribute(Qt::WA_TranslucentBackground);
        m_colorPicker->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint |
                                      Qt::WindowStaysOnTopHint);
        connect(m_colorPicker, &paint_toolbar_color::sendColorNum, this,
                &Annotation_ToolBar::onRecvColorFlag);
    }
    // One button width left of the button and 5 pixels below it: a 50 by 40 button at (500, 300)
    // puts the picker at (450, 345).
    m_colorPicker->move(corner.x() - m_color->width(), corner.y() + m_color->height() + 5);
    m_colorPicker->show();
    m_colorPicker->raise();
}

void Annotation_ToolBar::hideColorPicker()
{
    if (m_colorPicker)
        m_colorPicker->hide();
}

// Counts 3, 2, 1, 0 and hides on reaching 0. The timer is not in step with the mouse, so the
// picker goes between two and three seconds after the last hover move.
void Annotation_ToolBar::onTimerEvent()
{
    if (m_pickerCountdown <= 0)
        return;
    if (--m_pickerCountdown == 0)
        hideColorPicker();
}

void Annotation_ToolBar::onRecvColorFlag(int num)
{
    // The picker's numbers are not AnnotationColor values: 3 means Red, which is 0 in the enum. An
    // unknown number keeps the colour, which is still announced again.
    switch (num) {
    case 1:
        m_colorIndex = Black;
        break;
    case 2:
        m_colorIndex = Blue;
        break;
    case 3:
        m_colorIndex = Red;
        break;
    case 4:
        m_colorIndex = Yellow;
        break;
    default:
        break;
    }
    applyColorLook();
    emit sigAnnotationColor(m_colorIndex);
}

bool Annotation_ToolBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_color) {
        if (event->type() == QEvent::HoverMove) {
            // The picker opens on movement over the button, with no click needed.
            showColorPicker();
        } else if (event->type() == QEvent::Hide && m_clearNotice) {
            // The toolbar went away under the question: it goes too, unanswered.
            disconnect(m_clearNotice, nullptr, this, nullptr);
            // With the connections cut first, closing cannot announce a tool from a bar that is no
            // longer visible.
            m_clearNotice->close();
            releaseClearNotice();
        }
    }
    return BaseFramelessWidget::eventFilter(watched, event);
}

void Annotation_ToolBar::moveEvent(QMoveEvent *event)
{
    // The picker is placed in screen coordinates when shown and would stay behind when the bar
    // moves.
    hideColorPicker();
    BaseFramelessWidget::moveEvent(event);
}

void Annotation_ToolBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BaseFramelessWidget::changeEvent(event);
}

void Annotation_ToolBar::paintEvent(QPaintEvent *event)
{
    // The frameless window's own painting first: it lays the window's plain background.
    BaseFramelessWidget::paintEvent(event);
    paintDrawingToolbar(this, OvHDPIScaling::isWidgetCompositionEnabled());
}
