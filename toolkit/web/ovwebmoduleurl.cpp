/*
 * Finds the entry file in a module's folder, checks that it really lies there, and gives its file
 * address the online page's query and fragment. Each early return leaves the url empty.
 */
#include "ovwebmoduleurl.h"

#include <QDir>
#include <QFileInfo>

OvModuleUrlResult mapToModuleUrl(const QString &folder, const QString &entryPath, const QUrl &onlineUrl,
                                 const QString &extraQuery, const QString &addParams)
{
    OvModuleUrlResult result;
    result.htmlPath = folder + QLatin1Char('/') + entryPath;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QFileInfo html(result.htmlPath);
    const QString canonicalHtml = html.canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalHtml.isEmpty() || !html.isFile())
        return result;
    // Both paths have links and ".." resolved. The added slash keeps "/m/app2/a.html" out of the
    // folder "/m/app".
    if (!canonicalHtml.startsWith(canonicalFolder + QLatin1Char('/'))) {
        result.status = OvModuleUrlResult::OutsideFolder;
        return result;
    }

    const QString onlineQuery = onlineUrl.query(QUrl::FullyEncoded);
    QString query = onlineQuery;
    // Appended without a separator, so the text brings its own: "a=1" and "&b=2" give "a=1&b=2".
    if (!extraQuery.isEmpty() && !onlineQuery.contains(extraQuery))
        query += extraQuery;
    if (!addParams.isEmpty() && !onlineQuery.contains(addParams))
        query += addParams;
    QUrl url = QUrl::fromLocalFile(canonicalHtml);
    // A null query would drop the "?", an empty one keeps it.
    url.setQuery(query.isNull() ? QString(QLatin1String("")) : query, QUrl::TolerantMode);
    const QString fragment = onlineUrl.fragment(QUrl::FullyEncoded);
    if (!fragment.isEmpty())
        url.setFragment(fragment, QUrl::TolerantMode);
    result.status = OvModuleUrlResult::Mapped;
    result.url = url;
    return result;
}
