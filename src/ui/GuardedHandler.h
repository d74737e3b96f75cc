#pragma once

#include "ui/Application.h"

#include <QObject>

#include <utility>

// Connects a signal to a handler of the program so that an exception the handler lets escape is
// shown at once and goes no further. Qt's widget code between the signal and the event loop is
// built without exception support: an exception unwinding through it would leak what that code
// holds (the mouse event it is delivering, for one) and leave it half-way.
template <typename TSender, typename TSignal, typename TReceiver, typename... TArgs>
QMetaObject::Connection ConnectHandler(const TSender* sender, TSignal signal, TReceiver* receiver,
                                       void (TReceiver::*handler)(TArgs...)) {
    return QObject::connect(sender, signal, receiver, [receiver, handler](TArgs... args) {
        try {
            (receiver->*handler)(std::forward<TArgs>(args)...);
        } catch (...) {
            TApplication::ShowCurrentException();
        }
    });
}

// The same for a handler that takes no arguments and holds what it needs (an Open Recent entry
// holds its file name).
template <typename TSender, typename TSignal, typename THandler>
QMetaObject::Connection ConnectGuarded(const TSender* sender, TSignal signal, QObject* receiver,
                                       THandler handler) {
    return QObject::connect(sender, signal, receiver, [handler] {
        try {
            handler();
        } catch (...) {
            TApplication::ShowCurrentException();
        }
    });
}
