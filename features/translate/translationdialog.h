#pragma once

#include <QWidget>

// The listener's choice of an interpretation channel. GUI thread only.
class TranslationDialog : public QWidget
{
    Q_OBJECT
public:
    explicit TranslationDialog(QWidget *parent = nullptr);

signals:
    void sigTranslateDialogClose();
};
