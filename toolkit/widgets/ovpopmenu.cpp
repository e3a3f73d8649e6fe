/*
 * Builds a two-level menu from item records and turns clicks in it into signals. setMenuItems
 * drops the old pair of menus, creates, connects and styles a new pair, then adds a row for each
 * item of a known type, every row being an ordinary widget wrapped in a QWidgetAction. That order
 * matters, because wrapInAction measures a menu that must already have its width and style sheet.
 * Entering the second-level button shows the second menu beside it, and hiding that menu hides the
 * first as well. After closeMenu, popup does nothing until setMenuItems has run again.
 */
#include "ovpopmenu.h"

#include "ovpushbutton.h"
#include "svgcheckbox.h"
#include "widgetsresources.h"

#include <ovsysteminfo.h>

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QMenu>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>
#include <QWidgetAction>

namespace {
// A menu drawn without its shadow is framed by the thin line of the frameless windows' border look.
QString popMenuStyleSheet(int radius, bool framed)
{
    const QString frame =
        framed ? QStringLiteral("border:1px solid #C5C5C5;margin:0px;") : QStringLiteral("margin:2px;");
    // The first arg replaces every %1 with the radius, the second fills %2. Radius 3 without a
    // frame gives border-radius:3px and margin:2px; radius 0 with a frame gives square corners and
    // the 1px border. The qproperty- entries set Qt properties of the check box by name, and
    // image:none removes the style's own indicator so that it is not drawn beside those icons.
    return QStringLiteral("QMenu{background:rgba(255, 255, 255, 1);border-radius:%1px;padding-top:4px;"
                          "padding-bottom:4px;%2}"
                          "QMenu::item{height:28px;}"
                          "QPushButton{border:none;background:white;font-size:12px;}"
                          "QPushButton:hover{background:rgba(20, 30, 49, 0.08);border-radius:%1px;"
                          "border:1px solid white;}"
                          "QPushButton:pressed{background:rgba(20, 30, 49, 0.12);border-radius:%1px;"
                          "border:1px solid white;}"
                          "QCheckBox{qproperty-icon:url(:/res/unSelected.svg);"
                          "qproperty-hoverIcon:url(:/res/unSelected_hover.svg);"
                          "qproperty-checkedIcon:url(:/res/selected.svg);font-size:14px;color:#E6141E31;"
                          "font-weight:400;}"
                          "QCheckBox::indicator:checked,QCheckBox::indicator:unchecked{image:none;}")
        .arg(radius)
        .arg(frame);
}
} // namespace

void HoverButton::enterEvent(QEvent *event)
{
    QPushButton::enterEvent(event);
    emit enterMenuButton();
}

