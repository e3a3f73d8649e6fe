#pragma once

#include "tranlationsource.h"

#include <QWidget>

class QPushButton;

// The interpreter's switch bar at the bottom of the video: which of the two languages is spoken now; the
// second is chosen at start. GUI thread only.
class TranslatePassView : public QWidget
{
    Q_OBJECT
public:
    explicit TranslatePassView(QWidget *parent = nullptr);

    void setTranslationSource(const Translate::TranlationSource &source);
    int currentLanguageId() const { return m_currentId; }

signals:
    void sigToLanguageIdChanged(int languageId);

private:
    void choose(int languageId);

    QPushButton *m_left;
    QPushButton *m_right;
    Translate::TranlationSource m_source;
    int m_currentId = -1;
};
