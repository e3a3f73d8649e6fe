/*
 * Shows a modal warning against fraud during screen sharing, whose button can be used only after a
 * countdown. The constructor builds the layout, sets the texts and starts a one-second timer; each
 * onTick lowers m_countdown and rewrites the button, and at zero enables it and disposes of the
 * timer. A click then emits confirm and leaves closing the dialog to the receiver.
 */
#include "shareconfidentialitytipswidget.h"

#include <ovthemeconfig.h>

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char kStyleSheet[] = ":/stylesheet/style_ShareConfidentialityTipsWidget.qss";
}

ShareConfidentialityTipsWidget::ShareConfidentialityTipsWidget(QWidget *parent, QWidget *reference)
    : BaseFramelessDialog(parent)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("ShareConfidentialityTipsWidget"));
    resize(560, 244);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    // The margin leaves room for the shadow around the container: 520 + 2 * 20 = 560 wide and 204
    // + 2 * 20 = 244 high, the size set above.
    outer->setContentsMargins(20, 20, 20, 20);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("containerWidget"));
    container->setFixedWidth(520);
    auto *containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget(container);
    content->setObjectName(QStringLiteral("contentWidget"));
    content->setFixedHeight(204);
    auto *column = new QVBoxLayout(content);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(40, 24, 40, 20);
    m_titleLabel = new QLabel(content);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFixedHeight(24);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(m_titleLabel);
    column->addStretch(1);
    m_contentLabel = new QLabel(content);
    m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_contentLabel->setTextFormat(Qt::RichText);
    column->addWidget(m_contentLabel);
    column->addStretch(1);
    auto *confirmRow = new QWidget(content);
    confirmRow->setObjectName(QStringLiteral("confirmWidget"));
    confirmRow->setFixedHeight(36);
    auto *row = new QHBoxLayout(confirmRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    m_confirmBtn = new QPushButton(confirmRow);
    m_confirmBtn->setObjectName(QStringLiteral("confirmBtn"));
    m_confirmBtn->setMinimumSize(128, 36);
    row->addWidget(m_confirmBtn);
    row->addStretch(1);
    column->addWidget(confirmRow);
    containerLayout->addWidget(content);
    outer->addWidget(container);
    // Needs confirmBtn to exist under its name, since that is how the click reaches
    // on_confirmBtn_clicked.
    QMetaObject::connectSlotsByName(this);

    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(kStyleSheet))));
    m_confirmBtn->setEnabled(false);
    setCenterOnShow(false);
    // Centred across the reference and 30 pixels below its top: left 100, width 1000 and top 50
    // give centre 599, so x is 599 - 280 = 319 and y is 80. geometry() is relative to the parent
    // for a child widget, so a top-level window fits here. With null no position is set.
    if (reference) {
        const QRect area = reference->geometry();
        move(int(area.center().x() - width() * 0.5), area.top() + 30);
    }
    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(container);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, int(255 * 0.24)));
    shadow->setBlurRadius(8);
    container->setGraphicsEffect(shadow);

    m_titleLabel->setText(tr("安全提醒"));
    m_contentLabel->setText(
        QStringLiteral("<font color = #cc393946 >%1</font>")
            .arg(tr("青禾云会提醒您，请不要在“共享屏幕”的情况下，进行涉及财务转账的操作。")) +
        QStringLiteral("<font color = #ff6666 >%1</font>")
            .arg(tr("警惕不法分子仿冒公检法、校园借贷和客服等使用“共享屏幕”功能进行诈骗。")));
    // Puts the starting count on the button at once instead of after the first second.
    updateButtonText();
    connect(m_timer, &QTimer::timeout, this, &ShareConfidentialityTipsWidget::onTick);
    m_timer->start(1000);
}

void ShareConfidentialityTipsWidget::on_confirmBtn_clicked()
{
    if (m_countdown == 0)
        emit confirm();
}

void ShareConfidentialityTipsWidget::onTick()
{
    --m_countdown;
    // Testing for <= 0 also covers a count that starts at 0, which the decrement takes to -1.
    if (m_countdown <= 0) {
        m_countdown = 0;
        m_confirmBtn->setEnabled(true);
        m_timer->stop();
        // deleteLater, because this slot runs inside the timer's own timeout signal. The pointer
        // is cleared so that nothing uses the timer afterwards.
        m_timer->deleteLater();
        m_timer = nullptr;
    }
    updateButtonText();
}

void ShareConfidentialityTipsWidget::updateButtonText()
{
    // A count of 3 reads "知道了(3s)", and 0 drops the suffix.
    m_confirmBtn->setText(m_countdown >= 1 ? tr("知道了(%1s)").arg(m_countdown) : tr("知道了"));
}
