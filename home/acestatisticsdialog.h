#pragma once

#include <baseframelessdialog.h>

class QCheckBox;

// The support window that turns on the echo-cancellation debug recordings for the following calls. It only
// reports the user's decision; it keeps the check box's state between showings. GUI thread only.
class ACEStatisticsDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    ACEStatisticsDialog(QWidget *parent, const QString &dataRoot);

    // The notice shown in the window, naming the dump folder.
    static QString noticeText(const QString &dumpFolder);

signals:
    void sigEnableAudioDump();

private:
    QCheckBox *m_checkBox;
};
