#pragma once

#include <ovwebenginepage.h>

// The page of the interactive tool web window. Its "ameral-close" links are the page telling the client
// what the participant did; they are reported and not followed. The main frame stays on the origin the
// client loaded, since tool pages carry the participant's access parameters. GUI thread.
class InteractiveToolH5WebEnginePage : public OvWebEnginePage
{
    Q_OBJECT
public:
    explicit InteractiveToolH5WebEnginePage(OvWebView *parent);

    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

signals:
    void sigHideQuizWindow();
    void sigEvaluationDidSubmitted();
    // 0 submitted, 1 submitted before the end, 2 closed without submitting.
    void sigQuizDidSubmitted(int status);

private:
    // Emits the signal of every close link the address holds; false when it holds none.
    bool reportCloseLinks(const QString &address);
    bool isPageOrigin(const QUrl &url) const;

    QUrl pageOrigin;
};
