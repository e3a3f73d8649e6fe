#pragma once

#include <baseframelessdialog.h>

#include <memory>

// A small dialog with one input: an optional upper section showing the current value, the input's title,
// an error line and cancel / confirm. It judges nothing: confirm emits clickedOk and the caller tests the
// text, shows an error or closes it. Cancel and close release it. GUI thread only.
class OvDialogWhitLineEdit : public BaseFramelessDialog
{
    Q_OBJECT
public:
    static constexpr int singleSectionHeight = 210;
    static constexpr int twoSectionHeight = 265;
    static constexpr int wrappedMessageMinimumHeight = 288;
    static constexpr int errorLineHeight = 20;

    // mode 1: the input alone; any other mode shows the upper section too.
    explicit OvDialogWhitLineEdit(int mode, QWidget *parent = nullptr);
    ~OvDialogWhitLineEdit() override;

    QString text() const;
    void setText(const QString &text);
    void setPlaceholderText(const QString &text);
    void setMaxLength(int length);
    void setTitle(const QString &title);
    void setMessage(const QString &message);
    void setSingleSection(int mode);
    void setMinimumInputLength(int length);
    void showError(const QString &text);
    void showCenter(QWidget *parent, bool modal);

signals:
    void clickedOk();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void onTextChanged(const QString &text);

    std::unique_ptr<Form> form;
    int minimumInputLength = 0;
    int rememberedHeight = 0;
};
