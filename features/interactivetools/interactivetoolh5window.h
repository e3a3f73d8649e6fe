#pragma once

#include <baseframelessdialog.h>

class AnswerFinishedWidget;
class ImageButton;
class OvWebView;
class QLabel;

// The frameless window in which a participant answers a quiz, votes, evaluates or reads a result: a title
// row with a close button over the tool's page. The page's closing links come out as signals; the close
// button (and the page's own close link) hide the window. After an answer submitted before the end, its
// next showing shows the answer-submitted view instead of the page. GUI thread.
class InteractiveToolH5Window : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit InteractiveToolH5Window(QWidget *parent = nullptr);

    // Loads the address unless it is the one loaded last.
    void loadUrl(const QString &url);
    void setTitle(const QString &title);
    // Tells the page that the tool has ended at that time (ms since 1970).
    void setEndTime(const QString &endTime);

    // The address loaded last.
    QString currentUrl() const { return _url; }
    OvWebView *webView() const { return _webView; }
    AnswerFinishedWidget *answerFinishedWidget() const { return _answerFinishedWidget; }
    ImageButton *closeButton() const { return bt_closed; }

signals:
    void sigHideQuizWindow();
    void sigEvaluationDidSubmitted();
    void sigQuizDidSubmitted(int status);

public slots:
    void onHideQuizWindow();
    void onEvaluationDidSubmitted();
    void onQuizDidSubmitted(int status);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void showAnswerView();

    QWidget *widget_container = nullptr;
    QLabel *lb_title = nullptr;
    ImageButton *bt_closed = nullptr;
    OvWebView *_webView = nullptr;
    QString _url;
    AnswerFinishedWidget *_answerFinishedWidget = nullptr;
    bool _answerFinished = false;
};
