/*
 * Builds a one-label strip in code, fits it to its text and centres it on its screen, so a caller
 * sets the text first and then calls showBelow(), which centres with the width the strip has at
 * that moment.
 */
#include "recordfinishnotice.h"

#include <ovuicompat.h>
#include <utils.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

recordFinishNotice::recordFinishNotice(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recordFinishNotice"));
    setWindowTitle(tr("Form"));
    resize(522, 66);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(20, 8, 20, 8);
    m_label = new QLabel(tr("录制完成，录制视频已保存到云会议室管理员的文件夹中"), this);
    m_label->setObjectName(QStringLiteral("label_description"));
    m_label->setMinimumHeight(26);
    m_label->setAlignment(Qt::AlignCenter);
    QFont font = m_label->font();
    font.setPointSize(12);
    m_label->setFont(font);
    layout->addWidget(m_label);
    setAttribute(Qt::WA_TranslucentBackground);
    // A QWidget subclass needs this attribute for the style to draw the background given in its
    // style sheet.
    setAttribute(Qt::WA_StyledBackground);
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::BypassWindowManagerHint);
    setStyleSheet(QStringLiteral("#recordFinishNotice{background-color:white;}"
                                 "#label_description{font-size: 14px;font-weight: 400;"
                                 "color: rgba(20, 30, 49, 0.9);}"));
    QFont own = this->font();
    own.setHintingPreference(QFont::PreferDefaultHinting);
    setFontRecursively(this, own);
}

void recordFinishNotice::setText(const QString &text)
{
    m_label->setText(text);
    // Changes the size but not the position, so a text set after showBelow() leaves the strip off
    // centre until showBelow() runs again.
    adjustSize();
}

QString recordFinishNotice::text() const
{
    return m_label->text();
}

void recordFinishNotice::showBelow(QWidget *anchor, int offsetY)
{
    show();
    // Without an anchor the strip is still shown, at whatever position it already has.
    if (!anchor)
        return;
    const QPoint g = anchor->mapToGlobal(QPoint(0, offsetY));
    QScreen *screen = OvUiCompat::screen(this);
    // On a screen whose area starts at x 1920 and is 1920 wide, a strip of 522 goes to 1920 + 1398
    // / 2 = 2619.
    const QRect a = screen ? screen->availableGeometry() : QRect();
    // The anchor's point is global already: the screen's top is not added again.
    move(a.x() + (a.width() - width()) / 2, g.y());
}

void recordFinishNotice::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    OvUiCompat::effectPaint(this, 4, 4);
}
