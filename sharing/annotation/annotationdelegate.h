#pragma once

#include <QObject>

// Annotation over the user's own shared screen or window: its overlay follows the shared region. GUI
// thread only.
class annotationdelegate : public QObject
{
    Q_OBJECT
public:
    explicit annotationdelegate(QObject *parent = nullptr);

    // Keeps the overlay above other windows or not; returns whether it applied.
    bool setOverlayStaysOnTop(bool on);
    bool overlayStaysOnTop() const { return m_staysOnTop; }

private:
    bool m_staysOnTop = false;
};
