#pragma once

#include "tranlationsource.h"

#include <QObject>

namespace Translate {

// Simultaneous interpretation of a meeting. No interpreter channel exists yet: the local user is never an
// interpreter and reset only forgets the meeting's state. GUI thread only.
class TransLateAdapator : public QObject
{
    Q_OBJECT
public:
    static TransLateAdapator *instance();

    bool isLocalTranslator() const { return m_localTranslator; }
    // Forgets the interpretation state at the end of a call.
    void reset();

    // Interpretation state read by the "more" menu
    TranlationSource currentTranslation() const { return m_current; }

signals:
    void sigTranslationChanged();
    void sigTranslationConfig();

private:
    TransLateAdapator() = default;

    bool m_localTranslator = false;

    // Interpretation state read by the "more" menu
    TranlationSource m_current;
};

} // namespace Translate
