/*
 * Routes file questions through one replaceable chooser: callers ask IFileChooser::instance(),
 * which returns the installed one or a shared QtFileChooser. The Qt version blocks in a modal
 * dialog until the user answers, while the fake returns its preset fields at once and logs the
 * request. The chooser pointer is a plain global without locking or ownership, so an installed
 * chooser must be uninstalled before it dies.
 */
#include "filechooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// Null means that the default chooser is current.
IFileChooser *g_installedChooser = nullptr;
} // namespace

IFileChooser *IFileChooser::instance()
{
    static QtFileChooser defaultChooser;
    return g_installedChooser ? g_installedChooser : &defaultChooser;
}

void IFileChooser::setInstance(IFileChooser *chooser)
{
    g_installedChooser = chooser;
}

QString userFolder(QStandardPaths::StandardLocation kind)
{
    const QString folder = QStandardPaths::writableLocation(kind);
    // A location can be configured without its folder being present, so existence is checked as
    // well as the name.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

QString withFilterSuffix(const QString &file, const QString &filter)
{
    // Captures the word after the first "*." of the filter. With "Images (*.png *.jpg)", "shot"
    // becomes "shot.png" and "shot.jpg" stays. "*.*" captures nothing, so the name is left alone.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QString suffix = pattern.match(filter).captured(1);
    // An empty file means the dialog was cancelled and must stay empty, or the caller would save
    // to a file named just ".png".
    if (file.isEmpty() || suffix.isEmpty() || !QFileInfo(file).suffix().isEmpty())
        return file;
    return file + QLatin1Char('.') + suffix;
}

QString QtFileChooser::chooseFolder(QWidget *parent, const QString &title, const QString &start)
{
    return QFileDialog::getExistingDirectory(parent, title, start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

QString QtFileChooser::chooseFile(QWidget *parent, const QString &title, const QString &start,
                                  const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, start, filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QStringList QtFileChooser::chooseFiles(QWidget *parent, const QString &title, const QString &start,
                                       const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, title, start, filter, nullptr,
                                         QFileDialog::DontUseNativeDialog);
}

QString QtFileChooser::chooseSaveFile(QWidget *parent, const QString &title, const QString &proposed,
                                      const QString &filter)
{
    return withFilterSuffix(QFileDialog::getSaveFileName(parent, title, proposed, filter, nullptr,
                                                         QFileDialog::DontUseNativeDialog),
                            filter);
}

FakeFileChooser::FakeFileChooser()
{
    IFileChooser::setInstance(this);
}

FakeFileChooser::~FakeFileChooser()
{
    // Goes back to Qt's dialog, not to a chooser that was installed before this one.
    IFileChooser::setInstance(nullptr);
}

QString FakeFileChooser::chooseFolder(QWidget *, const QString &title, const QString &start)
{
    // The values follow the field order of Request: kind, title, path, filter. A folder request
    // has no filter.
    requests.append({QStringLiteral("folder"), title, start, QString()});
    return folder;
}

QString FakeFileChooser::chooseFile(QWidget *, const QString &title, const QString &start,
                                    const QString &filter)
{
    requests.append({QStringLiteral("file"), title, start, filter});
    return file;
}

QStringList FakeFileChooser::chooseFiles(QWidget *, const QString &title, const QString &start,
                                         const QString &filter)
{
    requests.append({QStringLiteral("files"), title, start, filter});
    return files;
}

QString FakeFileChooser::chooseSaveFile(QWidget *, const QString &title, const QString &proposed,
                                        const QString &filter)
{
    requests.append({QStringLiteral("save"), title, proposed, filter});
    return saveFile;
}
