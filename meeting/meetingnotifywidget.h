#pragma once

#include <interactivetoolbanner.h>
#include <ovcloudconfiginterface.h>
#include <ovlayoutbanner.h>
#include <ovtoast.h>

#include <QMap>
#include <QMargins>
#include <QTime>

class ImageButton;
class InoutReminderView;
class OvWatermark;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;

// The meeting window's notice banner over the video area: up to nine short notices stacked at its top
// left (recording clocks, requests, locked layout, main venue, listening ban, quizzes), the video grid's
// paging buttons, the join/leave reminder, the watermark and, in the content-only mode, the share panel.
// Clicks go out as signals. GUI thread only.
class MeetingNotifyWidget : public OvLayoutBanner,
                            public OvCloudConfigInterface,
                            public InteractiveToolBanner,
                            public OvToastArea
{
    Q_OBJECT
public:
    // Form styles of rebuildNotice.
    enum NoticeStyle { ButtonStyle = 0, IconStyle = 1, TextStyle = 2 };

    // pagingSuppressed keeps the paging buttons hidden (the content-only window mode).
    MeetingNotifyWidget(QWidget *parent, bool pagingSuppressed);
    ~MeetingNotifyWidget() override;

    void showNotify(int type) override;
    void hideNotify(int type) override;
    bool isNotifyShown(int type) const { return m_notices.contains(type); }
    void rebuildNotice(int type, int style);
    // Replaces each non-empty part of a shown notice.
    void updateNotice(int type, const QString &label, const QString &buttonText, const QString &icon);
    // The interactive tools' names for the two above.
    void setNotifyStyle(int type, int layout) override { rebuildNotice(type, layout); }
    void setNotifyTexts(int type, const QString &text, const QString &buttonText,
                        const QString &buttonIcon) override
    {
        updateNotice(type, text, buttonText, buttonIcon);
    }
    // The label text of a shown notice; empty when it is not shown.
    QString noticeText(int type) const;
    void setElementVisible(int element, bool visible, const QString &text);
    void clearNotices();
    void showInOutReminder(const QStringList &names, const QString &kind);
    // The bands along the banner's edges that the video grid leaves free, so that no notice covers a tile's
    // name or buttons: the top band of the notices (the speaker bar stands at its right end), a page
    // button's column while it shows, and at the bottom the join/leave reminder's rows above the
    // subtitle's band.
    QMargins noticeBands() const;
    // The band the host subtitle takes at the bottom; the reminder stands above it.
    void setSubtitleBand(int height);
    int subtitleBand() const { return m_subtitleBand; }
    // A bar of another window over the banner's top left (the annotation tool bar), in the banner's
    // coordinates, or an empty rectangle: the notices stack below it.
    void setTopLeftBar(const QRect &bar);
    // The band the caption strip takes above the subtitle's; the reminder stands above both.
    void setCaptionBand(int height);
    // A toast over the banner keeps clear of its notices and the speaker bar: moved sideways within its
    // row where that is enough, else down below them.
    QRect toastPlace(const QRect &wanted) const override;

    void setPageText(const QString &text) override;
    void setPageButtonStyle(int style) override;
    void setHomeButtonVisible(bool visible) override;
    void setPagingSuppressed(bool suppressed);
    bool isPagingSuppressed() const { return m_pagingSuppressed; }

    void setShareForm(bool sharing);
    void setShareFormSuppressed(bool suppressed) { m_shareFormSuppressed = suppressed; }
    void setShareButtonBlocked(bool first, bool second);
    void setShareBackgroundHidden(bool hidden);
    bool isShareBackgroundHidden() const { return m_shareBackgroundHidden; }
    // The watermark overlay shows while the text is not empty.
    void setWatermarkText(const QString &text);
    bool isWatermarkShown() const;
    bool isClosedByUser() const { return m_closedByUser; }
    void clearClosed() { m_closedByUser = false; }
    // The network notice is kept for the share toolbar's tips; the banner itself has no place for it.
    void setNetworkNotice(const QString &text) { m_networkNotice = text; }
    QString networkNotice() const { return m_networkNotice; }

    QWidget *noticeArea() const { return m_noticeArea; }
    QWidget *statusArea() const { return m_statusArea; }
    QToolButton *nextPageButton() const { return m_next; }
    QToolButton *prePageButton() const { return m_pre; }
    QToolButton *homeButton() const { return m_home; }
    QPushButton *shareButton() const { return m_shareButton; }
    QLabel *statusLabel() const { return m_statusLabel; }
    bool isLocalTimerActive() const;
    bool isCloudTimerActive() const;

    void onCloudConfigChanged(QMap<QString, QString> config) override;

public slots:
    void onPreButton(bool enabled) override;
    void onNextButton(bool enabled) override;
    void onRecordStateChanged(int state);
    void onLocalRecordTimerEvent();
    void onCloudRecordTimerEvent();

signals:
    void sigContentShareClicked();
    void sigNoticeBandsChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool buildButtonNotice(int type, const QString &label, const QString &buttonText);
    QToolButton *addNoticeButton(int type, QWidget *background, const QString &buttonText);
    static void setNoticeButtonText(QToolButton *button, const QString &buttonText);
    bool buildIconNotice(int type, const QString &label, const QString &icon);
    bool buildTextNotice(int type, const QString &label);
    QWidget *newContainer(const char *name);
    void storeNotice(int type, QWidget *container);
    QString cloudText() const;
    void placeButtons();
    void raisePageButtons();
    void placeBands();
    int reminderBand() const;
    QRect noticeStack() const;

    QWidget *m_noticeArea;
    QVBoxLayout *m_noticeLayout;
    QToolButton *m_pre;
    QToolButton *m_home;
    QToolButton *m_next;
    QWidget *m_shareWidget;
    ImageButton *m_statusIcon;
    QLabel *m_statusLabel;
    QPushButton *m_shareButton;
    QWidget *m_reminderArea;
    QWidget *m_statusArea;
    QLabel *m_background;
    OvWatermark *m_watermark = nullptr;
    InoutReminderView *m_reminder = nullptr;
    QTimer *m_localTimer;
    QTimer *m_cloudTimer;
    QTime m_localClock;
    QTime m_cloudClock;
    QMap<int, QWidget *> m_notices;
    int m_cloudState = 0;
    bool m_pagingSuppressed;
    bool m_shareFormSuppressed = false;
    bool m_shareBlockedFirst = false;
    bool m_shareBlockedSecond = false;
    bool m_shareBackgroundHidden = false;
    bool m_closedByUser = false;
    int m_subtitleBand = 0;
    int m_captionBand = 0;
    QMargins m_bands;
    QString m_networkNotice;
};
