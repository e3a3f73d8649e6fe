#pragma once

#include <guithread.h>

#include <QObject>

#include <functional>
#include <type_traits>

// Every connection to a signal of the engine adaptor goes through connectEngine: an automatic connection in
// the receiver's context whose slot first checks it runs on the GUI thread, so a report that reached a
// receiver on the engine's thread is caught where it happens, not as a corrupted widget later.
//
//     connectEngine(adaptor, &RookSdkAdaptor::sigLoginResult, this, &OvLoginModel::onLoginResult);
//
// A lambda takes the name the check logs: connectEngineTo(adaptor, &RookSdkAdaptor::sigX, this, "Me::x",
// [this] {…}).
#define connectEngine(sender, signal, receiver, slot)                                                        \
    EngineConnect::toSlot((sender), (signal), (receiver), (slot), &(#slot)[1])

namespace EngineConnect {

template <typename Sender, typename... SignalArgs, typename Receiver, typename Slot>
QMetaObject::Connection toSlot(const Sender *sender, void (Sender::*signal)(SignalArgs...),
                               Receiver *receiver, Slot slot, const char *where)
{
    return QObject::connect(sender, signal, receiver, [receiver, slot, where](SignalArgs... arguments) {
        mustBeOnGuiThread(where);
        // A slot takes the signal's arguments or none of them.
        if constexpr (std::is_invocable_v<Slot, Receiver *, SignalArgs...>)
            std::invoke(slot, receiver, arguments...);
        else
            std::invoke(slot, receiver);
    });
}

} // namespace EngineConnect

template <typename Sender, typename... SignalArgs, typename Functor>
QMetaObject::Connection connectEngineTo(const Sender *sender, void (Sender::*signal)(SignalArgs...),
                                        const QObject *context, const char *where, Functor functor)
{
    return QObject::connect(sender, signal, context, [functor, where](SignalArgs... arguments) mutable {
        mustBeOnGuiThread(where);
        if constexpr (std::is_invocable_v<Functor &, SignalArgs...>)
            functor(arguments...);
        else
            functor();
    });
}
