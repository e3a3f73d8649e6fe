/*
 * Draws a busy overlay over a panel: a layer that follows the panel's size, with a box holding a
 * turning picture and a message. OvProgressHUD watches its parent's resize events to keep its own
 * size in step, and showLoading and hideLoading pair its visibility with the spinner's timer. On
 * each timeout OvLoadingWidget advances its angle and asks for a repaint, and the paint event
 * applies that angle.
 */
#include "ovprogresshud.h"

#include "namedwidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char spinnerPicture[] = ":res/Common/loading_white.png";
} // namespace

OvLoadingWidget::OvLoadingWidget(QWidget *parent)
    : QWidget(parent)
    , image(QLatin1String(spinnerPicture))
    , timer(new QTimer(this))
{
    timer->setInterval(stepMs);
    connect(timer, &QTimer::timeout, this, &OvLoadingWidget::rotateStep);
}

void OvLoadingWidget::start()
{
    // Starting a running timer only restarts its interval. The angle is kept over a stop, so the
    // next start goes on from there.
    timer->start();
    spinning = true;
}

void OvLoadingWidget::stop()
{
    timer->stop();
    spinning = false;
}

void OvLoadingWidget::rotateStep()
{
    // The reset comes before the step, so the angles run 10, 20, ... 360 and then 10 again: 36
    // steps of 25 ms make a turn in 900 ms. The equality test relies on stepDegrees dividing 360;
    // with a step of 7 the angle would pass 360 and never be reset.
    if (m_angle == 360)
        m_angle = 0;
    m_angle += stepDegrees;
    update();
}

void OvLoadingWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Rotation works about the origin, so the origin is moved to the widget's centre (18, 18 for
    // the 36 px spinner), turned and moved back. A stopped spinner skips this and is drawn
    // upright.
    if (spinning) {
        painter.translate(width() / 2, height() / 2);
        painter.rotate(m_angle);
        painter.translate(-(width() / 2), -(height() / 2));
    }
    // The picture is scaled to fill the widget, whatever its own size.
    painter.drawImage(rect(), image);
    QWidget::paintEvent(event);
}

OvProgressHUD::OvProgressHUD(QWidget *parent)
    : BaseWidget(parent, false, false)
{
    // The parent is used without a check, so it must not be null.
    parent->installEventFilter(this);
    setObjectName(QStringLiteral("OvProgressHUD"));
    setWindowTitle(QStringLiteral("Form"));
    resize(400, 300);
    setMinimumSize(400, 300);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    container_wgt = namedWidget<QWidget>(this, "container_wgt");
    container_wgt->setAttribute(Qt::WA_StyledBackground);
    grid->addWidget(container_wgt, 0, 0);
    auto *centre = new QGridLayout(container_wgt);
    centre->setObjectName(QStringLiteral("gridLayout_2"));
    auto *hud_wgt = namedWidget<QWidget>(container_wgt, "hud_wgt");
    hud_wgt->setAttribute(Qt::WA_StyledBackground);
    hud_wgt->setFixedSize(140, 108);
    centre->addWidget(hud_wgt, 0, 0, Qt::AlignCenter);
    auto *column = new QVBoxLayout(hud_wgt);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(16);
    column->setContentsMargins(0, 20, 0, 16);
    auto *icon_wgt = namedWidget<QWidget>(hud_wgt, "icon_wgt");
    icon_wgt->setAttribute(Qt::WA_StyledBackground);
    auto *iconRow = new QHBoxLayout(icon_wgt);
    iconRow->setObjectName(QStringLiteral("horizontalLayout"));
    iconRow->setSpacing(0);
    iconRow->setContentsMargins(0, 0, 0, 0);
    loading_wgt = namedWidget<OvLoadingWidget>(icon_wgt, "loading_wgt");
    loading_wgt->setFixedSize(36, 36);
    new QGridLayout(loading_wgt);
    iconRow->addWidget(loading_wgt);
    column->addWidget(icon_wgt);
    label_msg = namedWidget<QLabel>(hud_wgt, "label_msg");
    label_msg->setAlignment(Qt::AlignCenter);
    label_msg->setText(tr("加载中..."));
    column->addWidget(label_msg);

    label_msg->setStyleSheet(QStringLiteral(
        "color: rgba(255, 255, 255, 1);font-size: 14px;font-weight: 400;background: transparent;"));
    // The box, icon area and label carry their own sheets because the selector-less sheet that
    // setMaskVisible puts on container_wgt also reaches its descendants; a widget's own sheet wins
    // over an ancestor's.
    hud_wgt->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0.6);border-radius: 3px;"));
    icon_wgt->setStyleSheet(QStringLiteral("background: transparent;"));
    hide();
}

bool OvProgressHUD::eventFilter(QObject *watched, QEvent *event)
{
    // setFixedSize replaces both the minimum and maximum size, so a panel smaller than the
    // constructor's 400 x 300 minimum can still be matched. The event is only observed here and
    // then goes on to the base class.
    if (watched == parent() && event->type() == QEvent::Resize)
        setFixedSize(static_cast<QWidget *>(watched)->size());
    return BaseWidget::eventFilter(watched, event);
}

void OvProgressHUD::setMessage(const QString &text)
{
    label_msg->setText(text);
}

void OvProgressHUD::setMaskVisible(bool visible)
{
    container_wgt->setStyleSheet(visible ? QStringLiteral("background-color: rgba(0, 0, 0, 0.25);")
                                         : QStringLiteral("background: transparent;"));
}

void OvProgressHUD::showLoading()
{
    show();
    // Siblings created after the overlay would otherwise lie above it.
    raise();
    loading_wgt->start();
}

void OvProgressHUD::hideLoading()
{
    hide();
    loading_wgt->stop();
}
