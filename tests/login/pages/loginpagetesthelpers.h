#pragma once

#include <QString>
#include <QWidget>

// Keeps a page's picture when TAMARO_SCREENSHOT_DIR names a folder, to compare it with the form by eye.
inline void saveLoginPageShot(QWidget &widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget.grab().save(folder + QLatin1Char('/') + name);
}
