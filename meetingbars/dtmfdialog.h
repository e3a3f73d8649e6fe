#pragma once

#include <baseframelesswidget.h>

class QLabel;

// The keypad that sends tones to the far end: twelve keys, every press shown in the value line (elided at
// the left, so the newest keys stay visible) and reported alone. GUI thread only.
class DtmfDialog : public BaseFramelessWidget
{
    Q_OBJECT
public:
    explicit DtmfDialog(QWidget *parent = nullptr);

    // Empties the value line.
    void clearKeys();
    QString keys() const { return m_keys; }
    QLabel *valueLabel() const { return m_value; }
    // The value text elided to the value line's width in a 30-point default font.
    static QString elidedKeys(const QString &keys, int width);

signals:
    void sigDtmfDialogKeyChanged(const QString &key);

private slots:
    void on_bt_close_clicked();

private:
    void pressKey(const QString &key);

    QString m_keys;
    QLabel *m_value;
};
