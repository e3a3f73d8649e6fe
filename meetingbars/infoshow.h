#pragma once

#include "ovmeetingdisplayinfo.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;
class OvPushButton;

// The popover under the meeting window's information button: a white panel with an arrow pointing at
// the button, showing the title, the number with a copy button and, when there is one and it may be
// shown, the password. A child widget; it hides when the pointer leaves through the band beside the arrow.
// GUI thread only.
class InfoShow : public QWidget
{
    Q_OBJECT
public:
    explicit InfoShow(QWidget *parent = nullptr);

    void setMeetingInfo(const OvMeetingDisplayInfo &info, bool hidePassword);
    void compactLayout();
    void showTitleOnly(const QString &title);
    // Takes effect at the next resize.
    void setArrowOffset(int offset) { m_arrowOffset = offset; }
    int arrowX() const { return m_arrowX; }
    void copyMeetingNumber();

signals:
    void sigCopyFinished(const QString &content, const QString &type);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void shrinkHeight(int by);

    QLabel *m_title;
    QLabel *m_numberCaption;
    QLabel *m_number;
    OvPushButton *m_copyNumber;
    QLabel *m_passwordCaption;
    QLabel *m_password;
    QLabel *m_linkCaption;
    OvPushButton *m_copyLink;
    QWidget *m_numberRow;
    QWidget *m_passwordRow;
    QWidget *m_linkRow;
    QVBoxLayout *m_rows;
    OvMeetingDisplayInfo m_info;
    int m_arrowWidth = 14;
    int m_arrowHeight = 7;
    int m_arrowX = 0;
    int m_arrowTop = 20;
    int m_cornerRadius = 5;
    QSize m_maximumPanelSize;
    QSize m_minimumPanelSize;
    int m_arrowOffset = 0;
};
