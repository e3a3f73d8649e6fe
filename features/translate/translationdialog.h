#pragma once

#include <QWidget>

class QLabel;

// The listener's choice of an interpretation channel, a plain window over the video until the channel
// list arrives from the interpretation adapter. Closing it reports sigTranslateDialogClose. GUI thread only.
class TranslationDialog : public QWidget
{
    Q_OBJECT
public:
    explicit TranslationDialog(QWidget *parent = nullptr);

    // Reads the adapter's channels again.
    void refresh();
    int refreshCount() const { return m_refreshes; }

signals:
    void sigTranslateDialogClose();

private:
    QLabel *m_channels;
    int m_refreshes = 0;
};
