/*
 * Builds the notice that names an interpreter's two languages and passes the confirmation on.
 * setTranslationSource() stores the record, interpreterSides() picks the two matching channels
 * from it, and showInterpreterSide() puts their names and flags on the labels. Confirming emits
 * the stored record, so the source has to be set before the user can press the button.
 */
#include "translatordialog.h"

#include "translateadapator.h"
#include "translatelanguages.h"

#include <applanguage.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *picture(QWidget *parent, const char *name, int width, int height)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(width, height);
    // Scaling lets a picture of another resolution fill the fixed size.
    label->setScaledContents(true);
    return label;
}

// A 32-pixel frame holding a flag and a language name.
QFrame *languageFrame(QWidget *parent, const char *name, const char *layoutName, QLabel *image, QLabel *label)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFixedHeight(32);
    auto *layout = new QHBoxLayout(frame);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(8);
    // Margins of 7 above and below leave 18 of the 32 pixels, the height of the flag pictures.
    layout->setContentsMargins(7, 7, 0, 7);
    // The labels were created as children of the dialog; here they move under the frame that shows
    // them.
    image->setParent(frame);
    label->setParent(frame);
    layout->addWidget(image);
    layout->addWidget(label);
    layout->addStretch();
    return frame;
}

} // namespace

QPair<InterpreterSide, InterpreterSide> interpreterSides(const Translate::TranlationSource &source)
{
    const bool chinese = currentAppLanguage() == QLatin1String("zh_CN");
    QPair<InterpreterSide, InterpreterSide> sides;
    for (const Translate::TranslationChannel &channel : source.channels) {
        const InterpreterSide side{QString::fromStdString(chinese ? channel.nameCn : channel.nameEn),
                                   Translate::TransLateAdapator::iconKeyForChannel(channel)};
        // The ids decide the side, not the order of the list: with channels 1, 2 and 3, a first id
        // of 3 and a second id of 1, channel 3 becomes the first side and channel 1 the second.
        // The two tests are independent, so equal ids fill both sides from one channel. If an id
        // is listed twice, the later channel wins.
        if (channel.languageId == source.translatorFirstLanguageId)
            sides.first = side;
        if (channel.languageId == source.translatorSecondLanguageId)
            sides.second = side;
    }
    return sides;
}

void showInterpreterSide(const InterpreterSide &side, QLabel *image, QLabel *label)
{
    const QString flag = Translate::flagPicture(side.iconKey);
    // Without a flag an empty pixmap is set, so that the picture of an earlier source does not
    // stay on the label.
    image->setPixmap(flag.isEmpty() ? QPixmap() : QPixmap(flag));
    label->setText(side.name);
}

TranslatorDialog::TranslatorDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , m_originalImage(picture(this, "original_image", 18, 18))
    , m_originalLabel(new QLabel(tr("英语"), this))
    , m_translateImage(picture(this, "translate_image", 18, 18))
    , m_translateLabel(new QLabel(tr("中文"), this))
{
    // The language names given in the initialiser list are placeholders that stand until
    // setTranslationSource() replaces them; the flags are empty until then.
    setObjectName(QStringLiteral("TranslatorDialog"));
    resize(438, 228);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    outer->addWidget(frame);
    auto *column = new QVBoxLayout(frame);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *titleBar = new QWidget(frame);
    titleBar->setObjectName(QStringLiteral("widget_2"));
    titleBar->setFixedHeight(22);
    auto *titleColumn = new QVBoxLayout(titleBar);
    titleColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(0);
    auto *title = new QLabel(tr("同声传译"), titleBar);
    title->setObjectName(QStringLiteral("title_label"));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    titleColumn->addWidget(title);
    auto *line = new QFrame(titleBar);
    line->setObjectName(QStringLiteral("line_label"));
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    titleColumn->addWidget(line);
    column->addWidget(titleBar);

    auto *body = new QWidget(frame);
    body->setObjectName(QStringLiteral("widget"));
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setObjectName(QStringLiteral("verticalLayout_7"));
    bodyColumn->setSpacing(16);
    bodyColumn->setContentsMargins(20, 20, 20, 24);
    auto *desc = new QLabel(tr("管理员已经指定您为传译员"), body);
    desc->setObjectName(QStringLiteral("desc_label"));
    QFont bold = desc->font();
    bold.setWeight(87);
    desc->setFont(bold);
    bodyColumn->addWidget(desc);

    auto *pair = new QHBoxLayout;
    pair->setObjectName(QStringLiteral("horizontalLayout"));
    m_originalLabel->setObjectName(QStringLiteral("original_label"));
    m_translateLabel->setObjectName(QStringLiteral("translate_label"));
    pair->addWidget(
        languageFrame(body, "original_frame", "horizontalLayout_2", m_originalImage, m_originalLabel));
    auto *switchColumn = new QVBoxLayout;
    switchColumn->setObjectName(QStringLiteral("verticalLayout_6"));
    switchColumn->setSpacing(2);
    // Just a picture between the two languages: no click is connected to it, and the sides cannot
    // be swapped here.
    QLabel *switchLabel = picture(body, "switch_label", 16, 16);
    switchLabel->setAlignment(Qt::AlignCenter);
    switchLabel->setPixmap(QPixmap(QStringLiteral(":res/meeting/tranlate/switch1.png")));
    switchColumn->addWidget(switchLabel);
    pair->addLayout(switchColumn);
    pair->addWidget(
        languageFrame(body, "translate_frame", "horizontalLayout_4", m_translateImage, m_translateLabel));
    bodyColumn->addLayout(pair);
    bodyColumn->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_5"));
    buttons->addStretch();
    auto *sure = new QPushButton(tr("确认"), body);
    sure->setObjectName(QStringLiteral("sure_button"));
    sure->setFixedSize(80, 32);
    buttons->addWidget(sure);
    bodyColumn->addLayout(buttons);
    column->addWidget(body, 1);
    connect(sure, &QPushButton::clicked, this, &TranslatorDialog::on_sure_button_clicked);

    setWindowTitle(tr("同声传译"));
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_TranslatorDialog.qss"));
    // Qt hides a visible widget when its window flags are set, so this is done in the constructor,
    // before the dialog is shown. The flags it already has are kept and the new ones added.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint | Qt::SubWindow);
    setTitleBar(titleBar);
    // The dialog has a title bar but is not meant to be moved, so this attribute is turned off.
    setFramelessAttribute(OvFL::Moveable, false);
}

void TranslatorDialog::setTranslationSource(const Translate::TranlationSource &source)
{
    // The whole record is kept, not just the two names, because the confirmation hands on this
    // copy.
    m_source = source;
    const QPair<InterpreterSide, InterpreterSide> sides = interpreterSides(source);
    showInterpreterSide(sides.first, m_originalImage, m_originalLabel);
    showInterpreterSide(sides.second, m_translateImage, m_translateLabel);
}

void TranslatorDialog::on_sure_button_clicked()
{
    // The dialog does not close itself here; what happens next is up to the receiver of the
    // signal.
    emit sigSureTranslate(m_source);
}
