#pragma once

#include <QWidget>

// The strip at the bottom of the video while an interpreter speaks. GUI thread only.
class TranslatePassView : public QWidget
{
    Q_OBJECT
public:
    explicit TranslatePassView(QWidget *parent = nullptr);
};
