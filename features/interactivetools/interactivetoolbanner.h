#pragma once

#include <QString>

// What the interactive tools need of the meeting window's notice banner: their one notice (type 8), shown,
// hidden, laid out with or without a button, and its texts. The banner implements it; the tools never see
// the meeting window. GUI thread only.
class InteractiveToolBanner
{
public:
    // Layouts of setNotifyStyle.
    enum { LayoutWithButton = 0, LayoutTextOnly = 2 };

    virtual ~InteractiveToolBanner() = default;
    virtual void showNotify(int type) = 0;
    virtual void hideNotify(int type) = 0;
    // Rebuilds the notice in a layout.
    virtual void setNotifyStyle(int type, int layout) = 0;
    // An empty part is left as it is.
    virtual void setNotifyTexts(int type, const QString &text, const QString &buttonText,
                                const QString &buttonIcon) = 0;
};
