/*
 * Shows a text as a scannable QR code in a small frameless dialog with a title and a note. The
 * constructor lets Form build the widgets; after that a text handed in is stored, drawn by
 * makeQrPixmap at ten pixels a module and reduced to the size of the picture label. A resize runs
 * the same path again from the stored text, while a language change goes back through Form to set
 * the labels.
 */
#include "confjoinwechatdialog.h"

#include "legacyhomeresources.h"

#include <imagebutton.h>
#include <logging.h>
#include <namedwidget.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <qrencode.h>

// Plain pointers to the widgets needed after setup. There is no destructor, so deleting the struct
// leaves the widgets alone; they go with their Qt parents.
struct ConfJoinWechatDialog::Form
{
    QWidget *trueWidget;
    ImageButton *bt_close;
    QLabel *lb_title1;
    QLabel *label_2;
    QLabel *lb_note;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// Builds the tree from the outside in. The pointers hold no usable value until they are assigned
// here, so retranslateUi, which dereferences them, has to come last.
void ConfJoinWechatDialog::Form::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("confJoinWechatDialog"));
    dialog->resize(420, 294);
    auto *outer = new QVBoxLayout(dialog);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    trueWidget = namedWidget<QWidget>(dialog, "trueWidget");
    trueWidget->setAttribute(Qt::WA_StyledBackground);
    trueWidget->setFixedSize(420, 294);
    outer->addWidget(trueWidget);
    auto *panel = new QVBoxLayout(trueWidget);
    panel->setObjectName(QStringLiteral("verticalLayout_2"));
    panel->setSpacing(0);
    panel->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setSpacing(0);
    const QMargins margins = top->contentsMargins();
    top->setContentsMargins(margins.left(), 7, 7, margins.bottom());
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bt_close = namedWidget<ImageButton>(trueWidget, "bt_close");
    bt_close->setFixedSize(24, 24);
    bt_close->setIconSize(QSize(12, 12));
    top->addWidget(bt_close);
    panel->addLayout(top);

    auto *body = namedWidget<QWidget>(trueWidget, "widget_2");
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout"));
    bodyLayout->setSpacing(10);
    bodyLayout->setContentsMargins(40, 15, 40, 37);
    lb_title1 = namedWidget<QLabel>(body, "lb_title1");
    QFont titleFont = lb_title1->font();
    titleFont.setPointSize(10);
    titleFont.setKerning(false);
    titleFont.setStyleStrategy(QFont::PreferDefault);
    lb_title1->setFont(titleFont);
    lb_title1->setLayoutDirection(Qt::LeftToRight);
    lb_title1->setAlignment(Qt::AlignCenter);
    bodyLayout->addWidget(lb_title1);
    auto *codeBox = namedWidget<QWidget>(body, "widget");
    codeBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // A fixed height sets minimum and maximum alike, so the expanding policy above cannot stretch
    // the box.
    codeBox->setFixedHeight(154);
    auto *codeLayout = new QVBoxLayout(codeBox);
    codeLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    const QMargins codeMargins = codeLayout->contentsMargins();
    codeLayout->setContentsMargins(codeMargins.left(), codeMargins.top(), codeMargins.right(), 0);
    auto *codeRow = new QHBoxLayout;
    codeRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    codeRow->setSpacing(0);
    label_2 = namedWidget<QLabel>(codeBox, "label_2");
    // setQrText scales to this label's size, so these numbers also decide how large the code
    // appears.
    label_2->setFixedSize(120, 120);
    label_2->setAlignment(Qt::AlignCenter);
    codeRow->addWidget(label_2);
    codeLayout->addLayout(codeRow, 5);
    bodyLayout->addWidget(codeBox);
    lb_note = namedWidget<QLabel>(body, "lb_note");
    lb_note->setAlignment(Qt::AlignCenter);
    lb_note->setWordWrap(true);
    bodyLayout->addWidget(lb_note);
    panel->addWidget(body);
    retranslateUi(dialog);
}

