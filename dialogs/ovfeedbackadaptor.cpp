#include "ovfeedbackadaptor.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>

OvFeedbackAdaptor::OvFeedbackAdaptor(RookSdkAdaptor *adaptor, QObject *parent)
    : OvFeedbackEngine(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{
    registerRookSdkMetaTypes();
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigLogUploadPercent, this,
                    "OvFeedbackAdaptor::logUploadPercent",
                    [this](double percent) { emit logUploadPercent(percent); });
    // The result with the log id, not the flag alone.
    connectEngineTo(m_adaptor, QOverload<bool, const QString &>::of(&RookSdkAdaptor::sigUplogResult), this,
                    "OvFeedbackAdaptor::uplogResult",
                    [this](bool isSuccess, const QString &id) { emit uplogResult(isSuccess, id); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
                    "OvFeedbackAdaptor::clientConfigArrived", [this] { emit clientConfigArrived(); });
}

void OvFeedbackAdaptor::logUpload(const QByteArray &comment)
{
    m_adaptor->logUpload(comment.constData());
}

void OvFeedbackAdaptor::cancelLogUpload()
{
    m_adaptor->cancelLogUpload();
}
