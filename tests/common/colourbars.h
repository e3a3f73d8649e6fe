#pragma once

#include <QColor>
#include <QImage>
#include <QScreen>
#include <QWindow>

// Whether the window shows the stand-in engine's test picture, read back from the X server: its left, middle
// and right bars are light grey, green and blue.
inline bool showsColourBars(const QWindow *shown)
{
    const QImage image = shown->screen()->grabWindow(shown->winId()).toImage();
    if (image.width() < 14)
        return false;
    const int y = image.height() / 3;
    auto near = [](QColor actual, QColor expected) {
        return qAbs(actual.red() - expected.red()) < 40 && qAbs(actual.green() - expected.green()) < 40 &&
               qAbs(actual.blue() - expected.blue()) < 40;
    };
    const int bar = image.width() / 7;
    return near(image.pixelColor(bar / 2, y), QColor(235, 235, 235)) &&
           near(image.pixelColor(bar * 3 + bar / 2, y), QColor(16, 235, 16)) &&
           near(image.pixelColor(bar * 6 + bar / 2, y), QColor(16, 16, 235));
}
