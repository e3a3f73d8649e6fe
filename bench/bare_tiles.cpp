// The baseline of the meeting CPU benchmark: a window of the given size holding a grid of native child
// windows, as many as given, each with a label repainted once a second; shown until the process is ended.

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
    QApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const int width = QString::fromLocal8Bit(argv[1]).toInt();
    const int height = QString::fromLocal8Bit(argv[2]).toInt();
    const int tiles = QString::fromLocal8Bit(argv[3]).toInt();
    const int columns = int(std::ceil(std::sqrt(double(tiles))));
    QWidget window;
    window.resize(width, height);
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
