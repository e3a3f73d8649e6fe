#pragma once

#include <QColor>
#include <QFrame>
#include <QLineEdit>

class OvPushButton;
class QHBoxLayout;
class QSpacerItem;

// The common one-line text input: a frame around a line edit with an optional left icon, a clear button and,
// for passwords, an eye button. Its "editing" state begins with a click into it and ends with a click
// elsewhere in the window, a window deactivation or hiding it; style sheets style the frame by that state.
class OvLineEdit : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString leftIcon READ leftIcon WRITE setLeftIcon)
public:
    enum InputType { Plain = 0, Password = 1 };

    explicit OvLineEdit(QWidget *parent = nullptr);

    void setInputType(int type);
    int inputType() const { return m_inputType; }
    void setEchoMode(QLineEdit::EchoMode mode);
    void setPasswordHintType(bool strong);
    void setPlaceholderText(const QString &text);
    void setMaxLength(int length);
    void setValidator(const QValidator *validator);
    void setCursorPosition(int position);
    void setText(const QString &text);
    QString text() const;
    void setReadOnly(bool on);
    bool isReadOnly() const;
    void setEmbedded(bool on);
    bool isEmbedded() const { return m_embedded; }
    void setLeftIcon(const QString &path);
    QString leftIcon() const { return m_leftIcon; }
    void setContentsMargins(int left, int top, int right, int bottom);
    void setLayoutMargins(const QMargins &margins);
    QMargins contentsMargins() const;
    bool isEditing() const { return m_editing; }
    bool isFocused() const { return m_focused; }
    QLineEdit *inputEdit() const { return m_edit; }

    QSize sizeHint() const override;

signals:
    void sigTextChanged(const QString &text);
    void sigTextEdited(const QString &text);
    void sigReturnPressed();
    void sigFocusStateChanged(bool focus);
    void sigEditStateChanged(bool editing);
    void sigClearBtnClicked();

public slots:
    void _handleTextChanged(const QString &text);
    void _handleClearButtonClicked();
    void _handleEyeButtonClicked();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setEditing(bool editing);
    void updateClearButton();
    void takeOverParentRules();
    bool filterInputEvent(QEvent *event);
    void repolish(QWidget *widget);

    QLineEdit *m_edit;
    OvPushButton *m_clearButton;
    OvPushButton *m_leftButton;
    OvPushButton *m_eyeButton;
    QSpacerItem *m_eyeGap;
    QHBoxLayout *m_layout;
    QColor m_placeholderColor{20, 30, 49, 77};
    QString m_styleSheet;
    int m_inputType = Plain;
    bool m_editing = false;
    bool m_embedded = false;
    QString m_leftIcon;
    bool m_focused = false;
    bool m_appFilterInstalled = false;
};
