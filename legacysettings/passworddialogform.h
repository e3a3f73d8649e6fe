/*
 * Builds the widget tree of a change-password dialog: a title bar, three rows of label, password
 * field and message line, and the two buttons. A dialog passes itself, its object names and its
 * size to the constructor, then sets the texts and connects the signals through the public
 * pointers. The messages start hidden, and older() hands the widgets on to the shared password
 * functions.
 */
#pragma once

#include <imagebutton.h>

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <ovpasswordrules.h>

// The form both older change-password dialogs build: the same rows, with each dialog's own object names.
struct PasswordDialogForm
{
    // Read only while the constructor runs: each string is copied into a widget's object name, so
    // the struct needn't outlive the call.
    struct Names
    {
        const char *dialog;
        const char *title;
        const char *close;
        const char *curLabel;
        const char *curError;
        const char *cur;
        const char *newLabel;
        const char *newHint;
        const char *fresh;
        const char *verLabel;
        const char *verError;
        const char *ver;
        const char *ok;
        const char *cancel;
    };

    // These pointers don't own anything. The widgets are children of the dialog and live as long
    // as it does, so they must not be used after it is destroyed.
    QWidget *trueWidget;
    QWidget *title;
    QLabel *titleLabel;
    ImageButton *closeButton;
    QLabel *curLabel;
    QLabel *curError;
    QLineEdit *cur;
    QLabel *newLabel;
    QLabel *newHint;
    QLineEdit *fresh;
    QLabel *verLabel;
    QLabel *verError;
    QLineEdit *ver;
    QPushButton *ok;
    QPushButton *cancel;

    // Fills in every pointer above. Labels, placeholders and button texts are left empty for the
    // dialog to word in its own translation context.
    PasswordDialogForm(QDialog *dialog, const Names &names, QSize size)
    {
        dialog->setObjectName(QLatin1String(names.dialog));
        dialog->setFixedSize(size);
        dialog->setWindowTitle(QStringLiteral("Dialog"));
        auto *gridLayout = new QVBoxLayout(dialog);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        trueWidget = named<QWidget>(dialog, "trueWidget");
        trueWidget->setMaximumSize(10000, 100000);
        trueWidget->setAttribute(Qt::WA_StyledBackground);
        gridLayout->addWidget(trueWidget);
        auto *verticalLayout = new QVBoxLayout(trueWidget);
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        title = named<QWidget>(trueWidget, "title");
        title->setFixedHeight(30);
        title->setAttribute(Qt::WA_StyledBackground);
        auto *horizontalLayout = new QHBoxLayout(title);
        horizontalLayout->setSpacing(5);
        horizontalLayout->setContentsMargins(5, 0, 0, 0);
        titleLabel = named<QLabel>(title, names.title);
        horizontalLayout->addWidget(titleLabel);
        horizontalLayout->addStretch();
        closeButton = named<ImageButton>(title, names.close);
        closeButton->setFixedSize(30, 30);
        closeButton->setIconSize(QSize(12, 12));
        closeButton->setFocusPolicy(Qt::NoFocus);
        horizontalLayout->addWidget(closeButton);
        verticalLayout->addWidget(title);

        auto *widget = named<QWidget>(trueWidget, "widget");
        auto *verticalLayout_2 = new QVBoxLayout(widget);
        // Together with the stretch after the last row this centres the three rows vertically and
        // takes up the change in height when a message appears.
        verticalLayout_2->addStretch();
        // The arguments store the new widgets in the members and pass them on at the same time.
        // Their order of evaluation is not fixed, which does no harm as none depends on another.
        addRow(widget, verticalLayout_2, "widget_3", curLabel = named<QLabel>(widget, names.curLabel),
               cur = named<QLineEdit>(widget, names.cur), curError = named<QLabel>(widget, names.curError));
        addRow(widget, verticalLayout_2, "widget_4", newLabel = named<QLabel>(widget, names.newLabel),
               fresh = named<QLineEdit>(widget, names.fresh), newHint = named<QLabel>(widget, names.newHint));
        addRow(widget, verticalLayout_2, "widget_5", verLabel = named<QLabel>(widget, names.verLabel),
               ver = named<QLineEdit>(widget, names.ver), verError = named<QLabel>(widget, names.verError));
        verticalLayout_2->addStretch();

        auto *widget_2 = named<QWidget>(widget, "widget_2");
        auto *horizontalLayout_2 = new QHBoxLayout(widget_2);
        horizontalLayout_2->addStretch();
        ok = named<QPushButton>(widget_2, names.ok);
        cancel = named<QPushButton>(widget_2, names.cancel);
        // Adding in this order puts confirm left of cancel, and the stretch before them pushes
        // both to the right edge.
        for (QPushButton *button : {ok, cancel}) {
            button->setFixedSize(95, 35);
            button->setCursor(Qt::PointingHandCursor);
            horizontalLayout_2->addWidget(button);
        }
        // Style sheet selectors can match this property, so the two buttons can be told apart
        // whatever object names a dialog gives them.
        ok->setWhatsThis(QStringLiteral("common_blue"));
        cancel->setWhatsThis(QStringLiteral("common_blue_border"));
        verticalLayout_2->addWidget(widget_2);
        verticalLayout->addWidget(widget);
    }

    // A label, the field and its message line under the field.
    static void addRow(QWidget *body, QVBoxLayout *column, const char *name, QLabel *label, QLineEdit *field,
                       QLabel *message)
    {
        auto *row = named<QWidget>(body, name);
        auto *layout = new QHBoxLayout(row);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        // The three widgets were created under the body; each moves into the row, so hiding or
        // moving the row takes them along.
        label->setParent(row);
        label->setFixedWidth(100);
        layout->addWidget(label);
        auto *fieldColumn = new QVBoxLayout;
        fieldColumn->setSpacing(2);
        field->setParent(row);
        field->setFixedSize(280, 34);
        field->setEchoMode(QLineEdit::Password);
        fieldColumn->addWidget(field);
        message->setParent(row);
        message->setFixedHeight(16);
        // A hidden widget takes no space in a layout. The field column is 34 high without the
        // message and 34 + 2 + 16 = 52 with it.
        message->hide();
        fieldColumn->addWidget(message);
        layout->addLayout(fieldColumn);
        // Keeps the label and field, 100 + 280 = 380 wide, at the left when the row is wider.
        layout->addStretch();
        column->addWidget(row);
    }

    // Passes the widgets by position, so the order here must match the members of
    // OlderPasswordForm. The copied pointers refer to the same widgets, and what the password
    // functions change shows in this dialog.
    OlderPasswordForm older() const { return {cur, fresh, ver, curError, newHint, verError, ok}; }

    // The parent owns the result, so callers don't delete it. T needs a constructor taking a
    // parent widget, and names are read as Latin-1.
    template <typename T> static T *named(QWidget *parent, const char *name)
    {
        auto *widget = new T(parent);
        widget->setObjectName(QLatin1String(name));
        return widget;
    }
};
