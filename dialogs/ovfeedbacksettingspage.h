#pragma once

#include <baseframelessdialog.h>
#include <ovcloudconfiginterface.h>

#include <QList>

class OvFeedbackEngine;
class QTimer;

// The text a comment is uploaded with: the line feeds go, everything else (carriage returns too) stays.
QString feedbackUploadText(const QString &comment);

// The bar's value after an engine report of `percent` at `value`: that share of the remaining distance,
// truncated, so reports compound; 100 or more fills the bar. A negative or NaN report gives -1 (ignored).
int feedbackProgressAfterReport(int value, double percent);

// The quick-feedback dialog: the user's comment goes with the client's logs to the engine, and the dialog
// shows the upload creeping in 500 ms steps while the engine is silent, then moving by the engine's reports,
// and ends on the log id the server gave or on a failure with a retry. Only the result of its own pending
// submit counts. Closing it during the upload cancels the upload and brings back the comment. GUI thread
// only.
class OvFeedbackSettingsPage : public BaseFramelessDialog, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    // The pages of the form's stack.
    enum Page { EditingPage = 0, UploadingPage = 1, SucceededPage = 2, FailedPage = 3 };
    static constexpr int progressInterval = 500;
    static constexpr int textEnableDelay = 2000;

    // Takes the engine.
    OvFeedbackSettingsPage(QWidget *parent, OvFeedbackEngine *engine);
    ~OvFeedbackSettingsPage() override;

    void onCloudConfigChanged(QMap<QString, QString> config) override;
    // The height the pages need: the comment page grows by the service panel while that shows; every
    // other page takes the stack's height.
    int formHeight() const;

signals:
    void sigMeetingStart(const QString &callNumber);
    void feedback2Back();
    void sigCloseAction();

public slots:
    void onFeedBackTextChanged();
    void onUplogClicked();
    void onUplogCallback(bool isSuccess, const QString &id);
    void onRefreshFeatures();
    void onCloseBtnClicked();
    void onCopyLogIdClicked();
    void onLogUploadPercent(double percent);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void setProgress(int value);
    void startProgressTimer();
    void onProgressTimeout();
    void retranslate();

    Form *form;
    OvFeedbackEngine *m_engine;
    bool uploading = false;
    bool cancelled = false;
    // One timer for every submit, restarted by each.
    QTimer *progressTimer;
    QList<int> progressSteps;
    int stepIndex = 0;
    bool progressStopped = false;
    int progressValue = 0;
    QString styleSheetText;
    QTimer *textEnableTimer;
    QString servicePhoneNumber;
};
