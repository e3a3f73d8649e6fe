#include "translateadapator.h"

namespace Translate {

TransLateAdapator *TransLateAdapator::instance()
{
    static TransLateAdapator adapter;
    return &adapter;
}

void TransLateAdapator::reset()
{
    m_localTranslator = false;
    m_current = TranlationSource();
}

} // namespace Translate
