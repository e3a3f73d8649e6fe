#pragma once

#include <QLineEdit>

class ImageButton;
class QHBoxLayout;

// A line edit with its own image button at the right end: a clear button shown while the field has
// the focus and holds text, or, with clearing off, an action button. GUI thread only.
class BaseLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit BaseLineEdit(QWidget *parent = nullptr);

    void refreshClearButton();
    void setClearButtonEnabled(bool enabled);
    void setClearButtonVisible(bool visible);
    void setClearButtonIcon(const QString &path);
    void setClearButtonHoverIcon(const QString &path);
    void useSvgClearIcons();
    void setClearButtonSize(const QSize &size);
    void setButtonSize(const QSize &size);
    void setClearButtonMargin(int margin);
    void setNumberInput(int maxLength);
    void setReadOnlyStyled(bool readOnly);
    ImageButton *button() const { return clearButton; }

public slots:
    void updateCloseButton(const QString &text);
    void actionClick();

signals:
    void actionClicked();
    void clicked();
    void focusIn();
    void focusOut();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateTextMargins(int emptyRight);

    ImageButton *clearButton = nullptr;
    bool focusHeld = false;
    int rightMargin = 16;
    QHBoxLayout *buttonLayout = nullptr;
    bool clearEnabled = true;
    int buttonWidth = 16;
    int buttonHeight = 16;
};
