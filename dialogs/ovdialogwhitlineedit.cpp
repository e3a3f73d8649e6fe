/*
 * Shows a frameless dialog with one input line, an optional title and message section above it,
 * and an error line that appears on demand. Form builds the widgets, and the setters fill them in.
 * Each text change goes through onTextChanged, which enables the OK button by length and takes
 * back the error and the extra height that showError added. The height is fixed throughout, so the
 * methods that show or hide a part also adjust it.
 */
#include "ovdialogwhitlineedit.h"

#include "namedwidget.h"

#include <appnametitle.h>
#include <imagebutton.h>
#include <logging.h>
#include <modalrun.h>
#include <ovframelessdefs.h>
#include <ovlineedit.h>
#include <ovthemeconfig.h>
#include <utils.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr char lineEditStyleSheet[] = ":/stylesheet/newSettings/style_new_ovdialogWhitLineedit.qss";
constexpr int inputWidth = 380;

// The layout is installed on the widget, so parentWidget() of the result gives that widget back;
// the body below is reached this way.
QVBoxLayout *columnOf(QWidget *widget, int spacing, const QMargins &margins)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}
} // namespace

// Holds plain pointers to widgets that belong to the dialog through their Qt parents.
struct OvDialogWhitLineEdit::Form
{
    QWidget *contentView;
    QWidget *titleBar;
    ImageButton *bt_close;
    QWidget *widget_email;
    QLabel *lb_Title_p1;
    QLabel *lb_msg_p1;
    QWidget *widget_2;
    QLabel *lb_Title_p2;
    OvLineEdit *lineEdit_p2;
    QLabel *label_error;
    QWidget *widget_4;
    QPushButton *bt_cancel;
    QPushButton *bt_ok;

    explicit Form(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("OvDialogWhitLineEdit"));
        dialog->setMinimumSize(448, OvDialogWhitLineEdit::twoSectionHeight);
        dialog->resize(448, OvDialogWhitLineEdit::twoSectionHeight);
        columnOf(dialog, 0, QMargins())->addWidget(contentView = namedWidget<QWidget>(dialog, "contentView"));
        // Lets this view draw a style sheet background, as the window itself is made translucent
        // in the constructor.
        contentView->setAttribute(Qt::WA_StyledBackground);
        auto *content = columnOf(contentView, 0, QMargins());

        titleBar = namedWidget<QWidget>(contentView, "titleBar");
        titleBar->setFixedHeight(32);
        auto *titleLayout = new QHBoxLayout(titleBar);
        titleLayout->setContentsMargins(0, 0, 0, 0);
        titleLayout->addStretch();
        bt_close = namedWidget<ImageButton>(titleBar, "bt_close");
        bt_close->setFixedSize(46, 32);
        bt_close->setIconSize(QSize(46, 32));
        bt_close->setUseSvg(true);
        titleLayout->addWidget(bt_close);
        content->addWidget(titleBar);

        auto *body = columnOf(new QWidget(contentView), 16, QMargins(34, 0, 34, 24));
        content->addWidget(body->parentWidget(), 1);

        widget_email = namedWidget<QWidget>(body->parentWidget(), "widget_email");
        auto *emailLayout = columnOf(widget_email, 4, QMargins());
        lb_Title_p1 = namedWidget<QLabel>(widget_email, "lb_Title_p1");
        lb_Title_p1->setFixedSize(inputWidth, 28);
        lb_msg_p1 = namedWidget<QLabel>(widget_email, "lb_msg_p1");
        lb_msg_p1->setMinimumSize(inputWidth, 20);
        lb_msg_p1->setFixedHeight(20);
        emailLayout->addWidget(lb_Title_p1);
        emailLayout->addWidget(lb_msg_p1);
        body->addWidget(widget_email);

        widget_2 = namedWidget<QWidget>(body->parentWidget(), "widget_2");
        auto *inputLayout = columnOf(widget_2, 8, QMargins());
        lb_Title_p2 = namedWidget<QLabel>(widget_2, "lb_Title_p2");
        lb_Title_p2->setFixedHeight(20);
        lineEdit_p2 = namedWidget<OvLineEdit>(widget_2, "lineEdit_p2");
        lineEdit_p2->setFixedSize(inputWidth, 40);
        lineEdit_p2->setContentsMargins(12, 0, 8, 0);
        label_error = namedWidget<QLabel>(widget_2, "label_error");
        label_error->setFixedHeight(12);
        inputLayout->addWidget(lb_Title_p2);
        inputLayout->addWidget(lineEdit_p2);
        inputLayout->addWidget(label_error);
        body->addWidget(widget_2);
        body->addStretch();

        widget_4 = namedWidget<QWidget>(body->parentWidget(), "widget_4");
        widget_4->setFixedHeight(36);
        auto *buttons = new QHBoxLayout(widget_4);
        buttons->setSpacing(12);
        buttons->setContentsMargins(0, 0, 0, 0);
        buttons->addStretch();
        bt_cancel = namedWidget<QPushButton>(widget_4, "bt_cancel");
        bt_ok = namedWidget<QPushButton>(widget_4, "bt_ok");
        for (QPushButton *button : {bt_cancel, bt_ok}) {
            button->setFixedSize(104, 36);
            button->setCursor(Qt::PointingHandCursor);
            buttons->addWidget(button);
        }
        body->addWidget(widget_4);
        retranslate();
    }

    // Leaves out the texts given through setTitle, setMessage and setPlaceholderText; after a
    // language change the caller has to set those again.
    void retranslate()
    {
        bt_close->setAccessibleName(OvDialogWhitLineEdit::tr("关闭"));
        lb_Title_p1->setText(OvDialogWhitLineEdit::tr("更换新邮箱"));
        label_error->setText(OvDialogWhitLineEdit::tr("错误提示"));
        bt_cancel->setText(OvDialogWhitLineEdit::tr("取消"));
        bt_ok->setText(OvDialogWhitLineEdit::tr("确定"));
    }
};