OvPopMenu::OvPopMenu(QWidget *parent, const QVector<OvPopMenuItem> &menuItems, const QVector<int> &widths,
                     int height)
    : QWidget(parent)
    , items(menuItems)
    , menuWidths(widths)
    , itemHeight(height)
{
    initWidgetsResources();
    setObjectName(QStringLiteral("OvPopMenu"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Form"));
    // Comes last because it reads menuWidths and itemHeight. It is handed the member itself, so it
    // assigns items to itself, which QVector allows.
    setMenuItems(items);
}

OvPopMenu::~OvPopMenu()
{
    releaseMenus();
}

// deleteLater waits for the event loop, so this can run inside a slot called by one of the menus
// or by a button in it.
void OvPopMenu::releaseMenus()
{
    // The menus have no parent; a new pair must not leave the old one behind.
    if (mainMenu)
        mainMenu->deleteLater();
    if (subMenu)
        subMenu->deleteLater();
    mainMenu = nullptr;
    subMenu = nullptr;
}

void OvPopMenu::setMenuItems(const QVector<OvPopMenuItem> &menuItems)
{
    items = menuItems;
    releaseMenus();
    mainMenu = new QMenu;
    connect(mainMenu, &QMenu::aboutToHide, this, [this] { emit sigVisibleChanged(false); });
    connect(mainMenu, &QMenu::aboutToHide, this, &OvPopMenu::menuAboutToHide);
    subMenu = new QMenu;
    QMenu *first = mainMenu;
    // The pointer is captured by value, so this pair stays linked even when mainMenu is null or
    // already names a newer menu. As the connection's context, first also ends the link when it is
    // destroyed.
    connect(subMenu, &QMenu::aboutToHide, first, [first] {
        for (QAction *action : first->actions())
            action->setChecked(false);
        first->hide();
    });
    styleMenu(mainMenu);
    // The width has to be fixed before rows are added: wrapInAction limits a row only if the
    // menu's minimum and maximum widths are equal.
    if (!menuWidths.isEmpty())
        mainMenu->setFixedWidth(menuWidths.at(0));
    styleMenu(subMenu);
    if (menuWidths.size() > 1)
        subMenu->setFixedWidth(menuWidths.at(1));
    for (const OvPopMenuItem &item : qAsConst(items)) {
        // Level 2 goes to the second menu and any other level to the first. The level is ignored
        // for type 2, which always lands in the first menu, and an item of an unknown type adds
        // nothing.
        QMenu *menu = item.level == 2 ? subMenu : mainMenu;
        if (item.type == 0)
            addCheckBoxAction(menu, item);
        else if (item.type == 1)
            addButtonAction(menu, item);
        else if (item.type == 2)
            addSubMenuAction(item);
    }
}

void OvPopMenu::styleMenu(QMenu *menu)
{
    menu->setCursor(Qt::PointingHandCursor);
    menu->installEventFilter(this);
    // Changing window flags hides a visible widget, so this is done before the menu is first
    // shown. The system's shadow is off in both cases: either the effect below draws one or a
    // border takes its place.
    menu->setWindowFlags(menu->windowFlags() | Qt::Popup | Qt::FramelessWindowHint |
                         Qt::NoDropShadowWindowHint);
    int radius = 0;
    // The menu is a window of its own: its translucent shadow needs a compositing manager, without one
    // it would show black.
    const bool shadowed = OvHDPIScaling::isCompositionEnabled();
    if (shadowed) {
        menu->setAttribute(Qt::WA_TranslucentBackground);
        auto *shadow = new QGraphicsDropShadowEffect(menu);
        shadow->setOffset(0, 0);
        shadow->setColor(QColor(QStringLiteral("#4D000000")));
        shadow->setBlurRadius(15);
        menu->setGraphicsEffect(shadow);
        // Round corners go with translucency: an opaque window would still fill the area outside
        // the curve.
        radius = 3;
    }
    menu->setStyleSheet(popMenuStyleSheet(radius, !shadowed));
}

QWidgetAction *OvPopMenu::wrapInAction(QMenu *menu, QWidget *content, int left, int right)
{
    auto *container = new QWidget;
    container->setAttribute(Qt::WA_TranslucentBackground);
    // A menu of fixed width lays a wider row out past its right edge, over the frame.
    if (menu->minimumWidth() == menu->maximumWidth()) {
        // Polishing applies the style sheet first, so that the metrics below take it into account.
        // For a width of 150, metrics adding up to 1 and no contents margins, a row may be 148 px
        // wide.
        menu->ensurePolished();
        QStyleOption option;
        option.initFrom(menu);
        const int frame = menu->style()->pixelMetric(QStyle::PM_MenuPanelWidth, &option, menu) +
                          menu->style()->pixelMetric(QStyle::PM_MenuHMargin, &option, menu);
        const QMargins margins = menu->contentsMargins();
        container->setMaximumWidth(menu->width() - 2 * frame - margins.left() - margins.right());
    }
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(left, 0, right, 0);
    layout->setSpacing(0);
    // The layout makes the container the parent of the content, the action takes over the
    // container, and the menu owns the action, so deleting the menu frees the whole row.
    layout->addWidget(content);
    auto *action = new QWidgetAction(menu);
    action->setDefaultWidget(container);
    menu->addAction(action);
    return action;
}

void OvPopMenu::addCheckBoxAction(QMenu *menu, const OvPopMenuItem &item)
{
    auto *box = new SvgCheckBox(this);
    box->setText(item.text);
    box->setFixedHeight(itemHeight);
    // Set before the connection is made, so the starting state sends no checkBoxState.
    box->setChecked(item.checked);
    const QString text = item.text;
    connect(box, &QCheckBox::stateChanged, this,
            [this, text](int state) { emit checkBoxState(text, state != 0); });
    wrapInAction(menu, box, 10, 10);
}

void OvPopMenu::addButtonAction(QMenu *menu, const OvPopMenuItem &item)
{
    auto *button = new OvPushButton;
    button->setFixedHeight(itemHeight);
    button->setAttribute(Qt::WA_TranslucentBackground);
    const bool withIcon = !item.icon.isEmpty();
    // A missing width counts as 0. A menu 150 wide gives 9 with or without an icon; one 120 wide
    // gives 14 with an icon and 12 without.
    const int left = menuWidths.value(item.level - 1, 0) > 120 ? 9 : withIcon ? 14 : 12;
    button->setContentsMargins(left, 0, 0, 0);
    if (withIcon) {
        button->setIcon(item.icon);
        button->setIconSize(QSize(20, 20));
        button->setLayoutDirection(Qt::LeftToRight);
    }
    button->setText(item.text);
    // Copied for the lambda, which outlives the item reference.
    const QString text = item.text;
    const int tag = item.tag;
    // Each click sends both signals, the text first. If a slot of the first calls closeMenu, the
    // button still lives until the event loop runs, so the second goes out too. The menu is not
    // hidden here.
    connect(button, &QPushButton::clicked, this, [this, text, tag] {
        emit buttonState(text);
        emit buttonClick(tag);
    });
    wrapInAction(menu, button, 4, 4);
}

void OvPopMenu::addSubMenuAction(const OvPopMenuItem &item)
{
    if (!subMenuButton) {
        subMenuButton = new HoverButton(this);
        subMenuButton->setAttribute(Qt::WA_Hover);
        connect(subMenuButton, &HoverButton::enterMenuButton, this, [this] {
            // Places the second menu 4 px right of the button and 4 px above its top: a button at
            // (100, 200) that is 120 wide puts it at (224, 196). subMenu is read when the pointer
            // enters, not when the connection is made.
            const QPoint corner = subMenuButton->mapToGlobal(QPoint(0, 0));
            subMenu->move(corner.x() + subMenuButton->width() + 4, corner.y() - 4);
            subMenu->show();
        });
    }
    subMenuButton->setText(item.text);
    subMenuButton->setFixedHeight(itemHeight);
    subMenuButton->setAttribute(Qt::WA_TranslucentBackground);
    subMenuButton->setIcon(QIcon(QStringLiteral(":/res/newhome/newHome_rightArrow.svg")));
    // Right-to-left layout puts the arrow icon after the text instead of before it.
    subMenuButton->setLayoutDirection(Qt::RightToLeft);
    subMenuButton->installEventFilter(this);
    wrapInAction(mainMenu, subMenuButton, 4, 4);
}

void OvPopMenu::popup(const QPoint &globalPos)
{
    if (mainMenu)
        mainMenu->popup(globalPos);
}

// Keeps both menus, so popup can show the same rows again with their check boxes as the user left
// them.
void OvPopMenu::hideMenu()
{
    if (mainMenu)
        mainMenu->hide();
    if (subMenu)
        subMenu->hide();
}

void OvPopMenu::closeMenu()
{
    // Closing comes before releasing, so a visible menu still announces aboutToHide while it
    // exists.
    if (mainMenu)
        mainMenu->close();
    if (subMenu)
        subMenu->close();
    releaseMenus();
}
