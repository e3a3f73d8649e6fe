/*
 * Builds a fixed-size frameless hint and reduces its three buttons to one signal carrying yes or
 * no. The constructor creates the widgets without text, and retranslateUi then fills in every
 * text; changeEvent calls it again when the language changes. The settings button emits true and
 * closes the dialog, while cancel and the close button emit false and leave it open, so the
 * receiver has to close it.
 */
#include "avdefaultguidedialog.h"

#include "homeresources.h"

#include <imagebutton.h>
#include <ovthemeconfig.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AVDefaultGuideDialog::AVDefaultGuideDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("AVDefaultGuideDialog"));
    resize(448, 199);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *trueWidget = new QWidget(this);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    // The same size as the dialog, whose layout has no margins, so this card covers it completely.
    trueWidget->setFixedSize(448, 199);
    trueWidget->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(trueWidget);
    auto *verticalLayout = new QVBoxLayout(trueWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 22);

    auto *titile = new QWidget(trueWidget);
    titile->setObjectName(QStringLiteral("titile"));
    auto *horizontalLayout = new QHBoxLayout(titile);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(9, 0, 0, 0);
    m_close = new ImageButton(titile);
    m_close->setObjectName(QStringLiteral("bt_close"));
    m_close->setFixedSize(46, 32);
    m_close->setUseSvg(true);
    m_close->setIconSize(QSize(46, 32));
    horizontalLayout->addStretch();
    horizontalLayout->addWidget(m_close, 0, Qt::AlignTop | Qt::AlignRight);
    verticalLayout->addWidget(titile);

    auto *widget = new QWidget(trueWidget);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setMinimumSize(420, 130);
    auto *verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(12);
    verticalLayout_2->setContentsMargins(40, 8, 40, 0);
    m_title = new QLabel(widget);
    m_title->setObjectName(QStringLiteral("lb_title"));
    m_subtitle = new QLabel(widget);
    m_subtitle->setObjectName(QStringLiteral("lb_subtitle"));
    // The card is 448 wide and the margins take 40 on each side, so the text wraps at 368 pixels.
    m_subtitle->setWordWrap(true);
    verticalLayout_2->addWidget(m_title);
    verticalLayout_2->addWidget(m_subtitle);
    verticalLayout->addWidget(widget);

    auto *widget_2 = new QWidget(trueWidget);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setMinimumSize(420, 36);
    auto *horizontalLayout_2 = new QHBoxLayout(widget_2);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(12);
    horizontalLayout_2->setContentsMargins(0, 0, 36, 0);
    m_cancel = new QPushButton(widget_2);
    m_cancel->setObjectName(QStringLiteral("bt_cancel"));
    m_cancel->setFixedSize(104, 36);
    m_goSetting = new QPushButton(widget_2);
    m_goSetting->setObjectName(QStringLiteral("bt_gosetting"));
    m_goSetting->setFixedSize(104, 36);
    // The two buttons and their gap take 220 of 448 pixels and the right margin 36, leaving 192.
    // The spacer asks for 202, so it must be able to shrink, which the Expanding policy allows.
    horizontalLayout_2->addSpacerItem(new QSpacerItem(202, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_2->addWidget(m_cancel);
    horizontalLayout_2->addWidget(m_goSetting);
    verticalLayout->addWidget(widget_2);
    // Comes after the last widget is created, because it uses all five member pointers.
    retranslateUi();

    setDimParent(true);
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(HomeResources::avGuideStyleSheet))));
    // Qt does not restyle a widget by itself when a dynamic property changes, so this is set
    // before the dialog is first shown.
    m_close->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    // Without a compositor a translucent margin shows black.
    if (testFramelessAttribute(OvFL::Effect))
        setAttribute(Qt::WA_TranslucentBackground);
    setTitleBar(trueWidget);
    // The whole card is registered as the title bar, not just its top strip, and moving is then
    // switched off.
    setFramelessAttribute(OvFL::Moveable, false);

    // No close here: the dialog stays open until the receiver of false closes it.
    connect(m_close, &QPushButton::clicked, this, [this] { emit sigGoSetting(false); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { emit sigGoSetting(false); });
    connect(m_goSetting, &QPushButton::clicked, this, [this] {
        // The signal goes first, so a directly connected receiver runs before the dialog closes.
        emit sigGoSetting(true);
        close();
    });
}

void AVDefaultGuideDialog::retranslateUi()
{
    // Every text the dialog shows belongs here; one set only in the constructor would keep the old
    // language after a switch. The close button has no caption, so its tooltip and accessible name
    // are translated instead.
    m_title->setText(tr("入会时关闭摄像头/麦克风"));
    m_subtitle->setText(tr("您可以进入设置 > 视频/音频，配置入会时默认关闭摄像头和麦克风"));
    m_cancel->setText(tr("取消"));
    m_goSetting->setText(tr("前往设置"));
    m_close->setToolTip(tr("关闭"));
    m_close->setAccessibleName(tr("关闭"));
}

void AVDefaultGuideDialog::changeEvent(QEvent *event)
{
    BaseFramelessDialog::changeEvent(event);
    // Qt sends this event when a translator is installed or removed. Other changes, such as the
    // style change caused by the constructor's setStyleSheet, leave the texts alone.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