OvDialogWhitLineEdit::OvDialogWhitLineEdit(int mode, QWidget *parent)
    : BaseFramelessDialog(parent)
    , form(std::make_unique<Form>(this))
{
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(lineEditStyleSheet))));
    form->bt_close->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    setAttribute(Qt::WA_TranslucentBackground);
    // Closing and cancelling also delete the dialog, so it has to be created with new, and a
    // caller must not keep using its pointer afterwards. The OK button only passes its click on
    // and leaves the dialog open.
    connect(form->bt_close, &QPushButton::clicked, this, [this] {
        close();
        deleteLater();
    });
    connect(form->bt_cancel, &QPushButton::clicked, this, [this] {
        close();
        deleteLater();
    });
    connect(form->bt_ok, &QPushButton::clicked, this, &OvDialogWhitLineEdit::clickedOk);
    // Stays disabled until a text change finds enough characters.
    form->bt_ok->setEnabled(false);
    form->label_error->hide();
    connect(form->lineEdit_p2, &OvLineEdit::sigTextChanged, this, &OvDialogWhitLineEdit::onTextChanged);
    AppNameTitle::follow(this);
    // Changing the flags hides a window that is already on screen, so this belongs here, before
    // the first show.
    setWindowFlags(windowFlags() | Qt::Tool);
    setTitleBar(form->titleBar);
    setSingleSection(mode);
}

OvDialogWhitLineEdit::~OvDialogWhitLineEdit() = default;

QString OvDialogWhitLineEdit::text() const
{
    return form->lineEdit_p2->text();
}

void OvDialogWhitLineEdit::setText(const QString &text)
{
    form->lineEdit_p2->setText(text);
}

void OvDialogWhitLineEdit::setPlaceholderText(const QString &text)
{
    form->lineEdit_p2->setPlaceholderText(text);
}

void OvDialogWhitLineEdit::setMaxLength(int length)
{
    form->lineEdit_p2->setMaxLength(length);
}

void OvDialogWhitLineEdit::setTitle(const QString &title)
{
    form->lb_Title_p2->setText(title);
}

void OvDialogWhitLineEdit::setMessage(const QString &message)
{
    const QString wrapped = wrapTextForWidget(form->lb_msg_p1, message, true);
    const bool twoLines = wrapped.contains(QLatin1Char('\n'));
    // A line of text takes 20 pixels, so a message that was wrapped gets 40, and the dialog's
    // minimum height grows with it.
    form->lb_msg_p1->setFixedHeight(twoLines ? 40 : 20);
    setMinimumHeight(twoLines ? wrappedMessageMinimumHeight : twoSectionHeight);
    form->lb_msg_p1->setText(wrapped);
}

// Mode 1 drops the upper section and uses the lower height; any other value keeps both sections.
void OvDialogWhitLineEdit::setSingleSection(int mode)
{
    if (mode == 1) {
        form->widget_email->hide();
        setMinimumHeight(singleSectionHeight);
        setFixedHeight(singleSectionHeight);
    } else {
        setFixedHeight(twoSectionHeight);
    }
}

// The OK button is not checked again here, so the new length counts from the next text change; set
// it before the text.
void OvDialogWhitLineEdit::setMinimumInputLength(int length)
{
    minimumInputLength = length;
}

void OvDialogWhitLineEdit::showError(const QString &text)
{
    // The height grows only when the line was hidden, so a second error in a row just replaces the
    // text. isHidden also answers correctly before the dialog is on screen, where isVisible would
    // be false each time and the height would grow again.
    if (form->label_error->isHidden()) {
        rememberedHeight = height();
        setFixedHeight(rememberedHeight + errorLineHeight);
        form->label_error->show();
    }
    form->label_error->setText(text);
}

void OvDialogWhitLineEdit::showCenter(QWidget *parent, bool modal)
{
    logMessage("UI", 2, "%s enter", "OvDialogWhitLineEdit::showCenter");
    adjustSize();
    if (modal) {
        // The modal run returns only after the dialog has closed, so it has to be centred
        // beforehand; the other branch can do it after showing.
        moveToCenter(parent);
        ModalRun::exec(this);
    } else {
        show();
        raise();
        moveToCenter(parent);
    }
    logMessage("UI", 2, "%s end", "OvDialogWhitLineEdit::showCenter");
}

void OvDialogWhitLineEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        form->retranslate();
    BaseFramelessDialog::changeEvent(event);
}

// Any change of the text hides the error, also one made through setText, so showError has to come
// after it. Spaces count towards the length, as the text is not trimmed.
void OvDialogWhitLineEdit::onTextChanged(const QString &text)
{
    form->label_error->hide();
    form->bt_ok->setEnabled(text.size() >= minimumInputLength);
    // Goes back to the height from before the error line. The comparison keeps this from ever
    // making the dialog taller, and once the height is restored further typing changes nothing.
    if (rememberedHeight > 0 && rememberedHeight < height())
        setFixedHeight(rememberedHeight);
}
