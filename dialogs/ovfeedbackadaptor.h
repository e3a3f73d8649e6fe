#pragma once

#include "ovfeedbackengine.h"

class RookSdkAdaptor;

// The feedback dialog's engine on the adaptor. GUI thread only.
class OvFeedbackAdaptor : public OvFeedbackEngine
{
    Q_OBJECT
public:
    // Null: the process-wide adaptor.
    explicit OvFeedbackAdaptor(RookSdkAdaptor *adaptor, QObject *parent = nullptr);

    void logUpload(const QByteArray &comment) override;
    void cancelLogUpload() override;

private:
    RookSdkAdaptor *m_adaptor;
    bool m_uploading = false;
};
