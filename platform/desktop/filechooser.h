#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>

class QWidget;

// Asks the user for a folder, files to open or a file to save. Qt's own (non-native) dialog is current
// by default; tests install a fake that answers scripted paths instead of showing a modal dialog.
// GUI thread only.
class IFileChooser
{
public:
    virtual ~IFileChooser() = default;
    // Each answer is empty when the user cancelled.
    virtual QString chooseFolder(QWidget *parent, const QString &title, const QString &start) = 0;
    virtual QString chooseFile(QWidget *parent, const QString &title, const QString &start,
                               const QString &filter) = 0;
    virtual QStringList chooseFiles(QWidget *parent, const QString &title, const QString &start,
                                    const QString &filter) = 0;
    virtual QString chooseSaveFile(QWidget *parent, const QString &title, const QString &proposed,
                                   const QString &filter) = 0;

    // The current chooser.
    static IFileChooser *instance();
    // Installs another chooser (not owned); null returns to Qt's dialog.
    static void setInstance(IFileChooser *chooser);
};

// The user's folder of that kind (pictures, videos, documents), or the home folder where the desktop has
// none: many homes lack some of them.
QString userFolder(QStandardPaths::StandardLocation kind);
// A file to save, given the suffix of the filter's first pattern when its name has none.
QString withFilterSuffix(const QString &file, const QString &filter);

// Qt's own dialog, the same on every desktop.
class QtFileChooser : public IFileChooser
{
public:
    QString chooseFolder(QWidget *parent, const QString &title, const QString &start) override;
    QString chooseFile(QWidget *parent, const QString &title, const QString &start,
                       const QString &filter) override;
    QStringList chooseFiles(QWidget *parent, const QString &title, const QString &start,
                            const QString &filter) override;
    QString chooseSaveFile(QWidget *parent, const QString &title, const QString &proposed,
                           const QString &filter) override;
};

// Answers the scripted paths and records each request's title and start or proposed path. Installs
// itself while it lives.
class FakeFileChooser : public IFileChooser
{
public:
    struct Request
    {
        QString kind; // "folder", "file", "files" or "save"
        QString title;
        QString path;
        QString filter;
    };

    FakeFileChooser();
    ~FakeFileChooser() override;
    FakeFileChooser(const FakeFileChooser &) = delete;
    FakeFileChooser &operator=(const FakeFileChooser &) = delete;

    QString chooseFolder(QWidget *parent, const QString &title, const QString &start) override;
    QString chooseFile(QWidget *parent, const QString &title, const QString &start,
                       const QString &filter) override;
    QStringList chooseFiles(QWidget *parent, const QString &title, const QString &start,
                            const QString &filter) override;
    QString chooseSaveFile(QWidget *parent, const QString &title, const QString &proposed,
                           const QString &filter) override;

    QString folder;
    QString file;
    QStringList files;
    QString saveFile;
    QList<Request> requests;
};
