#pragma once

#include <QWidget>

class QPushButton;

// The interpreter's switch bar at the bottom of the video: which of the two languages is spoken now.
// GUI thread only.
class TranslatePassView : public QWidget
{
    Q_OBJECT
public:
    explicit TranslatePassView(QWidget *parent = nullptr);

    // The two language ids the interpreter switches between.
    void setLanguages(int first, int second);

signals:
    void sigToLanguageIdChanged(int languageId);

private:
    QPushButton *m_first;
    QPushButton *m_second;
    int m_firstId = 0;
    int m_secondId = 0;
};
