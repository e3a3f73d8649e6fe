#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class RookSdkAdaptor;

// One current speaker as the speaker bar shows it.
struct OvSpeakerEntry
{
    QString callUri;
    QString displayName;
};

// The speaker bar's view of the engine: the speaker reports, the local call URI and the end of a granted
// speaking turn. GUI thread only; reports arrive queued from the adaptor.
class OvSpeakerBarPresenter : public QObject
{
    Q_OBJECT
public:
    // A null adaptor stands for the process's one.
    explicit OvSpeakerBarPresenter(RookSdkAdaptor *adaptor, QObject *parent = nullptr);

    QString localCallUri() const;
    void sendSpeakingEnd();

signals:
    void speakersChanged(const QVector<OvSpeakerEntry> &speakers);

private:
    RookSdkAdaptor *m_adaptor;
};

// The names line of a speaker report: at most three names joined by "、"; a speaker without a name who is
// the local user shows the local name, a remote one an empty name.
QString speakerBarNames(const QVector<OvSpeakerEntry> &speakers, const QString &localCallUri,
                        const QString &localName);

// The microphone button's icon, by the first matching condition.
QString speakerBarMicIcon(bool inWaitingRoom, bool micMuted, bool hovered, int level);
