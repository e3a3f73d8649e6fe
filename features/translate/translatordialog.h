#pragma once

#include "tranlationsource.h"

#include <QPair>
#include <QWidget>

class QLabel;

// Tells the local user that the administrator made them an interpreter, with their two languages; the
// user's confirmation hands the record on so the window can show the switch bar. GUI thread only.
class TranslatorDialog : public QWidget
{
    Q_OBJECT
public:
    explicit TranslatorDialog(QWidget *parent = nullptr);

    void setTranslationSource(const Translate::TranlationSource &source);

signals:
    void sigSureTranslate(const Translate::TranlationSource &translation);

private:
    QLabel *m_original;
    QLabel *m_translate;
    Translate::TranlationSource m_source;
};

// The names of the interpreter's two languages in the interface language; empty for a channel not listed.
QPair<QString, QString> translatorLanguageNames(const Translate::TranlationSource &source);
