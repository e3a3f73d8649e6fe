/*
 * Stands between the engine adaptor and the speaker bar. Engine speaker lists are converted to
 * OvSpeakerEntry values and sent on through speakersChanged, while requests from the bar go
 * straight to the adaptor. The two free functions keep no state and turn the bar's data into the
 * label text and the microphone icon.
 */
#include "ovspeakerbarpresenter.h"

#include "meetingbarsresources.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

OvSpeakerBarPresenter::OvSpeakerBarPresenter(RookSdkAdaptor *adaptor, QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigSpeakerChanged, this,
                    "OvSpeakerBarPresenter::speakersChanged",
                    [this](const QVector<RookSDK::OvSpeakersInfoPut> &speakers) {
                        QVector<OvSpeakerEntry> entries;
                        entries.reserve(speakers.size());
                        for (const RookSDK::OvSpeakersInfoPut &speaker : speakers)
                            entries.append({RookSdkConvert::fromUtf8(speaker.callUri),
                                            RookSdkConvert::fromUtf8(speaker.displayName)});
                        emit speakersChanged(entries);
                    });
}

QString OvSpeakerBarPresenter::localCallUri() const
{
    return m_adaptor->getCallUri();
}

void OvSpeakerBarPresenter::sendSpeakingEnd()
{
    m_adaptor->sendSpeakingEnd();
}

// Takes the first three entries in the given order; a fourth is dropped. An entry left without a
// name still takes a place, and an empty list gives an empty string.
QString speakerBarNames(const QVector<OvSpeakerEntry> &speakers, const QString &localCallUri,
                        const QString &localName)
{
    QStringList names;
    for (const OvSpeakerEntry &speaker : speakers) {
        if (names.size() == 3)
            break;
        QString name = speaker.displayName;
        // Without the check for an empty local URI, a nameless entry with no URI would pass for
        // the local user.
        if (name.isEmpty() && !localCallUri.isEmpty() && speaker.callUri == localCallUri)
            name = localName;
        names.append(name);
    }
    return names.join(QStringLiteral("、"));
}

// Muted wins over on hold or hovered, and these win over the level. Levels map in steps of ten to
// icons 0 to 10: 57 gives 5, and 130 is capped at 10.
QString speakerBarMicIcon(bool inWaitingRoom, bool micMuted, bool hovered, int level)
{
    const QString muted = QString::fromLatin1(MeetingBarsResources::openMicIcon);
    const QString silent = QString::fromLatin1(MeetingBarsResources::silentMicIcon);
    if (micMuted)
        return muted;
    if (inWaitingRoom || hovered)
        return silent;
    return QString::fromLatin1(MeetingBarsResources::micLevelIconPattern).arg(qBound(0, level / 10, 10));
}
