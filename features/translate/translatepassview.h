#pragma once

#include "tranlationsource.h"

#include <basewidget.h>

class QFrame;
class QLabel;

// The interpreter's switch bar at the bottom of the video: which of the two languages is spoken now, in
// blue; the second is chosen at start. A press on the other side switches and reports it. GUI thread only.
class TranslatePassView : public BaseWidget
{
    Q_OBJECT
public:
    explicit TranslatePassView(QWidget *parent = nullptr);

    void setTranslationSource(const Translate::TranlationSource &source);
    int currentLanguageId() const { return m_currentId; }

signals:
    void sigToLanguageIdChanged(int languageId);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void selectSide(bool left);

    QFrame *m_leftFrame;
    QFrame *m_rightFrame;
    QLabel *m_leftImage;
    QLabel *m_leftLabel;
    QLabel *m_rightImage;
    QLabel *m_rightLabel;
    QLabel *m_switch;
    Translate::TranlationSource m_source;
    int m_currentId = -1;
};
