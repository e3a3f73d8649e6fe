#include "filechooser.h"

#include <QFileDialog>

QString QtFileChooser::chooseFolder(QWidget *parent, const QString &title, const QString &start)
{
    return QFileDialog::getExistingDirectory(parent, title, start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

QStringList QtFileChooser::chooseFiles(QWidget *parent, const QString &title, const QString &start,
                                       const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, title, start, filter, nullptr,
                                         QFileDialog::DontUseNativeDialog);
}
