#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// What the feedback dialog asks of the engine: the upload of the client's logs with the user's comment and
// its cancel, and that upload's reports in Qt values. GUI thread only.
class OvFeedbackEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The comment in UTF-8; progress comes as logUploadPercent, the end as uplogResult.
    virtual void logUpload(const QByteArray &comment) = 0;
    virtual void cancelLogUpload() = 0;

signals:
    // Each progress report, unchanged.
    void logUploadPercent(double percent);
    // The end of an upload: the log id the server gave on success, empty on failure.
    void uplogResult(bool isSuccess, const QString &id);
    void clientConfigArrived();
};
