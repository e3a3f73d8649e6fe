// The avatar editor redraws, encodes and rewrites its crop on every zoom step and drag move. Times one
// zoom step (decode at the zoomed size, scale, paint, grab, encode, write) and one drag move (paint, grab,
// encode, write) of a 4000 x 3000 JPEG against one plain decode of the file plus a scale to the frame.

#include "benchverdict.h"

#include <ovavatarservice.h>
#include <ovedituserheadwidget.h>
#include <ovedituserprofilewidget.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

namespace {
constexpr int kRuns = 7;
constexpr int kRounds = 6;

// Gives the editor fixed answers and drops every picture handed back to it, so no upload or
// account change enters the timings.
class BenchAvatarService : public OvAvatarService
{
public:
    QString displayName() const override { return QStringLiteral("Bench"); }
    QString profilePicture() const override { return QString(); }
    void setProfilePicture(const QString &) override {}
    QString accountText() const override { return QStringLiteral("bench"); }
    QString phoneText() const override { return QString(); }
    int userId() const override { return 1; }
    QString enterpriseId() const override { return QString(); }
    bool inEnterprise() const override { return false; }
    QString enterpriseName() const override { return QString(); }
    bool nameAvatarsForbidden() const override { return false; }
    void updateProfilePicture(const QString &) override {}
};

// The best of kRuns runs of kRounds calls, in nanoseconds per call.
qint64 best(const std::function<void()> &step)
{
    // Starts at the largest value so that the first run always replaces it.
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int round = 0; round < kRounds; ++round)
            step();
        // The fastest run counts because other load on the machine can only lengthen a run.
        fastest = std::min(fastest, timer.nsecsElapsed() / kRounds);
    }
    return fastest;
}

QString writePhoto(const QString &folder)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(0.5, Qt::yellow);
    gradient.setColorAt(1, Qt::darkRed);
    painter.fillRect(image.rect(), gradient);
    // Positions and hues follow from i alone, so each start draws the same picture: i = 42 gives x
    // 4074 % 4000 = 74, y 2562 and hue 1554 % 360 = 114.
    for (int i = 0; i < 400; ++i)
        painter.fillRect((i * 97) % 4000, (i * 61) % 3000, 40, 40, QColor::fromHsv((i * 37) % 360, 200, 220));
    painter.end();
    const QString path = folder + QStringLiteral("/photo.jpg");
    image.save(path, "JPEG", 90);
    return path;
}
} // namespace

int main(int argc, char *argv[])
{
    // Comes before the editor exists, so that standard paths looked up from here on lead to Qt's
    // test locations instead of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString photo = writePhoto(folder.path());
    // Declared before the editor, which holds a pointer to it, and therefore destroyed after it.
    BenchAvatarService service;
    OvEditUserHeadWidget editor(nullptr, &service);
    editor.setAvatarPath(photo);
    OvEditUserProfileWidget *area = editor.cropArea();

    const qint64 baseline = best([&] {
        const QImage decoded = QImageReader(photo).read();
        // 413 x 310 keeps the photo's 4:3 shape (413 * 3 / 4 = 309.75), so ignoring the aspect
        // ratio distorts nothing visible.
        const QImage scaled = decoded.scaled(413, 310, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A failed decode also ends up null here; without the stop it would pass as a very fast
        // baseline.
        if (scaled.isNull())
            std::abort();
    });
    // Lives outside the step, so the sweep between 1.0 and 2.0 carries on from one run to the next
    // and turns round at either end.
    bool zoomingIn = true;
    const qint64 zoom = best([&] {
        if (area->zoom() >= 2.0)
            zoomingIn = false;
        else if (area->zoom() <= 1.0)
            zoomingIn = true;
        if (zoomingIn)
            editor.on_btn_max_clicked();
        else
            editor.on_btn_min_clicked();
    });
    // Sent once, untimed, so that the moves below arrive as a drag with the button held.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, 150), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(area, &press);
    int step = 0;
    const qint64 drag = best([&] {
        // Alternates between 147 and 153, so no move repeats the position before it.
        const qreal x = 150 + ((step++ % 2) ? 3 : -3);
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 150), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
    });
    std::printf("plain decode and scale of 4000x3000: %.2f ms\n", baseline / 1e6);
    std::printf("zoom step: %.2f ms; drag move: %.2f ms\n", zoom / 1e6, drag / 1e6);
    // The cast keeps the fraction: 29 ms against 20 ms gives 1.45, where whole-number division
    // would give 1.
    benchverdict::atMost("zoom step / plain decode and scale", double(zoom) / baseline, 1.5);
    benchverdict::atMost("drag move / plain decode and scale", double(drag) / baseline, 0.3);
    return 0;
}
