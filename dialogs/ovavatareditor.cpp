/*
 * Keeps one process-wide factory and makes each editor through it, answering null while the
 * factory is empty.
 */
#include "ovavatareditor.h"

namespace {
OvAvatarEditor::Factory &installedFactory()
{
    static OvAvatarEditor::Factory factory;
    return factory;
}
} // namespace

void OvAvatarEditor::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}

OvAvatarEditor *OvAvatarEditor::create(QWidget *parent)
{
    const Factory &factory = installedFactory();
    return factory ? factory(parent) : nullptr;
}
