#pragma once

#include <baseframelesswidget.h>

class QButtonGroup;
class QEvent;
struct OvHomeWidgetForm;

// Values of OvHomeWidget::onclicktype: the navigation button the user clicked.
enum OvHomeWidget_ClickType : int {
    OvHomeWidget_ClickMeeting = 0,
    OvHomeWidget_ClickAddressBook = 1,
    OvHomeWidget_ClickFolder = 2,
    OvHomeWidget_ClickNotice = 3,
    OvHomeWidget_ClickSetting = 4,
};
Q_DECLARE_METATYPE(OvHomeWidget_ClickType)

// The frameless home window: navigation bar, title strip with its warning and window buttons, the page stack
// and a cover that dims the window under a modal prompt. It holds no business logic: the presenter inserts
// and selects the pages and acts on the signals. It reaches the engine only through its presenter (a resume
// from dormancy asks for a reconnect). GUI thread only.
class OvHomeWidget : public BaseFramelessWidget
{
    Q_OBJECT
public:
    explicit OvHomeWidget(QWidget *parent = nullptr);
    ~OvHomeWidget() override;

    void insertPage(QWidget *page, int index);
    void setCurrentPage(int index);
    // Lights the navigation button: a page button stays the one lit of the three; the notice and settings
    // buttons follow their windows, lit while they are open.
    void setNavigationChecked(OvHomeWidget_ClickType type, bool checked);
    void setNoticeHasMessage(bool hasMessage);
    void setSettingHasMessage(bool hasMessage);
    void setWarning(bool show, const QString &text);
    void showCoverView();
    // The avatar shows this name from its next refresh on.
    void setUserDisplayName(const QString &name);
    void refreshAvatar();

public slots:
    void onLogout();

signals:
    void onProfileCreateClicked();
    void onAccountClicked();
    void onEditedUserPhotoError();
    void onclicktype(OvHomeWidget_ClickType type);
    void onShowEvent();
    void onHideEvent();
    void onAwakeEvent(QEvent *event);
    void titleDoubleClicked(bool isleft);
    void sigLogout();
    void sigToMax(bool isToMax);
    // The computer resumed from dormancy: the signalling channel should reconnect.
    void sigResumedFromDormancy();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool onDormancyStateChanged(bool dormancy) override;
    void onTitleDoubleClicked(bool leftClick) override;

private:
    void init();
    void applyWarning();
    void toggleMaximized();
    void fitCoverView();

    OvHomeWidgetForm *m_form;
    QButtonGroup *m_pageButtons = nullptr;
    QWidget *m_coverView = nullptr;
    bool m_warningShown = false;
    QString m_warningText;
};
