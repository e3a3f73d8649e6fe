#include "firstwindowshown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <QWindow>

#include <utility>

namespace {

// Watches the application's events until a window's first expose, then hands the waiting jobs to the event
// loop: they run once that expose (and the paint it brings) is done.
class Watcher : public QObject
{
public:
    void add(QObject *context, std::function<void()> job)
    {
        if (m_shown) {
            QTimer::singleShot(0, context, std::move(job));
            return;
        }
        if (m_jobs.isEmpty())
            QCoreApplication::instance()->installEventFilter(this);
        m_jobs.append({context, std::move(job)});
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow *>(watched)->isExposed()) {
            m_shown = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { runJobs(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    struct Job
    {
        QPointer<QObject> context;
        std::function<void()> run;
    };

    void runJobs()
    {
        const QVector<Job> jobs = std::exchange(m_jobs, {});
        for (const Job &job : jobs) {
            if (job.context)
                job.run();
        }
    }

    bool m_shown = false;
    QVector<Job> m_jobs;
};

Watcher &watcher()
{
    // Kept until the process ends, as the application object is.
    static Watcher *const instance = new Watcher;
    return *instance;
}

} // namespace

void FirstWindowShown::then(QObject *context, std::function<void()> job)
{
    watcher().add(context, std::move(job));
}
