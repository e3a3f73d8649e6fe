#pragma once

#include <QString>
#include <QStringList>

// Hands a downloaded update package to the desktop. A Debian package goes to the desktop's handler for it
// (its package installer, which asks the user for consent before anything is installed), and only where the
// desktop names one: the opener itself starts even where nothing would handle the file. Any other file is
// not opened, only the folder that holds it, so nothing downloaded is ever run by the client itself.
// GUI thread only.
class IPackageOpener
{
public:
    virtual ~IPackageOpener() = default;
    // Whether a handler of the desktop took the package.
    virtual bool open(const QString &path) = 0;
};

class PackageOpener : public IPackageOpener
{
public:
    bool open(const QString &path) override;
};

// Records the paths for tests and answers with `result`.
class FakePackageOpener : public IPackageOpener
{
public:
    bool open(const QString &path) override
    {
        opened.append(path);
        return result;
    }
    QStringList opened;
    bool result = true;
};
