#pragma once

#include <QWidget>

// The interpreter's confirmation of the languages to interpret, a plain window in the notice banner.
// GUI thread only.
class TranslatorDialog : public QWidget
{
    Q_OBJECT
public:
    explicit TranslatorDialog(QWidget *parent = nullptr);

signals:
    // The interpreter confirmed; the window then shows the switch bar.
    void sigSureTranslate();
};
