#pragma once

#include <QObject>
#include <QString>

class QDateTime;

// Picks the folder for the pictures of an annotated share through the system's folder chooser: on OK it
// makes a new time-stamped folder inside the chosen one and reports that folder's path, on cancel an empty
// path. One instance, owned by the AnnotationHandler. GUI thread only.
class annotation_toolbar_save : public QObject
{
    Q_OBJECT
public:
    explicit annotation_toolbar_save(QObject *parent = nullptr);

    void setFolderNamePrefix(const QString &prefix) { m_namePrefix = prefix; }
    // Runs the chooser modally and reports through saveFileFolderPath.
    void showModal();
    bool isShown() const { return m_shown; }

    // prefix + "_标注图片_" + the time as yyyyMMddhhmmss; the prefix (a meeting's name) loses whatever
    // would lead the folder out of the chosen one.
    static QString folderNameFor(const QString &prefix, const QDateTime &at);

signals:
    void saveFileFolderPath(const QString &path);

private:
    QString m_namePrefix;
    QString m_lastFolder;
    bool m_shown = false;
};
