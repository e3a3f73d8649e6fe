/*
 * Wraps the given pairs in a JSON object under "dialogs" and emits it through the adaptor's cloud
 * config signal.
 */
#pragma once

// Sets values of the process-wide cloud configuration the way a server answer does.

#include <ovcloudconfigpresenter.h>
#include <rooksdkadaptor.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

inline void setCloudValues(const QMap<QString, QString> &values)
{
    // Touches the presenter first, since a signal is not kept for receivers created after it.
    OvCloudConfigPresenter::instance();
    QJsonObject group;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        group.insert(it.key(), it.value());
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("dialogs"), group}}).toJson();
    RookSDK::OvCloudConfigResult result;
    result.json = RookSDK::OvString(json.constData(), std::size_t(json.size()));
    emit RookSdkAdaptor::getInstance()->sigCloudConfigResult(result);
}
