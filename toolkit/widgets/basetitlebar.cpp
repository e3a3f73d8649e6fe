/*
 * Lays out a title and three window buttons and turns their clicks into signals. An event filter
 * on the parent supplies the other direction: state changes update the stored flags, the change
 * signals and the look of the maximise button, while a style change of the parent has its matching
 * rules appended to the bar's own sheet. The filter moves along when the bar gets a new parent.
 * Looks that depend on a property need a repolish, which applyRestoreState and setComposite do.
 */
#include "basetitlebar.h"

#include "ovpushbutton.h"
#include "ovthemeconfig.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>

namespace {
constexpr int titleSpacerWidth = 30;
}

BaseTitleBar::BaseTitleBar(QWidget *parent)
    : QWidget(parent)
    , lb_title(new QLabel(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BaseTitleBar"));
    resize(404, 41);
    setWindowTitle(QStringLiteral("Form"));
    lb_title->setObjectName(QStringLiteral("lb_title"));
    lb_title->setAlignment(Qt::AlignCenter);
    lb_title->setText(QStringLiteral("xxxxxx"));

    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("widget"));
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonLayout->setSpacing(2);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    bt_minimize = addButton(buttons, "bt_minimize", tr("最小化"));
    bt_maximize = addButton(buttons, "bt_maximize", tr("最大化"));
    bt_close = addButton(buttons, "bt_close", tr("关闭"));
    for (OvPushButton *button : {bt_minimize, bt_maximize, bt_close})
        buttonLayout->addWidget(button, 0, Qt::AlignVCenter);

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacerItem(
        new QSpacerItem(titleSpacerWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(lb_title);
    layout->addWidget(buttons, 0, Qt::AlignRight);
    // Equal stretch for spacer, title and buttons balances the buttons on the right with empty
    // room on the left, which keeps the title near the middle.
    for (int i = 0; i < 3; ++i)
        layout->setStretch(i, 1);

    initForm();
    watch(parent);
}

OvPushButton *BaseTitleBar::addButton(QWidget *parent, const char *objectName, const QString &toolTip)
{
    auto *button = new OvPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    button->setMinimumSize(46, 32);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(46, 32));
    button->setText(QString());
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
}

// Can be called again: UniqueConnection keeps one click from raising its signal twice. Each call
// also empties the title and puts the maximise button back to its non-restore look.
void BaseTitleBar::initForm()
{
    lb_title->clear();
    // A plain QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    styleSheetText = QString::fromUtf8(loadStyleSheet(QStringLiteral(":/stylesheet/style_base_title.qss")));
    setStyleSheet(styleSheetText);
    connect(bt_close, &QPushButton::clicked, this, &BaseTitleBar::triggerCloseAction, Qt::UniqueConnection);
    connect(bt_minimize, &QPushButton::clicked, this, &BaseTitleBar::triggerMinAction, Qt::UniqueConnection);
    connect(bt_maximize, &QPushButton::clicked, this, &BaseTitleBar::triggerMaxAction, Qt::UniqueConnection);
    applyRestoreState(false);
}

void BaseTitleBar::setTitle(const QString &title)
{
    lb_title->setText(title);
}

void BaseTitleBar::triggerCloseAction()
{
    emit closeAction();
}

void BaseTitleBar::triggerMinAction()
{
    emit minimizeAction();
}

void BaseTitleBar::triggerMaxAction()
{
    emit maximizeAction(window()->isMaximized());
}

void BaseTitleBar::updateMaximizeButton(bool maximized)
{
    // Applied from the event loop; with this as context the call is dropped if the bar is
    // destroyed first.
    QTimer::singleShot(0, this, [this, maximized] { applyRestoreState(maximized); });
}

void BaseTitleBar::applyRestoreState(bool maximized)
{
    // A sheet selector on a property is evaluated when the widget is polished, so setting the
    // property alone would leave the old look.
    bt_maximize->setProperty("restore", maximized);
    bt_maximize->style()->unpolish(bt_maximize);
    bt_maximize->style()->polish(bt_maximize);
}

void BaseTitleBar::setActionVisible(Action action, bool visible)
{
    QWidget *control = nullptr;
    switch (action) {
    case Minimized:
        control = bt_minimize;
        break;
    case Maximized:
        control = bt_maximize;
        break;
    case Close:
        control = bt_close;
        break;
    case Title:
        control = lb_title;
        break;
    }
    if (control)
        control->setVisible(visible);
}

void BaseTitleBar::setComposite(bool composite)
{
    bt_close->setProperty("composite", composite);
    bt_close->style()->unpolish(bt_close);
    bt_close->style()->polish(bt_close);
}

QSet<QWidget *> BaseTitleBar::actionButtons() const
{
    return {bt_minimize, bt_maximize, bt_close};
}

int BaseTitleBar::titleAreaWidth() const
{
    // A label 200 wide gives 170; below 30 the result is negative.
    return lb_title->width() - titleSpacerWidth;
}

// Moves the filter from the old parent to the new one, so a former parent can't drive the bar any
// more. A null parent just ends the watching.
void BaseTitleBar::watch(QObject *parent)
{
    if (watchedParent)
        watchedParent->removeEventFilter(this);
    watchedParent = parent;
    if (watchedParent)
        watchedParent->installEventFilter(this);
}

bool BaseTitleBar::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        watch(parentWidget());
    return QWidget::event(event);
}

bool BaseTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == watchedParent) {
        if (event->type() == QEvent::WindowStateChange) {
            const bool nowMaximized = window()->isMaximized();
            // Signals go out on a real change only: minimising a normal window leaves maximized at
            // false and emits just minimizedChanged(true).
            if (nowMaximized != maximized) {
                maximized = nowMaximized;
                emit maximizedChanged(nowMaximized);
            }
            QTimer::singleShot(0, this, [this, nowMaximized] { applyRestoreState(nowMaximized); });
            const bool nowMinimized = window()->isMinimized();
            if (nowMinimized != minimized) {
                minimized = nowMinimized;
                emit minimizedChanged(nowMinimized);
            }
        } else if (event->type() == QEvent::StyleChange) {
            // The bar's own setStyleSheet sends its style change to the bar, not to the parent, so
            // this doesn't trigger itself again.
            inheritParentStyle();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BaseTitleBar::inheritParentStyle()
{
    if (objectName().isEmpty() || !parent())
        return;
    const QString parentSheet = parent()->property("styleSheet").toString();
    if (parentSheet.isEmpty())
        return;
    // Rules under the bar's object name address the bar itself; "BaseTitleBar#child" rules its children.
    const QString rules =
        extractStyleRules(parentSheet, objectName(), QLatin1Char('#') + objectName()) +
        extractStyleRules(parentSheet, QStringLiteral("BaseTitleBar#"), QStringLiteral("#"));
    // Built from the sheet loaded in initForm each time, so repeated style changes replace the
    // parent's rules instead of piling them up.
    if (!rules.isEmpty())
        setStyleSheet(styleSheetText + rules);
}

void BaseTitleBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QFont font = lb_title->font();
    font.setHintingPreference(QFont::PreferDefaultHinting);
    lb_title->setFont(font);
}
