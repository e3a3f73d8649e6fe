#include "ovmeetingbubbleview.h"

OvMeetingBubbleView::OvMeetingBubbleView(QWidget *parent)
    : QWidget(parent)
{}
