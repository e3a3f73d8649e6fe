#include "annotationdelegate.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

annotationdelegate::annotationdelegate(QObject *parent)
    : QObject(parent)
{}

void annotationdelegate::setTarget(QWidget *toolBar, bool screenFound, bool contentLive, bool active)
{
    m_toolBar = toolBar;
    m_screenFound = screenFound;
    m_contentLive = contentLive;
    m_active = active;
}

void annotationdelegate::setOverlayGeometry(int x, int y, int width, int height)
{
    m_overlay = QRect(x, y, width, height);
}

void annotationdelegate::onAnnotationSwitch(bool on)
{
    m_active = on;
}

bool annotationdelegate::setOverlayStaysOnTop(bool on)
{
    m_staysOnTop = on;
    return true;
}

bool annotationdelegate::saveAnnotatedScreen(const QString &filePath)
{
    if (filePath.size() <= 1)
        return false;
    QScreen *screen = nullptr;
    QRect area = m_overlay;
    if (area.isEmpty()) {
        for (QScreen *candidate : QGuiApplication::screens()) {
            if (candidate->name() == m_screenName)
                screen = candidate;
        }
        if (screen)
            area = screen->geometry();
    } else {
        screen = QGuiApplication::screenAt(area.topLeft());
    }
    if (!screen)
        return false;
    const QRect onScreen = area.translated(-screen->geometry().topLeft());
    const QPixmap picture =
        screen->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height());
    return !picture.isNull() && picture.save(filePath, "PNG");
}
