// Measures what embedded web views cost in memory: the proportional set size (PSS) of this process and
// of all its web-engine descendants, after (a) a top-level window without a page, (b) one view with a
// local page, (c) a second such view and (d) both views deleted. Prints MB and the ratio to (a).

#include "benchverdict.h"

#include <ovwebview.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

struct Sample
{
    const char *stage;
    double pssMb = 0;
    int webProcesses = 0;
};

qint64 pssKb(qint64 pid)
{
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : rollup.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

qint64 parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // "pid (name) state ppid ...": the name may hold blanks, so read after its closing parenthesis.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : -1;
}

std::vector<qint64> descendants(qint64 root)
{
    std::vector<qint64> found{root};
    bool grew = true;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    while (grew) {
        grew = false;
        for (const QString &entry : entries) {
            bool isPid = false;
            const qint64 pid = entry.toLongLong(&isPid);
            if (!isPid || std::find(found.begin(), found.end(), pid) != found.end())
                continue;
            if (std::find(found.begin(), found.end(), parentOf(pid)) != found.end()) {
                found.push_back(pid);
                grew = true;
            }
        }
    }
    return found;
}

Sample measure(const char *stage)
{
    // Let the engine's processes settle before reading.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    Sample sample{stage};
    qint64 total = 0;
    for (qint64 pid : descendants(getpid())) {
        total += pssKb(pid);
        if (pid != getpid())
            ++sample.webProcesses;
    }
    sample.pssMb = total / 1024.0;
    return sample;
}

bool loadPage(OvWebView *view, const QUrl &page)
{
    QSignalSpy finished(view, &OvWebView::sigLoadFinished);
    view->load(page);
    return finished.wait(30000) && finished.first().first().toBool();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The web engine's module is built into the client's folder.
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("page.html")));
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly))
        return 1;
    file.write("<html><body><h1>local page</h1><p>for the memory benchmark</p></body></html>");
    file.close();
    const QUrl page = QUrl::fromLocalFile(file.fileName());

    // The frameless window base is not in this build yet; a plain top-level window stands in for it.
    QWidget window;
    window.resize(1000, 700);
    auto *layout = new QVBoxLayout(&window);
    window.show();
    std::vector<Sample> samples{measure("(a) window, no page")};

    auto *first = new OvWebView(&window);
    layout->addWidget(first);
    if (!loadPage(first, page))
        return 2;
    samples.push_back(measure("(b) one view"));

    auto *second = new OvWebView(&window);
    layout->addWidget(second);
    if (!loadPage(second, page))
        return 2;
    samples.push_back(measure("(c) two views"));

    delete first;
    delete second;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    samples.push_back(measure("(d) both deleted"));

    const double base = samples.front().pssMb;
    for (const Sample &sample : samples)
        std::printf("%-22s %8.1f MB  ratio %5.2f  web processes %d\n", sample.stage, sample.pssMb,
                    base > 0 ? sample.pssMb / base : 0.0, sample.webProcesses);
    const double firstCost = samples[1].pssMb - samples[0].pssMb;
    const double secondCost = samples[2].pssMb - samples[1].pssMb;
    benchverdict::atMost("second view / first view cost", firstCost > 0 ? secondCost / firstCost : 0.0, 0.5);
    benchverdict::atMost("web processes before a view", samples[0].webProcesses, 0, "");
    return 0;
}
