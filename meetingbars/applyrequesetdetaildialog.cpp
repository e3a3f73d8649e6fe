#include "applyrequesetdetaildialog.h"

ApplyRequesetDetailDialog::ApplyRequesetDetailDialog(QWidget *parent)
    : QWidget(parent)
{}

void ApplyRequesetDetailDialog::updateRequests(const QString &name, const QString &kind,
                                               const QString &callUri, const QString &time)
{
    for (int i = 0; i < m_requests.size(); ++i) {
        if (m_requests.at(i).callUri == callUri) {
            m_requests.removeAt(i);
            break;
        }
    }
    if (kind == QLatin1String("requestSpeak"))
        m_requests.append({name, callUri, time});
}

QString ApplyRequesetDetailDialog::newestRequesterName() const
{
    return m_requests.isEmpty() ? QString() : m_requests.last().name;
}
