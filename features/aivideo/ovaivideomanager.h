#pragma once

#include <QObject>

// The AI video effects of the local camera (virtual background, beauty, filters, digital human).
class OvAIVideoManager : public QObject
{
    Q_OBJECT
public:
    static OvAIVideoManager *instance();

private:
    OvAIVideoManager() = default;
};
