#pragma once

#include "annotation.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QWidget;

// Annotation over the user's own shared screen or window: it keeps the annotation toolbar it drives, the
// overlay's area and screen, and reports the tools the user picks. GUI thread only.
class annotationdelegate : public QObject
{
    Q_OBJECT
public:
    explicit annotationdelegate(QObject *parent = nullptr);

    void setTarget(QWidget *toolBar, bool screenFound, bool contentLive, bool active);
    void setOverlayGeometry(int x, int y, int width, int height);
    void setScreenName(const QString &name) { m_screenName = name; }
    void onAnnotationSwitch(bool on);
    // Keeps the overlay above other windows or not; returns whether it applied.
    bool setOverlayStaysOnTop(bool on);
    // Saves the shared area as a PNG picture: the overlay's area, or the whole shared screen when no area
    // is known. An empty path or an area on no screen saves nothing; returns whether a picture was saved.
    bool saveAnnotatedScreen(const QString &filePath);

    bool overlayStaysOnTop() const { return m_staysOnTop; }
    QWidget *toolBar() const { return m_toolBar; }
    bool screenFound() const { return m_screenFound; }
    bool contentLive() const { return m_contentLive; }
    bool isActive() const { return m_active; }
    QRect overlayGeometry() const { return m_overlay; }
    QString screenName() const { return m_screenName; }

signals:
    void sigSponsorAnnotationAction(AnnotationAction action);

private:
    QPointer<QWidget> m_toolBar;
    bool m_screenFound = false;
    bool m_contentLive = false;
    bool m_active = false;
    bool m_staysOnTop = false;
    QRect m_overlay;
    QString m_screenName;
};
