#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Asks the user for a folder or files. Tests answer with scripted paths instead of a modal dialog.
class IFileChooser
{
public:
    virtual ~IFileChooser() = default;
    // Empty when the user cancelled.
    virtual QString chooseFolder(QWidget *parent, const QString &title, const QString &start) = 0;
    virtual QStringList chooseFiles(QWidget *parent, const QString &title, const QString &start,
                                    const QString &filter) = 0;
};

// Qt's own dialog, the same on every desktop.
class QtFileChooser : public IFileChooser
{
public:
    QString chooseFolder(QWidget *parent, const QString &title, const QString &start) override;
    QStringList chooseFiles(QWidget *parent, const QString &title, const QString &start,
                            const QString &filter) override;
};

class FakeFileChooser : public IFileChooser
{
public:
    QString chooseFolder(QWidget *, const QString &, const QString &) override { return folder; }
    QStringList chooseFiles(QWidget *, const QString &, const QString &, const QString &) override
    {
        return files;
    }

    QString folder;
    QStringList files;
};