void ConfJoinWechatDialog::Form::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QStringLiteral("Form"));
    bt_close->setText(QString());
    // The form's own context, as its generated translation step names it.
    lb_title1->setText(QCoreApplication::translate("confJoinWechatDialog", "微信邀请"));
    label_2->setText(QString());
    lb_note->setText(QCoreApplication::translate("confJoinWechatDialog", "微信扫描二维码，邀请朋友一键入会"));
}

ConfJoinWechatDialog::ConfJoinWechatDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , ui(new Form)
{
    ui->setupUi(this);
    // Qt hides a visible window when its flags change, so this belongs before the first show.
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setAttribute(Qt::WA_TranslucentBackground);
    setFramelessStyleSheet(QLatin1String(LegacyHomeResources::weChatInviteStyleSheet));
    // Has to follow setupUi, which sets the title to "Form"; in the other order that text would
    // win.
    setWindowTitle(tr("微信邀请"));
    setTitleBar(this);
    setDimParent(true);
    connect(ui->bt_close, &QPushButton::clicked, this, &QWidget::close);
}

ConfJoinWechatDialog::~ConfJoinWechatDialog()
{
    delete ui;
}

// Stores the text first so that resizeEvent can draw it again. That caller passes m_qrText itself,
// and QString allows the resulting self-assignment.
void ConfJoinWechatDialog::setQrText(const QString &text)
{
    m_qrText = text;
    const QSize size = ui->label_2->size();
    // Stays null when nothing could be drawn; scaling is then skipped and the null pixmap clears
    // an earlier code from the label.
    QPixmap code;
    makeQrPixmap(text, code, 10);
    if (!code.isNull())
        code = code.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ui->label_2->setPixmap(code);
}

void ConfJoinWechatDialog::makeQrPixmap(const QString &text, QPixmap &out, int moduleSize)
{
    if (text.isEmpty()) {
        logMessage("UI", 2, "%s no text to encode", "ConfJoinWechatDialog::makeQrPixmap");
        return;
    }
    // A named variable keeps the bytes alive while the encoder reads them. It takes a C string, so
    // the text ends at its first null character.
    const QByteArray bytes = text.toUtf8();
    // The library raises the version when the text needs more room and returns null when even the
    // largest is too small. The final 1 keeps upper and lower case distinct, which matters in
    // links.
    QRcode *code = QRcode_encodeString(bytes.constData(), 2, QR_ECLEVEL_Q, QR_MODE_8, 1);
    if (!code) {
        logMessage("UI", 1, "%s no code for a text of %d bytes", "ConfJoinWechatDialog::makeQrPixmap",
                   int(bytes.size()));
        return;
    }
    // The image needs at least one module; version 2 has 25, which at ten pixels each gives 250 x
    // 250.
    const int width = code->width > 0 ? code->width : 1;
    QImage image(width * moduleSize, width * moduleSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // A new QImage holds uninitialised memory, so the light modules have to be painted too.
    painter.fillRect(image.rect(), Qt::white);
    for (int row = 0; row < code->width; ++row) {
        for (int column = 0; column < code->width; ++column) {
            // The lowest bit of a module's byte means dark; the others are not colour. With width
            // 25, row 2 and column 3 are byte 53, drawn at x 30, y 20.
            if (code->data[row * code->width + column] & 1)
                painter.fillRect(column * moduleSize, row * moduleSize, moduleSize, moduleSize, Qt::black);
        }
    }
    painter.end();
    out = QPixmap::fromImage(image);
    // The library allocated the symbol and must free it; both early returns leave before there is
    // one.
    QRcode_free(code);
}

// Qt also sends a resize event with the first show, so the stored text is drawn again then.
void ConfJoinWechatDialog::resizeEvent(QResizeEvent *event)
{
    BaseFramelessDialog::resizeEvent(event);
    setQrText(m_qrText);
}

void ConfJoinWechatDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    BaseFramelessDialog::changeEvent(event);
}
