/*
 * Gives meeting-kit tests a fake engine behind a real adaptor, and layout windows that write down
 * what they are told. A test feeds engine steps in through play() and then reads the captured log
 * lines or the journal. The log lines are shared by the whole process, while the journal belongs
 * to one window fixture. The makers are handed to OvWindowController as static state, so the
 * fixture takes them back when it ends.
 */
#pragma once

#include "fakerooksdk.h"
#include "rooksdkadaptortestaccess.h"
#include "testenvironment.h"

#include <ilayoutwindow.h>
#include <logging.h>
#include <ovcache.h>
#include <ovmeetingevents.h>
#include <ovwindowcontroller.h>

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <memory>

// The fake engine under a real adaptor, with the kit's log lines captured; one per test.
struct MeetingKitEngine
{
    // One list for the process, since the sink is a plain function pointer with no object to write
    // to; the constructor empties it for each new engine.
    static QStringList &logLines()
    {
        static QStringList lines;
        return lines;
    }
    static void captureLine(const QByteArray &line) { logLines().append(QString::fromUtf8(line)); }

    // Test-mode paths and a signed-in user, so the per-user settings are kept.
    static void prepareProcess()
    {
        useTemporaryHome();
        OvCache::instance()->setUser(4242);
    }

    MeetingKitEngine()
        : engine(new FakeRookSdk)
        , adaptor(RookSdkAdaptorTestAccess::create())
    {
        adaptor->initWithEngine(engine, OvMeetingKitConfigs());
        // Cleared after the adaptor's start-up, so a test's record does not begin with the calls
        // that initWithEngine() made.
        engine->clearCalls();
        logLines().clear();
        setLogSink(&MeetingKitEngine::captureLine);
    }
    ~MeetingKitEngine()
    {
        // The sink goes first, so teardown adds no lines. The adaptor is reset by hand because
        // members are destroyed only after this body, which would be after the engine it was given
        // is deleted.
        setLogSink(nullptr);
        adaptor.reset();
        delete engine;
    }

    // Plays engine callbacks on a worker thread and delivers the queued signals.
    void play(const QVector<FakeRookSdk::Step> &steps)
    {
        engine->playOnWorkerThread(steps);
        // Queued signals wait for the receiver's thread, so play() has to run on the thread where
        // the receivers live.
        QCoreApplication::sendPostedEvents();
    }

    FakeRookSdk *engine;
    std::unique_ptr<RookSdkAdaptor> adaptor;
};

// A layout window that records what reaches it, as "<name>:<what>:<number>".
class RecordingLayoutWindow : public ILayoutWindow
{
public:
    RecordingLayoutWindow(QString name, int kind, OvRenderGetOrigin origin, QStringList *journal)
        : name(std::move(name))
        , kind(kind)
        , origin(origin)
        , journal(journal)
    {}

    void onWindowEvent(int event) override
    {
        journal->append(QStringLiteral("%1:window:%2").arg(name).arg(event));
        // Runs after the entry is written, so a callback that reads the journal already finds this
        // event there.
        if (onWindow)
            onWindow(event);
    }
    void onDataChanged(int event) override
    {
        journal->append(QStringLiteral("%1:data:%2").arg(name).arg(event));
    }
    void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &requests) override
    {
        // Appends blank requests, so only their number matters; with the default count of 0 the
        // window asks for nothing.
        for (int i = 0; i < requestCount; ++i)
            requests.append(RookSDK::OvUnityLayoutRequest());
    }
    void onLayoutResponse(const OvLayoutResponse &response) override { responses.append(response); }
    void onWindowModeChanged() override { journal->append(QStringLiteral("%1:mode").arg(name)); }
    OvRenderGetOrigin renderOrigin() const override { return origin; }
    bool ownsRenderTarget(const QString &id) const override
    {
        // The question is kept even when the answer is no, which lets a test see who was asked;
        // the list is mutable because this method is const.
        ownershipQuestions.append(id);
        return ownedIds.contains(id);
    }
    // Only noted, not deleted: the fixture still holds the pointer and deletes it later. This
    // entry and the mode entry carry no number.
    void release() override { journal->append(QStringLiteral("%1:release").arg(name)); }
    void onVideoFrameReady(const QString &id, const SDKVideoFrameWrapper &) override
    {
        journal->append(QStringLiteral("%1:frame:%2").arg(name, id));
    }
    int windowKind() const override { return kind; }

    QString name;
    int kind;
    OvRenderGetOrigin origin;
    QStringList *journal;
    QStringList ownedIds;
    mutable QStringList ownershipQuestions;
    int requestCount = 0;
    QVector<OvLayoutResponse> responses;
    std::function<void(int)> onWindow;
};

// The four fixture windows, made by the kit's makers; the test owns and deletes them.
struct LayoutWindowFixture
{
    // The windows keep a pointer to this list, so the fixture must outlive their use and must not
    // be copied or moved once install() has run.
    QStringList journal;
    QList<RecordingLayoutWindow *> made;

    RecordingLayoutWindow *byName(const QString &name) const
    {
        // Returns the first match in order of making, or null if no window of that name has been
        // made yet.
        for (RecordingLayoutWindow *window : made) {
            if (window->name == name)
                return window;
        }
        return nullptr;
    }

    void install()
    {
        auto maker = [this](const char *name, int kind, OvRenderGetOrigin origin) {
            // Nothing is built here: each call of the maker adds a new window to made, so the list
            // stays empty until the controller asks. The name is kept as a bare pointer, which is
            // fine for the string literals below.
            return [this, name, kind, origin](IMeetingController *) -> ILayoutWindow * {
                made.append(new RecordingLayoutWindow(QString::fromLatin1(name), kind, origin, &journal));
                return made.last();
            };
        };
        OvLayoutWindowMakers makers;
        makers.suspendedWindow = maker("float", WindowKind_Suspended, RenderOriginShareFloat);
        makers.dualWindowGroup = maker("dual", WindowKind_DualWindow, RenderOriginDualScreen);
        makers.meetingWindow = maker("meeting", WindowKind_Meeting, RenderOriginMeeting);
        makers.speakerBar = maker("bar", WindowKind_SpeakerBar, RenderOriginMeeting);
        OvWindowController::setLayoutWindowMakers(makers);
    }

    ~LayoutWindowFixture()
    {
        // Empty makers replace ours before the windows go, because ours hold a pointer to this
        // fixture.
        OvWindowController::setLayoutWindowMakers(OvLayoutWindowMakers());
        qDeleteAll(made);
    }
};
