#pragma once

#include <QWidget>

// The interpreter's choice of the languages to interpret. GUI thread only.
class TranslatorDialog : public QWidget
{
    Q_OBJECT
public:
    explicit TranslatorDialog(QWidget *parent = nullptr);

signals:
    void sigSureTranslate();
};
