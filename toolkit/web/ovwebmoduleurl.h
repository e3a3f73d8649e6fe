#pragma once

#include <QString>
#include <QUrl>

// The local address of an online page served from a downloaded web module. The entry path comes from a
// downloaded table, so it must resolve to an existing file inside the module's folder; the address is
// built with QUrl so that "#", "?", "%" and blanks in folder names stay part of the path.
struct OvModuleUrlResult
{
    enum Status { Mapped, MissingFile, OutsideFolder };
    Status status = MissingFile;
    QUrl url;         // valid only when mapped
    QString htmlPath; // the path that was looked for
};

// query: the online query, then extraQuery and addParams, each appended only when the online query does
// not already contain it; the online fragment is kept. An empty online query still gives a "?".
OvModuleUrlResult mapToModuleUrl(const QString &folder, const QString &entryPath, const QUrl &onlineUrl,
                                 const QString &extraQuery, const QString &addParams);
