/*
 * Builds a small frameless window with a notice, one check box and a confirm button, and turns the
 * confirmation into a signal. The constructor lays everything out and fills the notice from
 * noticeText, which works from the folder path alone. Confirming emits sigEnableAudioDump if the
 * box is ticked and then closes; the close button closes without a signal. The window starts no
 * recording itself, so the effect depends on who is connected to the signal.
 */
#include "acestatisticsdialog.h"

#include "homeresources.h"

#include <imagebutton.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

ACEStatisticsDialog::ACEStatisticsDialog(QWidget *parent, const QString &dataRoot)
    : BaseFramelessDialog(parent)
    , m_checkBox(new QCheckBox(this))
{
    setObjectName(QStringLiteral("ACEStatisticsDialog"));
    resize(513, 300);
    // The selector matches the object name set above, which keeps the border and background off
    // the child widgets; the two names must change together.
    setStyleSheet(QStringLiteral("#ACEStatisticsDialog{background-color: #FFFFFF; border: 1px solid gray;}"));
    auto *outer = new QVBoxLayout(this);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedHeight(30);
    auto *horizontalLayout_2 = new QHBoxLayout(widget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(7, 0, 0, 0);
    auto *label = new QLabel(tr("Aec 调试开关窗口"), widget);
    label->setObjectName(QStringLiteral("label"));
    auto *closeButton = new ImageButton(widget);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setFixedSize(25, 25);
    closeButton->setIconSize(QSize(12, 12));
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setIcon(QString::fromLatin1(HomeResources::loginCloseIcon), false);
    closeButton->setHoverIcon(QString::fromLatin1(HomeResources::loginCloseHoverIcon), false);
    closeButton->setToolTip(tr("关闭"));
    closeButton->setAccessibleName(tr("关闭"));
    horizontalLayout_2->addWidget(label);
    // The expanding spacer takes the spare width and holds the close button at the right edge.
    horizontalLayout_2->addSpacerItem(new QSpacerItem(363, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_2->addWidget(closeButton);
    outer->addWidget(widget);

    auto *textEdit = new QTextEdit(this);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setMaximumHeight(200);
    // Set while the editor is still empty: setPlainText keeps the current character format when
    // the cursor is at the start, so the notice comes out red.
    textEdit->setTextColor(QColor(QStringLiteral("red")));
    textEdit->setEnabled(false);
    outer->addWidget(textEdit);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->setText(tr("调试开关"));
    outer->addWidget(m_checkBox);
    outer->addStretch();
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    auto *sureButton = new QPushButton(tr("确定"), this);
    sureButton->setObjectName(QStringLiteral("sureButton"));
    horizontalLayout->addStretch();
    horizontalLayout->addWidget(sureButton);
    outer->addLayout(horizontalLayout);

    setWindowTitle(tr("Aec 调试开关窗口"));
    // Replaces the whole set of window flags instead of adding to it, so any flag still wanted
    // must be listed here.
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    // The path is joined with its own slash: a dataRoot of "/data" is shown as "/data/AEDumper".
    textEdit->setPlainText(noticeText(dataRoot + QStringLiteral("/AEDumper")));

    connect(sureButton, &QPushButton::clicked, this, [this] {
        // Emitted before close, so a directly connected receiver runs while the window is still
        // open. An unticked box reports nothing.
        if (m_checkBox->checkState() == Qt::Checked)
            emit sigEnableAudioDump();
        close();
    });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

QString ACEStatisticsDialog::noticeText(const QString &dumpFolder)
{
    // The folder is filled into its own line before the lines are joined, so a "%1" inside the
    // path is shown as it stands.
    const QStringList lines = {
        tr("调试AEC用户须知:"),
        tr("1.本窗口作为音频调试使用;"),
        tr("2.打开调试开关之后，将会在通话过程中生成调试文件（保存路径：%1）").arg(dumpFolder),
        tr("3."
           "本文件不会自动上传；如果用户有音频方面问题，可以打开调试开关进行通话，通话结束之后把调试文件发送"
           "给青禾科技的研发人员；"),
        tr("4.APP关闭之后，调试开关自动关闭，无需用户再次打开调试窗口关闭调试。"),
    };
    return lines.join(QLatin1Char('\n'));
}
