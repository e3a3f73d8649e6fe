#pragma once

#include <baseframelessdialog.h>

#include <QPoint>

class ImageButton;
class QLabel;
class QPushButton;

// The notice that the host made the user co-host, with one acknowledging button; dragged anywhere on it.
// The upgrade controller makes the one instance and rejects it when a meeting ends. GUI thread only.
class CoChairDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit CoChairDialog(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    QLabel *detailLabel() const { return m_detail; }
    QPushButton *okButton() const { return m_ok; }
    ImageButton *closeButton() const { return m_close; }

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void retranslateUi();
    void dragTo(const QPoint &globalPos);

    QLabel *m_title;
    QLabel *m_detail;
    QPushButton *m_ok;
    ImageButton *m_close;
    QPoint m_dragOrigin;
};
