// The baseline of the second-launch benchmark: a Qt widget application that starts and ends.

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return 0;
}
