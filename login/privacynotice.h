#pragma once

#include <basewidget.h>

#include <functional>

class QLabel;
class QPushButton;
class QTextBrowser;
class QUrl;

// The consent window of the older pre-login generation: the service agreement and the privacy policy with
// their links. Agreeing stores the consent flag and tells the owner, who closes the window; declining closes
// it, tells the owner and ends the application. Only web addresses are opened. GUI thread only.
class privacyNotice : public BaseWidget
{
    Q_OBJECT
public:
    explicit privacyNotice(QWidget *parent = nullptr);

    // Told true on agreement, false on refusal; may stay empty.
    std::function<void(bool)> consentCallback;

public slots:
    void on_bt_agree_clicked();
    void on_bt_no_clicked();
    void onService();
    void onPrivacy();
    void sltOpenURL(const QUrl &url);
    void onLanguageChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    void onAnchorClicked(const QUrl &url);

    QWidget *m_trueWidget;
    QLabel *m_title;
    QTextBrowser *m_textBrowser;
    QPushButton *m_agree;
    QPushButton *m_no;
};
