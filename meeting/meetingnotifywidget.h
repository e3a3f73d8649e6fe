#pragma once

#include <ovlayoutbanner.h>

#include <QMap>

class QHBoxLayout;
class QToolButton;
class QVBoxLayout;

// The meeting window's notice banner over the video area: short notices stacked at its top left and the
// video grid's paging buttons at its sides. Clicks go out as signals. GUI thread only.
class MeetingNotifyWidget : public OvLayoutBanner
{
    Q_OBJECT
public:
    // pagingSuppressed keeps the paging buttons hidden (the content-only window mode).
    MeetingNotifyWidget(QWidget *parent, bool pagingSuppressed);
    ~MeetingNotifyWidget() override;

    void showNotify(int type) override;
    void hideNotify(int type) override;
    bool isNotifyShown(int type) const { return m_notices.contains(type); }
    void setPageText(const QString &text) override;
    void setPageButtonStyle(int style) override;
    void setHomeButtonVisible(bool visible) override;
    void setPagingSuppressed(bool suppressed);
    bool isPagingSuppressed() const { return m_pagingSuppressed; }
    // Drops every notice, as a new meeting starts.
    void clearNotices();
    void setShareBackgroundHidden(bool hidden) { m_shareBackgroundHidden = hidden; }
    bool isShareBackgroundHidden() const { return m_shareBackgroundHidden; }
    // The watermark overlay shows while the text is not empty.
    void setWatermarkText(const QString &text) { m_watermarkShown = !text.isEmpty(); }
    bool isWatermarkShown() const { return m_watermarkShown; }
    bool isClosedByUser() const { return m_closedByUser; }
    // The network notice; an empty text hides it.
    void setNetworkNotice(const QString &text) { m_networkNotice = text; }
    QString networkNotice() const { return m_networkNotice; }

    QToolButton *nextPageButton() const { return m_next; }
    QToolButton *prePageButton() const { return m_pre; }
    QToolButton *homeButton() const { return m_home; }

public slots:
    void onPreButton(bool enabled) override;
    void onNextButton(bool enabled) override;

signals:
    void sigContentShareClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButtons();

    QWidget *m_noticeArea;
    QVBoxLayout *m_noticeLayout;
    QToolButton *m_pre;
    QToolButton *m_home;
    QToolButton *m_next;
    QMap<int, QWidget *> m_notices;
    bool m_pagingSuppressed;
    bool m_shareBackgroundHidden = false;
    bool m_watermarkShown = false;
    bool m_closedByUser = false;
    QString m_networkNotice;
};
