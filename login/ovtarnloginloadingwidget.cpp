/*
 * Shows a waiting picture and moves three dots by rewriting their style sheets on a timer. The
 * constructor builds the child widgets through Form and connects the timer, which runs only
 * between a show and a hide event. Each tick enters opacitytimeChanged, which works out the next
 * percentages from m_opacity and m_fading and passes them to setDotOpacity. That method alone
 * changes m_opacity and the matching style sheet after construction, so the two stay in step.
 */
#include "ovtarnloginloadingwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSpacerItem>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kStep = 5;
constexpr int kIconSide = 108;
const char kIconPath[] = ":/res/SettingsPage/tray.svg";
constexpr int kStaggerBound = 50;

// The selector carries the object name, so a style reaches only its own dot. Dot 2 with alpha
// "0.5" gives "#circle_2{background:rgba(73, 166, 129, 0.5); border-radius:5px;}".
QString dotStyle(int dot, const QString &alpha)
{
    return QStringLiteral("#circle_%1{background:rgba(73, 166, 129, %2); border-radius:5px;}")
        .arg(dot)
        .arg(alpha);
}
} // namespace

struct OvTarnLoginLoadingWidget::Form
{
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *iconLabel = nullptr;
    QLabel *titleLabel = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *circles[3] = {};

    void setupUi(QWidget *owner)
    {
        owner->setObjectName(QStringLiteral("OvTarnLoginLoadingWidget"));
        owner->resize(316, 462);
        owner->setWindowTitle(QStringLiteral("Form"));
        verticalLayout = new QVBoxLayout(owner);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(20);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        verticalLayout->addItem(new QSpacerItem(20, 100, QSizePolicy::Minimum, QSizePolicy::Expanding));

        iconLabel = new QLabel(owner);
        iconLabel->setObjectName(QStringLiteral("icon_label"));
        iconLabel->setFixedSize(kIconSide, kIconSide);
        iconLabel->setScaledContents(true);
        verticalLayout->addWidget(iconLabel, 0, Qt::AlignHCenter);

        titleLabel = new QLabel(owner);
        titleLabel->setObjectName(QStringLiteral("title_label"));
        verticalLayout->addWidget(titleLabel, 0, Qt::AlignHCenter);

        widget = new QWidget(owner);
        widget->setObjectName(QStringLiteral("widget"));
        horizontalLayout = new QHBoxLayout(widget);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(8);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // The names must stay circle_1 to circle_3, as dotStyle selects by them. A side of 10 with
        // a radius of 5 makes each label a round dot.
        for (int i = 0; i < 3; ++i) {
            circles[i] = new QLabel(widget);
            circles[i]->setObjectName(QStringLiteral("circle_%1").arg(i + 1));
            circles[i]->setFixedSize(10, 10);
            horizontalLayout->addWidget(circles[i]);
        }
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addWidget(widget);
        verticalLayout->addItem(new QSpacerItem(20, 100, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
};

OvTarnLoginLoadingWidget::OvTarnLoginLoadingWidget(QWidget *parent)
    : QWidget(parent)
    , m_form(new Form)
    , m_timer(new QTimer(this))
{
    m_form->setupUi(this);
    m_form->titleLabel->setText(tr("正在启动视频会议，请稍等"));
    m_form->titleLabel->setStyleSheet(QStringLiteral("color:#49A681;font-size:16px;"));
    for (int dot = 1; dot <= 3; ++dot)
        m_form->circles[dot - 1]->setStyleSheet(dotStyle(dot, QStringLiteral("1")));
    m_form->iconLabel->setPixmap(iconPixmap(devicePixelRatioF()));
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &OvTarnLoginLoadingWidget::opacitytimeChanged);
}

OvTarnLoginLoadingWidget::~OvTarnLoginLoadingWidget()
{
    // Frees only the struct of pointers; the widgets are children of this one and go with it.
    delete m_form;
}

QPixmap OvTarnLoginLoadingWidget::iconPixmap(qreal devicePixelRatio)
{
    // The picture is made in device pixels: at a density of 1.5 the side is 162, which the ratio
    // set at the end turns back into 108 logical pixels.
    const int side = qRound(kIconSide * devicePixelRatio);
    QPixmap picture(side, side);
    // A new pixmap has undefined content, so it is cleared before the icon is drawn over it.
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(QString::fromLatin1(kIconPath));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    // Set only after painting: a ratio set earlier would scale the painter too, and the icon would
    // be drawn larger than the picture.
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

void OvTarnLoginLoadingWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer->start();
}

void OvTarnLoginLoadingWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer->stop();
}

int OvTarnLoginLoadingWidget::dotOpacity(int dot) const
{
    return dot >= 1 && dot <= 3 ? m_opacity[dot - 1] : 0;
}

// Dots are moved in order, and each check sees the value just set. Fading from 100, dot 1 reaches
// 50 on tick 10, and dot 2 starts in that same tick; dot 3 starts on tick 19 and reaches 0 on tick
// 38, where the direction turns.
void OvTarnLoginLoadingWidget::opacitytimeChanged()
{
    const int step = m_fading ? -kStep : kStep;
    // While fading a dot follows once its predecessor is at or below the bound; while coming back, at or
    // above.
    const auto passed = [this](int dot) {
        return m_fading ? m_opacity[dot] <= kStaggerBound : m_opacity[dot] >= kStaggerBound;
    };
    setDotOpacity(1, float(m_opacity[0] + step));
    if (passed(0)) {
        setDotOpacity(2, float(m_opacity[1] + step));
        if (passed(1))
            setDotOpacity(3, float(m_opacity[2] + step));
    }
    // The turn waits for all three, so a dot that arrives early rests at the bound until the last
    // one is there.
    const int bound = m_fading ? 0 : 100;
    if (m_opacity[0] == bound && m_opacity[1] == bound && m_opacity[2] == bound)
        m_fading = !m_fading;
}

void OvTarnLoginLoadingWidget::setDotOpacity(int dot, float value)
{
    // Stops a finished dot: at 0 the next fading step asks for -5, which is dropped, and the dot
    // keeps its value and style.
    if (value < 0 || value > 100)
        return;
    m_opacity[dot - 1] = int(value);
    // Percent becomes a fraction for the style sheet, so 95 is written as "0.95".
    m_form->circles[dot - 1]->setStyleSheet(dotStyle(dot, QString::number(value / 100, 'g')));
}
