/*
 * Builds the question box by hand in its constructor and reports the answer through the standard
 * dialog result. The constructor first lays out title, line, message and buttons, then asks once
 * whether compositing is on and keeps the answer in m_shadowed. That one flag picks both the
 * translucent window with a drop shadow made here and, when false, the white frame drawn at paint
 * time. The buttons end the modal loop that execAccepted starts, and their result becomes its
 * bool.
 */
#include "ovrejoinconfdialog.h"

#include "homeresources.h"

#include <ovsysteminfo.h>
#include <ovthemeconfig.h>
#include <ovuicompat.h>
#include <windowutils.h>

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

OvRejoinConfDialog::OvRejoinConfDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("OvRejoinConfDialog"));
    resize(430, 156);
    setMinimumSize(430, 156);
    // The dialog's heights are the content's plus a 5 px margin above and below: 146 + 10 = 156 at
    // least, 193 + 10 = 203 at most. Change both pairs together.
    setMaximumSize(430, 203);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    // Placed by coordinates, as the dialog itself has no layout here; the 5 px left around it is
    // the room the shadow falls into.
    content->setGeometry(5, 5, 420, 146);
    content->setMinimumSize(420, 146);
    content->setMaximumSize(420, 193);
    content->setAttribute(Qt::WA_StyledBackground);
    auto *verticalLayout = new QVBoxLayout(content);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(1, 1, 1, 1);
    auto *titleLabel = new QLabel(tr("提示"), content);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    // 418 is the content's 420 less the layout's 1 px margin on either side.
    titleLabel->setFixedSize(418, 22);
    titleLabel->setAlignment(Qt::AlignCenter);
    auto *line = new QFrame(content);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setEnabled(false);
    line->setFixedHeight(1);
    auto *msgLabel = new QLabel(tr("检测到您上次异常退出，是否要恢复会议"), content);
    msgLabel->setObjectName(QStringLiteral("msgLabel"));
    msgLabel->setMargin(20);
    msgLabel->setWordWrap(true);
    verticalLayout->addWidget(titleLabel);
    verticalLayout->addWidget(line);
    verticalLayout->addWidget(msgLabel);
    verticalLayout->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(12);
    horizontalLayout->setContentsMargins(20, 0, 20, 24);
    auto *cancelBtn = new QPushButton(tr("取消"), content);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setFixedSize(80, 32);
    auto *okBtn = new QPushButton(tr("立即入会"), content);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    okBtn->setFixedSize(80, 32);
    horizontalLayout->addStretch();
    horizontalLayout->addWidget(cancelBtn);
    horizontalLayout->addWidget(okBtn);
    verticalLayout->addLayout(horizontalLayout);

    centerWidget(this, parent);
    // Added to the flags already set, and done before the dialog shows, because setWindowFlags
    // hides a visible widget.
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(HomeResources::rejoinStyleSheet))));
    // Without a compositing manager the translucent margin around the content would show black.
    m_shadowed = OvHDPIScaling::isCompositionEnabled();
    if (m_shadowed) {
        setAttribute(Qt::WA_TranslucentBackground);
        auto *shadow = new QGraphicsDropShadowEffect(content);
        // No offset, so the blur spreads evenly to all sides; alpha 0x4D is 77 of 255, about 30
        // percent black.
        shadow->setOffset(0, 0);
        shadow->setBlurRadius(20);
        shadow->setColor(QColor(0, 0, 0, 0x4D));
        content->setGraphicsEffect(shadow);
    }

    setModal(true);
    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void OvRejoinConfDialog::paintEvent(QPaintEvent *event)
{
    if (!m_shadowed) {
        // The painter lives only in this block, so it has ended before the base class paints: a
        // widget must not have two active painters at once.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        OvUiCompat::paintThinFrame(painter, rect(), Qt::white);
    }
    BaseFramelessDialog::paintEvent(event);
}

bool OvRejoinConfDialog::execAccepted()
{
    return exec() == QDialog::Accepted;
}
