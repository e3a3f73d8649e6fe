#include "baseframelesswidget.h"

#include "basetitlebar.h"

#include <logging.h>

#include <QAbstractButton>

BaseFramelessWidget::BaseFramelessWidget(QWidget *parent)
    : OvFramelessWidget(parent)
{}

void BaseFramelessWidget::setTitleBar(QWidget *titleBar, bool excludeButtons)
{
    OvFramelessWidget::setTitleBar(titleBar);
    if (auto *bar = qobject_cast<BaseTitleBar *>(titleBar)) {
        addExcludeItems(bar->actionButtons());
        connect(bar, &BaseTitleBar::minimizeAction, this, &BaseFramelessWidget::showMinimized);
        connect(bar, &BaseTitleBar::maximizeAction, this, &BaseFramelessWidget::onMaximized);
        connect(bar, &BaseTitleBar::closeAction, this, &BaseFramelessWidget::onCloseAction);
    } else if (titleBar && excludeButtons) {
        const QList<QAbstractButton *> buttons = titleBar->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons)
            addExcludeItem(button);
    }
}

void BaseFramelessWidget::onMaximized(bool maximized)
{
    if (maximized)
        showNormal();
    else
        showMaximized();
}

void BaseFramelessWidget::onCloseAction()
{
    close();
}

bool BaseFramelessWidget::onDormancyStateChanged(bool dormant)
{
    const QByteArray name = objectName().toUtf8();
    if (dormant) {
        logMessage("UI", 2, "%s listen the System is going to dormancy, w: %d, h: %d ", name.constData(),
                   width(), height());
        return OvFramelessWidget::onDormancyStateChanged(dormant);
    }
    const QRect normal = normalGeometry();
    const QSize dormancy = dormancySize();
    logMessage("UI", 2,
               "%s listen the System is awake dormancy, normal(w: %d, h: %d), dormancy (w:%d, h:%d) ",
               name.constData(), normal.width(), normal.height(), dormancy.width(), dormancy.height());
    const bool handled = OvFramelessWidget::onDormancyStateChanged(dormant);
    logMessage("UI", 2, "%s listen the System is awake dormancy, cur(w: %d, h: %d)", name.constData(),
               width(), height());
    return handled;
}
