#pragma once

#include "ovmediamanualtype.h"

#include <QWidget>

class ImageButton;
class QLabel;

// The settings window's advanced media page: for now its title and the back button, which returns to the
// page of the device it was opened for. GUI thread only.
class OvMediaManualSettingPage : public QWidget
{
    Q_OBJECT
public:
    explicit OvMediaManualSettingPage(QWidget *parent);

    void showManualPage(OvMediaManualType type);
    OvMediaManualType manualType() const { return type; }

signals:
    void mediaManualBack(OvMediaManualType type);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    OvMediaManualType type = OvMediaManualAudio;
    ImageButton *backButton;
    QLabel *title;
};
