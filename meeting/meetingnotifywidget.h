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

    QToolButton *nextPageButton() const { return m_next; }
    QToolButton *prePageButton() const { return m_pre; }
    QToolButton *homeButton() const { return m_home; }

public slots:
    void onPreButton(bool enabled) override;
    void onNextButton(bool enabled) override;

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
};
