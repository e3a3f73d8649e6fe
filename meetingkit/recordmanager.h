#pragma once

#include "iovmeetingrecordlayout.h"

#include <rooksdk.h>

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class RecordModel;
class RookSdkAdaptor;

// Local recording through the engine: the running flag and business id of the current recording, the save
// folder handed over in the engine's code page, and the layout records made from the meeting's cells. It
// owns the one cloud-recording state model. A running recording is stopped when the call ends, so a later
// meeting never starts with a stale running flag. GUI thread; the engine's reports arrive queued.
class RecordManager : public QObject
{
    Q_OBJECT
public:
    static RecordManager *instance();

    // Tests use adaptors of their own; the program uses instance().
    explicit RecordManager(RookSdkAdaptor *adaptor);
    ~RecordManager() override;

    RecordModel *recordModel() const { return m_model.get(); }

    void startLocalRecord(const QString &bizId, RookSDK::OvLocalRecordType type,
                          RookSDK::OvLocalRecordMode mode, RookSDK::OvVideoResolution resolution, bool flag,
                          const RookSDK::OvLocalRecordBusinessInfo &info);
    void stopLocalRecord();
    bool isLocalRecordRunning() const { return m_running; }
    bool isLocalRecordEnabled() const;
    QString getRecordingsFilePath() const;
    // False, and nothing handed to the engine, when the folder cannot be written in the engine's code page.
    bool setRecordingsFilePath(const QString &path);

    void setMeetingRecordLayout(IOvMeetingRecordLayout *layout) { m_layout = layout; }
    IOvMeetingRecordLayout *recordLayout() const { return m_layout; }

    RookSDK::OvLocalRecordLayoutElement
    getRecordLayoutElementWithVideoCell(const RookSDK::OvVideoStreamInfo &stream, bool isLocal) const;
    RookSDK::OvLocalRecordLayoutElement getLocalPreviewRecordLayoutElementWhenOnhold() const;
    RookSDK::OvLocalRecordLayoutElement getSelfContentRecordLayoutElement() const;
    static RookSDK::OvArray<RookSDK::OvLocalRecordLayoutElement>
    convertToOvArray(const QVector<RookSDK::OvLocalRecordLayoutElement> &elements);
    void updateLocalRecordLayout(const RookSDK::OvLocalRecordLayout &layout);
    // The number after "_" of an id of exactly two parts, else 0.
    static int streamIndexOf(const QString &dataSourceId);

signals:
    void sigLocalRecordStatusChanged(bool isInRecord, QString bizId);
    void sigLocalRecordResult(bool isSuccess, RookSDK::OvLocalRecordErrorType code, QString filePath,
                              QString bizId);

public slots:
    void onLocalRecordStatusChanged(bool isInRecord, const QString &bizId);
    void onLocalRecordResult(bool isSuccess, RookSDK::OvLocalRecordErrorType code, const QString &filePath,
                             const QString &bizId);
    void onLocalRecordDbChanged(const std::vector<RookSDK::OvLocalRecording> &records);

private:
    void onConfStateChanged(const RookSDK::OvCallStateInfo &info);
    void _makeDefaultSaveDirIfNeeded();
    RookSDK::OvLocalRecordLayoutElement ownElement(bool content) const;

    RookSdkAdaptor *m_adaptor;
    std::shared_ptr<RecordModel> m_model;
    IOvMeetingRecordLayout *m_layout = nullptr;
    bool m_running = false;
    bool m_folderGiven = false; // the engine knows the save folder in this session
    QString m_bizId;
};
