#pragma once

#include "adaptorfixture.h"

#include <ovrendermanager.h>
#include <rooksdkmetatypes.h>
#include <sharemediapack.h>
#include <sharemediaplayer.h>
#include <sharemediaplayerpresenter.h>

#include <QCoreApplication>
#include <QResource>
#include <QSignalSpy>

#include <memory>

Q_DECLARE_METATYPE(ShareMediaPlayer::Action)

// A media player on the fake engine under an adaptor and a render pool of the test's own. The engine
// answers its media probe from the paths the test names: "*.mp3" audio, "*.mp4" video, anything else not
// media.
class MediaPlayerFixture : protected AdaptorFixture
{
protected:
    static void preparePlayerProcess()
    {
        qRegisterMetaType<ShareMediaPlayer::Action>();
        qRegisterMetaType<RookSDK::OvMediaFileType>("RookSDK::OvMediaFileType");
        QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") + QStringLiteral("/OvPlayer.rcc"));
    }

    void startPlayer(bool openedDuringShare = false)
    {
        startAdaptor();
        m_pool = std::make_unique<OvRenderManager>(m_adaptor.get());
        m_player = std::make_unique<ShareMediaPlayer>(
            openedDuringShare, new ShareMediaPlayerPresenter(m_adaptor.get(), m_pool.get()));
        m_actions = std::make_unique<QSignalSpy>(m_player.get(), &ShareMediaPlayer::mediaAction);
    }

    void stopPlayer()
    {
        m_actions.reset();
        m_player.reset();
        m_pool.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stopAdaptor();
    }

    // Names a file the engine knows by type (1 audio, 3 video, 0 not media) and size.
    void knowFile(const QString &path, int type, int width = 1280, int height = 720)
    {
        RookSDK::OvMediaFileInfo info;
        info.mediaType = type;
        info.width = type == 3 ? width : 0;
        info.height = type == 3 ? height : 0;
        m_engine->mediaFileInfos.insert(path, info);
    }

    // The engine's playing report, as its thread would send it.
    void report(int type, int position = 0, int duration = 0, bool flag = false)
    {
        m_engine->playOnWorkerThread({[=](RookSDK::IRookSDKCallbacks &c) {
            RookSDK::OvMediaFileEventArg arg;
            arg.position = position;
            arg.duration = duration;
            arg.playing = flag;
            c.onShareMediaFileStatusChanged(RookSDK::OvMediaFileEventType(type), arg);
        }});
        deliver();
    }

    int requests(const char *name) const { return m_engine->callsNamed(QLatin1String(name)).size(); }

    QList<int> actions() const
    {
        QList<int> list;
        for (const QList<QVariant> &emitted : *m_actions)
            list.append(emitted.first().toInt());
        return list;
    }

    // The media paths of the capture requests, in order.
    QStringList capturedPaths() const
    {
        QStringList paths;
        for (const FakeCall &call : m_engine->callsNamed(QStringLiteral("startContentCapture")))
            paths.append(QString::fromUtf8(
                call.args.value(1).toMap().value(QStringLiteral("sourceName")).toByteArray()));
        return paths;
    }

    std::unique_ptr<OvRenderManager> m_pool;
    std::unique_ptr<ShareMediaPlayer> m_player;
    std::unique_ptr<QSignalSpy> m_actions;
};
