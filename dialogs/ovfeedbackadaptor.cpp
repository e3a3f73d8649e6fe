#include "ovfeedbackadaptor.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>

#include <utility>

OvFeedbackAdaptor::OvFeedbackAdaptor(RookSdkAdaptor *adaptor, QObject *parent)
    : OvFeedbackEngine(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{
    registerRookSdkMetaTypes();
    // Other uploads (crash and audio dumps) report through the same callbacks: progress, which names no
    // upload, counts only while the client's logs are on their way, and only their own end is theirs.
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigLogUploadPercent, this,
                    "OvFeedbackAdaptor::logUploadPercent", [this](double percent) {
                        if (m_uploading)
                            emit logUploadPercent(percent);
                    });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigLogUploadResult, this, "OvFeedbackAdaptor::uplogResult",
                    [this](int kind, bool isSuccess, const QString &id) {
                        if (kind != RookSDK::OvLogUploadType_Logs || !m_uploading)
                            return;
                        m_uploading = false;
                        emit uplogResult(isSuccess, id);
                    });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
                    "OvFeedbackAdaptor::clientConfigArrived", [this] { emit clientConfigArrived(); });
}

void OvFeedbackAdaptor::logUpload(const QByteArray &comment)
{
    m_uploading = true;
    m_adaptor->logUpload(comment.constData());
}

void OvFeedbackAdaptor::cancelLogUpload()
{
    // Only the logs' own upload is ended; a dump upload of the client's goes on.
    if (!std::exchange(m_uploading, false))
        return;
    m_adaptor->cancelLogUpload();
}
