#pragma once

#include "tranlationsource.h"

#include <baseframelessdialog.h>

#include <QPair>

class QLabel;

// Tells the local user that the administrator made them an interpreter, with their two languages; the
// user's confirmation hands the record on so the window can show the switch bar. It stays on top of the
// meeting, outside the window manager's stacking. GUI thread only.
class TranslatorDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit TranslatorDialog(QWidget *parent = nullptr);

    void setTranslationSource(const Translate::TranlationSource &source);

public slots:
    void on_sure_button_clicked();

signals:
    void sigSureTranslate(const Translate::TranlationSource &translation);

private:
    QLabel *m_originalImage;
    QLabel *m_originalLabel;
    QLabel *m_translateImage;
    QLabel *m_translateLabel;
    Translate::TranlationSource m_source;
};

// One side of the interpreter's language pair: its name in the interface language and its flag's key,
// both empty for an id the channels do not list.
struct InterpreterSide
{
    QString name;
    QString iconKey;
};
QPair<InterpreterSide, InterpreterSide> interpreterSides(const Translate::TranlationSource &source);
// Shows the side's flag on the label, nothing without one.
void showInterpreterSide(const InterpreterSide &side, QLabel *image, QLabel *label);
