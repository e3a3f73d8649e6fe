/*
 * Draws one grid cell as a label in a box whose style sheet rules only some edges. The kind, fixed
 * at construction, selects those edges; later calls change only the label's text.
 */
#include "networkcellwidget.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// Kinds 1 to 3 leave out edges that a neighbour can draw, so shared lines stay 1px wide: kind 1
// drops the left, kind 2 the top, kind 3 both. Another value gives an empty sheet and no border.
// One arg call fills every %1.
QString borderStyle(int kind)
{
    const QString line = QStringLiteral("1px solid rgb(168,168,168);");
    switch (kind) {
    case 0:
        return QStringLiteral("border-left:%1border-top:%1border-right:%1border-bottom:%1").arg(line);
    case 1:
        return QStringLiteral("border-top:%1border-right:%1border-bottom:%1").arg(line);
    case 2:
        return QStringLiteral("border-left:%1border-right:%1border-bottom:%1").arg(line);
    case 3:
        return QStringLiteral("border-right:%1border-bottom:%1").arg(line);
    default:
        return QString();
    }
}

} // namespace

NetworkCellWidget::NetworkCellWidget(QWidget *parent, int kind, bool centred)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_kind(kind)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_label->setStyleSheet(QStringLiteral("color:rgb(168,168,168);font: 13px;"));
    if (centred)
        m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(m_label);
    // Without this attribute a QWidget subclass does not paint its style sheet's borders.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(borderStyle(kind));
}

void NetworkCellWidget::setText(const QString &text)
{
    m_label->setText(text);
}

QString NetworkCellWidget::text() const
{
    return m_label->text();
}
