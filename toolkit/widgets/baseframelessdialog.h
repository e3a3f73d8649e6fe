#pragma once

#include <ovframelessdialog.h>

#include <QPointer>

// The base of the client's dialogs: centred each time it is shown, optionally dimming its parent with a
// translucent mask while shown, and deaf to Escape, which travels on to the parent.
class BaseFramelessDialog : public OvFramelessDialog
{
public:
    explicit BaseFramelessDialog(QWidget *parent = nullptr);

    // A dimming dialog cannot be dragged.
    void setDimParent(bool dim);
    void setCenterOnShow(bool center);
    void moveToCenter(QWidget *relativeTo = nullptr);
    void setVisible(bool visible) override;

    // The mask over the parent while it exists.
    QWidget *dimMask() const { return m_mask; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void removeMask();

    bool m_dimParent = false;
    bool m_centerOnShow = true;
    QPointer<QWidget> m_mask;
};
