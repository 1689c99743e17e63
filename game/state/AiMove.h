#pragma once
// AiMove: the per-frame movement event of the gameplay controller. Hunted animals subscribe while
// they are enabled and the controller raises it once a frame while a level is running.
//
// A subscription is the pair (subscriber, handler). Subscribers are called in the order they
// subscribed; a pair may be registered more than once and is then called once per registration.
// Unsubscribing removes the latest registration of the pair; a pair that is not registered is
// ignored. raise() calls the subscribers registered when it began: a handler may subscribe or
// unsubscribe anyone (itself included) without disturbing the call in progress. A subscriber whose
// object is destroyed without unsubscribing is skipped and dropped; a handler that throws is logged
// and the others are still called.
//
//   PlayState::Move.subscribe<&EnemyScript::UpdateMovement>(*this);    // onEnable
//   PlayState::Move.unsubscribe<&EnemyScript::UpdateMovement>(*this);  // onDisable

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace fen {

class AiMove {
public:
    using Handler = void (*)(Object& subscriber);

    void subscribe(Object& subscriber, Handler handler);
    void unsubscribe(Object& subscriber, Handler handler);

    // A member function `void T::f()` of the subscriber as the handler.
    template <auto Method, class T>
    void subscribe(T& subscriber) {
        subscribe(subscriber, &callMember<Method, T>);
    }
    template <auto Method, class T>
    void unsubscribe(T& subscriber) {
        unsubscribe(subscriber, &callMember<Method, T>);
    }

    void raise();
    // Registrations, dead subscribers not yet dropped included.
    std::size_t size() const { return entries ? entries->items.size() - entries->removed : 0; }

private:
    // An unsubscribed registration keeps its place with no handler until the list is compacted,
    // so that a scene taking thousands of subscribers away does not shift the list each time.
    struct Entry {
        Ref<Object> subscriber;
        Handler handler;
    };
    struct List {
        std::vector<Entry> items;
        std::size_t removed = 0;
    };

    template <auto Method, class T>
    static void callMember(Object& subscriber) {
        (static_cast<T&>(subscriber).*Method)();
    }

    // Calls every live subscriber of the list; true when it met dead ones.
    static bool callAll(std::shared_ptr<const List> snapshot);
    // The list to change: a copy when a raise in progress still holds the current one.
    List& writable();
    void dropDead();
    void compactIfSparse();

    std::shared_ptr<List> entries;
};

}  // namespace fen
