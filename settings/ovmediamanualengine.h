#pragma once

#include <QObject>
#include <QPair>
#include <QVector>

// One manual media choice for the engine: the option's number and the chosen value.
using OvManualMediaChoice = QPair<int, int>;

// What the advanced media page asks of the engine. GUI thread only.
class OvMediaManualEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setManualMedia(const QVector<OvManualMediaChoice> &choices) = 0;
    // The enterprise's customisation offers personal voice enhancement.
    virtual bool voiceEnhancementEnabled() const = 0;

signals:
    void clientConfigArrived();
};
