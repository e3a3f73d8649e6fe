/*
 * Shows an SVG in a centred label on a button and swaps it as the pointer comes and goes. Entering
 * shows frame 1 of the animation picture, leaving shows the checked picture, and setting the
 * animation picture shows it at once.
 */
#include "svganimationbutton.h"

#include "svglabel.h"

#include <QVBoxLayout>

SvgAnimationButton::SvgAnimationButton(QWidget *parent)
    : QPushButton(parent)
    , m_svgLabel(new SvgLabel(this))
    , m_layout(new QVBoxLayout(this))
{
    m_svgLabel->setObjectName(QStringLiteral("svgLabel"));
    m_svgLabel->setScaledContents(true);
    m_svgLabel->setAlignment(Qt::AlignCenter);
    m_svgLabel->setStyleSheet(QStringLiteral("QLabel{background-color:transparent;}"));
    m_layout->addWidget(m_svgLabel, 0, Qt::AlignHCenter);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setAlignment(Qt::AlignCenter);
    setStyleSheet(styleSheet() + QStringLiteral("border:none;"));
    setIconSize(QSize(0, 0));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QString SvgAnimationButton::shownIcon() const
{
    return m_svgLabel->icon();
}

void SvgAnimationButton::setAnimationIcon(const QString &path)
{
    m_animationIcon = path;
    m_svgLabel->setIcon(path, true);
}

void SvgAnimationButton::setCheckedIcon(const QString &path)
{
    m_checkedIcon = path;
}

// The constructor's 0 by 0 leaves no room for the button's own icon and doesn't fix the label's
// size; other sizes apply to both.
void SvgAnimationButton::setIconSize(const QSize &size)
{
    QPushButton::setIconSize(size);
    if (!iconSize().isNull())
        m_svgLabel->setFixedSize(iconSize());
}

// Frame 1 of ":/res10/play_0.svg" is ":/res10/play_1.svg". In ":/res10/play.svg" the last "0" lies
// before the file name, so the path comes back unchanged, as does one without any "0".
QString SvgAnimationButton::framePath(const QString &path, int frame)
{
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const int digit = path.lastIndexOf(QLatin1Char('0'));
    if (digit < nameStart)
        return path;
    QString result = path;
    return result.replace(digit, 1, QString::number(frame));
}

void SvgAnimationButton::enterEvent(QEvent *event)
{
    QPushButton::enterEvent(event);
    emit sigFocusChanged(true);
    m_frameIndex = 1;
    m_svgLabel->setIcon(framePath(m_animationIcon, m_frameIndex), true);
    m_svgLabel->repaint();
}

void SvgAnimationButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    emit sigFocusChanged(false);
    m_frameIndex = 0;
    m_svgLabel->setIcon(m_checkedIcon, true);
    m_svgLabel->repaint();
}
