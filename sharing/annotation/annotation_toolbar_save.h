#pragma once

#include <baseframelesswidget.h>

#include <QModelIndex>
#include <QString>

class QDateTime;
class QFileSystemModel;
class QTreeView;

// The small window in which the user picks the folder for the pictures of an annotated share: on OK it
// makes a new time-stamped folder inside the folder clicked (before any click, the tree's current folder
// or home) and reports that folder's path, on cancel an empty path. A folder that cannot be made is reported
// with a toast and an empty path. One instance, owned by the AnnotationHandler and hidden when not in use.
// GUI thread only.
class annotation_toolbar_save : public BaseFramelessWidget
{
    Q_OBJECT
public:
    explicit annotation_toolbar_save(QWidget *parent = nullptr);

    void setFolderNamePrefix(const QString &prefix) { m_namePrefix = prefix; }
    QString folderPath() const { return m_folderPath; }
    QTreeView *folderTree() const { return m_folderTree; }
    QFileSystemModel *folderModel() const { return m_folderModel; }
    // As a click on the folder in the tree does.
    void clickFolder(const QModelIndex &index);

    // prefix + "_标注图片_" + the time as yyyyMMddhhmmss; the prefix (a meeting's name) loses whatever
    // would lead the folder out of the chosen one.
    static QString folderNameFor(const QString &prefix, const QDateTime &at);

signals:
    void saveFileFolderPath(const QString &str);

public slots:
    void on_right_clicked();
    void on_cancel_clicked();
    void on_title_cancel_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void openHomeFolder();

    QString m_folderPath;
    QModelIndex m_clickedIndex;
    QString m_namePrefix;
    bool m_folderClicked = false;
    QFileSystemModel *m_folderModel;
    QTreeView *m_folderTree;
};
