/*
 * Lays out a fixed-size waiting box and ties its spinner to the show and hide events, so the owner
 * only has to show or hide the box.
 */
#include "ovloginloadingdialog.h"

#include <loadingview.h>

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

OvLoginLoadingDialog::OvLoginLoadingDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setDimParent(true);
    // Dimming switches dragging off; this box is its own title bar and stays draggable.
    setFramelessAttribute(OvFL::Moveable, true);
    // Without a selector the rule also reaches the child widgets, so they get the white background
    // too.
    setStyleSheet(QStringLiteral("background-color:white;"));
    // Set before the first show, as Qt ignores a change of modality on a visible window.
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_ShowModal);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 41, 0, 41);
    auto *frame = new QFrame(this);
    // A 40 pixel spinner centred in 50 leaves 5 pixels on each side.
    frame->setFixedSize(50, 50);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto *loading = new LoadingView(frame, true);
    loading->setObjectName(QStringLiteral("loadingView"));
    loading->setFixedSize(40, 40);
    frameLayout->addWidget(loading, 0, Qt::AlignCenter);
    layout->addWidget(frame, 0, Qt::AlignCenter);
    auto *label = new QLabel(tr("登录中"), this);
    // setLoadingText finds the label by this name; if the two differ, the text silently stays as
    // it is.
    label->setObjectName(QStringLiteral("loadingText"));
    label->setStyleSheet(QStringLiteral("color:#FF141E31; font-size:16px;"));
    label->setAlignment(Qt::AlignCenter);
    label->resize(108, 22);
    layout->addWidget(label, 0, Qt::AlignHCenter);

    setTitleBar(this);
    // Margins, frame and spacing use 41 + 50 + 16 + 41 = 148 of the 180 pixels in height, leaving
    // 32 for the text.
    setFixedSize(180, 180);
}

void OvLoginLoadingDialog::setLoadingText(const QString &text)
{
    if (auto *label = findChild<QLabel *>(QStringLiteral("loadingText")))
        label->setText(text);
}

void OvLoginLoadingDialog::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    if (auto *loading = findChild<LoadingView *>(QStringLiteral("loadingView")))
        loading->startLoading();
}

void OvLoginLoadingDialog::hideEvent(QHideEvent *event)
{
    BaseFramelessDialog::hideEvent(event);
    if (auto *loading = findChild<LoadingView *>(QStringLiteral("loadingView")))
        loading->stopLoading();
}
