/*
 * Draws a quarter arc turning on a pale ring; onTimeout moves the angle on and asks for the
 * repaint that shows it.
 */
#include "upgradingdialog.h"

#include <QPainter>

UpgradingDialog::UpgradingDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("UpgradingDialog"));
    setFixedSize(120, 120);
}

void UpgradingDialog::onTimeout()
{
    // Twenty steps make a full turn, and the remainder keeps the angle from 0 to 342.
    m_angle = (m_angle + 18) % 360;
    update();
}

void UpgradingDialog::paintEvent(QPaintEvent *event)
{
    BaseFramelessDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const QRectF ring = QRectF(rect()).adjusted(30, 30, -30, -30);
    painter.setPen(QPen(QColor(235, 235, 235), 6));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(QStringLiteral("#2B6EF2")), 6, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise.
    painter.drawArc(ring, -m_angle * 16, 90 * 16);
}
