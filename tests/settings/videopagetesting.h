#pragma once

#include "fakevideosettingsengine.h"

#include <ovcontainerwidget.h>
#include <ovdialog.h>
#include <ovtoast.h>

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QStringList>

// What the tests of both generations' camera pages look at alike: the preview's engine requests, its
// carrier over the page's frame, the toast and the prompts' buttons.
namespace VideoPageTesting {

const QStringList previewStart{"borrow", "startPreview 7", "openOtherLocalPreview 7"};

inline QString shownToast()
{
    OvToastDialog *toast = OvToast::instance()->currentToast();
    return toast && toast->isVisible() ? toast->label()->text() : QString();
}

inline OvDialogButton *promptButton(QDialog *dialog, int sign)
{
    for (OvDialogButton *button : dialog->findChildren<OvDialogButton *>()) {
        if (button->sign() == sign)
            return button;
    }
    return nullptr;
}

// The preview's carrier over the page's frame.
inline QWidget *previewCarrier(const QWidget *page)
{
    return OvContainerWidget::containerOf(page->findChild<QWidget *>(QStringLiteral("frame_gl")));
}

// The engine's lent cell lies in the carrier.
inline bool cellLaidIn(const FakeVideoSettingsEngine *engine, const QWidget *page)
{
    QWidget *carrier = previewCarrier(page);
    return engine->cell && carrier && carrier->layout()->indexOf(engine->cell) >= 0;
}

} // namespace VideoPageTesting
