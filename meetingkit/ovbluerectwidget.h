#pragma once

#include <QWidget>

// The active-speaker frame: a transparent widget that draws a five-pixel border in the theme's accent
// colour while active. GUI thread only.
class OvBlueRectWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OvBlueRectWidget(QWidget *parent);

    void setActive(bool active);
    bool isActive() const { return m_active; }
    // The theme's accent colour "B1".
    static QColor frameColour();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_active = false;
};
