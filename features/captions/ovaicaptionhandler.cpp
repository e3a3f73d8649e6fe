#include "ovaicaptionhandler.h"

#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace {
constexpr int kCaptionBottomGap = 12;
} // namespace

OvAICaptionHandler::OvAICaptionHandler(QWidget *window)
    : QObject(window)
    , m_window(window)
{}

OvAICaptionHandler::~OvAICaptionHandler()
{
    delete m_label;
    delete m_menu;
}

void OvAICaptionHandler::setCaptionGeometry(int x, int y, int width, int height)
{
    m_geometry = QRect(x, y, width, height);
    placeCaption();
}

void OvAICaptionHandler::updateCaptionView(bool hide)
{
    m_hiddenForState = hide;
    placeCaption();
}

bool OvAICaptionHandler::isMeetingNoteForLocalUser(bool) const
{
    return false;
}

QString OvAICaptionHandler::meetingNoteNoticeText() const
{
    return QString();
}

void OvAICaptionHandler::setCaptionVisible(bool on, bool resetLanguage)
{
    m_on = on;
    if (resetLanguage)
        m_language = 1;
    placeCaption();
}

void OvAICaptionHandler::setCaptionContainer(QWidget *container)
{
    if (!container)
        return;
    m_above = container;
    placeCaption();
}

void OvAICaptionHandler::attachCaptionView(QWidget *container, QWidget *above, bool on)
{
    m_on = on;
    if (container && container != m_container) {
        m_container = container;
        if (m_label)
            m_label->setParent(container);
    }
    m_above = above;
    placeCaption();
}

void OvAICaptionHandler::stackCaptionUnder(QWidget *widget)
{
    if (m_label && widget && widget->parentWidget() == m_label->parentWidget())
        m_label->stackUnder(widget);
}

void OvAICaptionHandler::setCaptionText(const QString &speaker, const QString &text)
{
    if (!m_container)
        m_container = m_window;
    if (!m_container)
        return;
    if (!m_label) {
        m_label = new QLabel(m_container);
        m_label->setObjectName(QStringLiteral("aiCaptionLabel"));
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setStyleSheet(QStringLiteral("QLabel{background:rgba(0,0,0,0.6);color:white;font-size:16px;"
                                              "border-radius:4px;padding:6px 12px;}"));
    }
    m_label->setText(speaker.isEmpty() ? text : QStringLiteral("%1: %2").arg(speaker, text));
    m_label->adjustSize();
    placeCaption();
}

void OvAICaptionHandler::placeCaption()
{
    if (!m_label)
        return;
    QWidget *layer = m_label->parentWidget();
    const bool shown = m_on && !m_hiddenForState && layer && !m_label->text().isEmpty();
    m_label->setVisible(shown);
    if (!shown)
        return;
    const QRect area = m_geometry.isValid() ? m_geometry.intersected(layer->rect()) : layer->rect();
    int bottom = area.bottom() - kCaptionBottomGap;
    // The anchor may live in another window than the layer (the layer is a window over the video): the
    // line sits above the anchor's top edge on the screen.
    if (m_above && m_above != layer && m_above->isVisible()) {
        const int top = layer->mapFromGlobal(m_above->mapToGlobal(QPoint(0, 0))).y();
        bottom = qMin(bottom, top - kCaptionBottomGap);
    }
    const int width = qMin(m_label->sizeHint().width(), qMax(0, area.width() - 2 * kCaptionBottomGap));
    m_label->resize(width, m_label->sizeHint().height());
    m_label->move(area.left() + (area.width() - width) / 2, bottom - m_label->height());
    m_label->raise();
}

void OvAICaptionHandler::showCaptionMenu(QWidget *button, QWidget *container)
{
    if (!button)
        return;
    if (!m_menu) {
        m_menu = new QMenu(container);
        m_menu->setObjectName(QStringLiteral("aiCaptionMenu"));
        const QList<QPair<QString, int>> entries{{tr("中文"), 1}, {tr("English"), 2}};
        for (const auto &entry : entries) {
            QAction *action = m_menu->addAction(entry.first);
            const int language = entry.second;
            connect(action, &QAction::triggered, this, [this, language] {
                m_language = language;
                emit captionLanguageChanged(language);
            });
        }
    }
    m_menu->popup(button->mapToGlobal(QPoint(0, -m_menu->sizeHint().height())));
}

bool OvAICaptionHandler::isCaptionMenuVisible() const
{
    return m_menu && m_menu->isVisible();
}
