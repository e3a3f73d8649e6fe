#include "whiteboard.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

whiteboard::whiteboard(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("whiteboard"));
    setWindowTitle(tr("白板"));
    m_title->setObjectName(QStringLiteral("lb_title"));
    setStyleSheet(QStringLiteral("QWidget#whiteboard{background:white;} QLabel{color:#333333;}"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title, 0, Qt::AlignTop | Qt::AlignHCenter);
    resize(960, 600);
}

void whiteboard::showBoard(bool repaintLater)
{
    show();
    raise();
    if (repaintLater)
        QTimer::singleShot(500, this, [this] { update(); });
}

void whiteboard::setTitleText(const QString &text)
{
    m_title->setText(text);
}

QString whiteboard::titleText() const
{
    return m_title->text();
}

void whiteboard::onCloseWhiteboard()
{
    close();
}

void whiteboard::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (!m_reported) {
        m_reported = true;
        emit closewhiteboard();
    }
}
