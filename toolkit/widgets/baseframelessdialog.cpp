#include "baseframelessdialog.h"

#include <QKeyEvent>

BaseFramelessDialog::BaseFramelessDialog(QWidget *parent)
    : OvFramelessDialog(parent)
{}

void BaseFramelessDialog::setDimParent(bool dim)
{
    m_dimParent = dim;
    setFramelessAttribute(OvFL::Moveable, !dim);
}

void BaseFramelessDialog::setCenterOnShow(bool center)
{
    m_centerOnShow = center;
}

void BaseFramelessDialog::moveToCenter(QWidget *relativeTo)
{
    OvFramelessDialog::moveToCenter(relativeTo);
}

void BaseFramelessDialog::setVisible(bool visible)
{
    OvFramelessDialog::setVisible(visible);
    if (!visible)
        removeMask();
}

void BaseFramelessDialog::showEvent(QShowEvent *event)
{
    OvFramelessDialog::showEvent(event);
    if (m_centerOnShow)
        moveToCenter(nullptr);
    QWidget *parent = parentWidget();
    if (!m_dimParent || !parent)
        return;
    removeMask();
    m_mask = new QWidget(parent);
    m_mask->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0.3); border-radius:4px"));
    m_mask->setAttribute(Qt::WA_StyledBackground);
    m_mask->setGeometry(parent->contentsRect());
    m_mask->show();
    m_mask->stackUnder(this);
    parent->installEventFilter(this);
}

bool BaseFramelessDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && m_mask && m_mask->parentWidget())
        m_mask->setGeometry(m_mask->parentWidget()->contentsRect());
    return OvFramelessDialog::eventFilter(watched, event);
}

void BaseFramelessDialog::closeEvent(QCloseEvent *)
{
    removeMask();
}

void BaseFramelessDialog::hideEvent(QHideEvent *)
{
    removeMask();
}

void BaseFramelessDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    OvFramelessDialog::keyPressEvent(event);
}

void BaseFramelessDialog::removeMask()
{
    if (!m_mask)
        return;
    if (QWidget *parent = m_mask->parentWidget())
        parent->removeEventFilter(this);
    m_mask->close();
    m_mask->deleteLater();
    m_mask = nullptr;
}
