/*
 * Chooses between two looks when called: a blurred shadow around the card on a translucent dialog,
 * or a card without margins.
 */
#include "cardshadow.h"

#include <ovframelessdialog.h>
#include <ovsysteminfo.h>

#include <QGraphicsDropShadowEffect>
#include <QLayout>

void applyCardShadow(OvFramelessDialog *dialog, QLayout *outer, QWidget *card)
{
    // Both the dialog's own attribute and the desktop's composition are needed for the shadow.
    if (!dialog->testFramelessAttribute(OvFL::Effect) || !OvHDPIScaling::isCompositionEnabled()) {
        outer->setContentsMargins(0, 0, 0, 0);
        return;
    }
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#444444")));
    shadow->setBlurRadius(5);
    card->setGraphicsEffect(shadow);
    dialog->setAttribute(Qt::WA_TranslucentBackground);
}
