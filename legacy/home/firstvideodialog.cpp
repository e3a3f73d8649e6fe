/*
 * Builds a small modal card with a picture, two lines of text, a close button and a call button.
 * The constructor lets Form create the widget tree, then sets the title, style, position and
 * shadow, which need those widgets to exist. Either button emits sigCall188 with its own flag and
 * then finishes the dialog with result 1, so a listener learns the choice from the signal and not
 * from the result.
 */
#include "firstvideodialog.h"

#include "legacyhomeresources.h"

#include <imagebutton.h>
#include <namedwidget.h>
#include <ovcloudconfigpresenter.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {} // namespace

// Holds plain pointers to the widgets used after building. The widgets belong to the dialog
// through Qt's parent chain, so deleting a Form frees no widget.
struct FirstVideoDialog::Form
{
    QWidget *container;
    ImageButton *bt_close;
    ArrowWidget *widget_3;
    QLabel *label;
    QLabel *label_2;
    QLabel *label_5;
    QLabel *label_3;
    QPushButton *bt_call188;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

void FirstVideoDialog::Form::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("FirstVideoDialog"));
    dialog->resize(440, 234);
    auto *outer = new QVBoxLayout(dialog);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(1, 1, 1, 1);
    container = namedWidget<QWidget>(dialog, "container");
    container->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(container);
    auto *containerLayout = new QVBoxLayout(container);
    containerLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(0, 0, 0, 0);

    auto *top = namedWidget<QWidget>(container, "widget_4");
    top->setMaximumHeight(30);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("horizontalLayout"));
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);
    // The expanding spacer takes the free width of the row and so keeps the close button at the
    // right edge.
    topLayout->addItem(new QSpacerItem(429, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bt_close = namedWidget<ImageButton>(top, "bt_close");
    bt_close->setFixedSize(24, 24);
    bt_close->setIconSize(QSize(12, 12));
    topLayout->addWidget(bt_close);
    containerLayout->addWidget(top);

    widget_3 = namedWidget<ArrowWidget>(container, "widget_3");
    widget_3->setStyleSheet(QString());
    auto *cardLayout = new QHBoxLayout(widget_3);
    cardLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    const QMargins cardMargins = cardLayout->contentsMargins();
    cardLayout->setContentsMargins(20, 0, cardMargins.right(), 20);
    label = namedWidget<QLabel>(widget_3, "label");
    label->setFixedSize(145, 145);
    label->setPixmap(QPixmap(QLatin1String(LegacyHomeResources::firstCallPicture)));
    cardLayout->addWidget(label);
    auto *texts = namedWidget<QWidget>(widget_3, "widget");
    auto *textsLayout = new QVBoxLayout(texts);
    textsLayout->setObjectName(QStringLiteral("verticalLayout"));
    textsLayout->setSpacing(0);
    const QMargins textMargins = textsLayout->contentsMargins();
    textsLayout->setContentsMargins(textMargins.left(), 30, textMargins.right(), 30);
    label_2 = namedWidget<QLabel>(texts, "label_2");
    label_2->setMaximumHeight(24);
    label_2->setAutoFillBackground(false);
    textsLayout->addWidget(label_2);
    auto *tagRow = namedWidget<QWidget>(texts, "widget_2");
    // The height is the 18 pixels of the tag and text plus the 16 pixel bottom margin set below:
    // 18 + 16 = 34.
    tagRow->setMaximumHeight(34);
    auto *tagLayout = new QHBoxLayout(tagRow);
    tagLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    tagLayout->setSpacing(0);
    tagLayout->setContentsMargins(0, 0, 0, 16);
    label_5 = namedWidget<QLabel>(tagRow, "label_5");
    label_5->setMaximumSize(37, 18);
    label_5->setPixmap(QPixmap(QLatin1String(LegacyHomeResources::firstCallTag)));
    label_5->setScaledContents(true);
    tagLayout->addWidget(label_5);
    label_3 = namedWidget<QLabel>(tagRow, "label_3");
    label_3->setMaximumHeight(18);
    // QWidget::font() gives a read-only font, so a copy is changed and set back.
    QFont small = label_3->font();
    small.setPointSize(8);
    label_3->setFont(small);
    tagLayout->addWidget(label_3);
    textsLayout->addWidget(tagRow);
    bt_call188 = namedWidget<QPushButton>(texts, "bt_call188");
    bt_call188->setMaximumSize(162, 32);
    // Equal minimum and maximum heights pin the button at 32 pixels, while its width may still
    // shrink below 162.
    bt_call188->setMinimumHeight(32);
    bt_call188->setCursor(Qt::PointingHandCursor);
    textsLayout->addWidget(bt_call188);
    cardLayout->addWidget(texts);
    containerLayout->addWidget(widget_3);
    // Comes last because it writes into labels and a button created above.
    retranslateUi(dialog);
}

void FirstVideoDialog::Form::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(FirstVideoDialog::tr("Form"));
    label_2->setText(FirstVideoDialog::tr("体验第一次视频通话"));
    label_5->setText(QString());
    label_3->setText(FirstVideoDialog::tr("的用户呼叫了青禾云会体验中心"));
    bt_call188->setText(FirstVideoDialog::tr("立即体验"));
}

FirstVideoDialog::FirstVideoDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , ui(new Form)
{
    ui->setupUi(this);
    // Replaces the placeholder title that retranslateUi has just set.
    setWindowTitle(OvCloudConfigPresenter::instance()->value(QStringLiteral("appNameCn")));
    resize(440, 234);
    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QLatin1String(LegacyHomeResources::firstVideoStyleSheet))));
    // Without a primary screen the card stays where the window system puts it. On a 1920x1080
    // screen at the origin the centres are (959, 539) and (219, 116), so the card goes to (740,
    // 423).
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->label->setScaledContents(true);
    auto *shadow = new QGraphicsDropShadowEffect(ui->container);
    shadow->setOffset(0, 0);
    // The first pair of digits is alpha: 4D is 77 of 255, about 30 percent black.
    shadow->setColor(QColor(QStringLiteral("#4D000000")));
    shadow->setBlurRadius(5);
    ui->container->setGraphicsEffect(shadow);
    // The signal goes out before done(), so its receiver runs while this handler is still active.
    // A receiver may release the dialog with deleteLater(), as the home window does, but must not
    // delete it directly.
    connect(ui->bt_close, &QPushButton::clicked, this, [this] {
        emit sigCall188(true);
        done(1);
    });
    connect(ui->bt_call188, &QPushButton::clicked, this, [this] {
        emit sigCall188(false);
        done(1);
    });
}

FirstVideoDialog::~FirstVideoDialog()
{
    delete ui;
}
