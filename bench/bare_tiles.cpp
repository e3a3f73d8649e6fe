// The baseline of the meeting CPU benchmark: a window of the given size in device pixels holding a grid of
// native child windows, as many as given, each with a label repainted once a second; shown until the process
// is ended. It scales by the screen's dots per inch as the client does.

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const int width = QString::fromLocal8Bit(argv[1]).toInt();
    const int height = QString::fromLocal8Bit(argv[2]).toInt();
    const int tiles = QString::fromLocal8Bit(argv[3]).toInt();
    const int columns = int(std::ceil(std::sqrt(double(tiles))));
    QWidget window;
    window.resize(QSizeF(QSizeF(width, height) / app.devicePixelRatio()).toSize());
    auto *grid = new QGridLayout(&window);
    std::vector<QLabel *> labels;
    for (int i = 0; i < tiles; ++i) {
        auto *tile = new QWidget(&window);
        tile->setAttribute(Qt::WA_NativeWindow);
        tile->setStyleSheet(QStringLiteral("background-color:black; color:white"));
        auto *label = new QLabel(tile);
        labels.push_back(label);
        grid->addWidget(tile, i / columns, i % columns);
    }
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&labels] {
        const QString now = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
        for (QLabel *label : labels)
            label->setText(now);
    });
    clock.start(1000);
    window.show();
    return QApplication::exec();
}
