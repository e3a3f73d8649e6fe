#pragma once

#include <QMap>
#include <QString>

// A page, dialog or window that shows what the cloud configuration switches. At registration it receives
// the current values of all its keys; after each server answer only those of its keys whose values changed.
class OvCloudConfigInterface
{
public:
    virtual ~OvCloudConfigInterface() = default;
    virtual void onCloudConfigChanged(QMap<QString, QString> config) = 0;
};
