#pragma once

#include <basepagerwidget.h>
#include <ovcloudconfiginterface.h>

class OvFeedbackEngine;
class QTimer;

// The older settings stack's feedback page: the user's comment goes up with the client's logs, and a
// service panel offers the hotline, a video call to customer service and, in the maker's edition, its
// service account and web site. The comment stays in the box until an upload succeeds. GUI thread only.
class FeedbackSettingsPage : public BasePagerWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    static constexpr int textEnableDelay = 2000;

    // The page owns the engine; null: one on the process-wide adaptor.
    explicit FeedbackSettingsPage(QWidget *parent = nullptr, OvFeedbackEngine *engine = nullptr);
    ~FeedbackSettingsPage() override;

    void onPageCommand(int) override {}
    void onCloudConfigChanged(QMap<QString, QString> config) override;

signals:
    void sigMeetingStart(const QString &callNumber);

public slots:
    void onFeedBackTextChanged();
    void onUplogClicked();
    void onUplogCallback(bool isSuccess);
    void onRefreshFeatures();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void refreshServiceTexts();
    QString serviceVideoNumber() const;
    void updateVideoServiceLine(const QString &showValue);
    void onVideoServiceLinkActivated();
    void onVideoServiceDialogClicked(int sign, const QString &number);

    Form *form;
    OvFeedbackEngine *m_engine;
    bool m_uploading = false;
    QTimer *m_textEnableTimer;
    QString m_phoneNumber;
};
