/*
 * Keeps subscribers with their handlers in a shared list and calls them in order of subscription.
 * A change copies the list first when a running raise still holds it, so handlers may subscribe or
 * unsubscribe during the calls.
 */
#include "game/gameplay/AiMove.h"

#include <algorithm>
#include <exception>

#include "platform/runtime/Log.h"

namespace fen {

AiMove::List& AiMove::writable() {
    if (!entries)
        entries = std::make_shared<List>();
    else if (entries.use_count() > 1)
        entries = std::make_shared<List>(*entries);
    return *entries;
}

void AiMove::subscribe(Object& subscriber, Handler handler) {
    writable().push_back({Ref<Object>(&subscriber), handler});
}

void AiMove::unsubscribe(Object& subscriber, Handler handler) {
    if (!entries) return;
    auto matches = [&](const Entry& e) { return e.subscriber.get() == &subscriber && e.handler == handler; };
    auto latest = std::find_if(entries->rbegin(), entries->rend(), matches);
    if (latest == entries->rend()) return;
    // The position is kept as an index because writable may replace the list and its iterators.
    // With three entries and a match in the last, rend() - latest is 3, giving index 2.
    std::size_t index = static_cast<std::size_t>(entries->rend() - latest) - 1;
    List& list = writable();
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

void AiMove::raise() {
    if (!entries || entries->empty()) return;
    if (callAll(entries)) dropDead();
}

bool AiMove::callAll(std::shared_ptr<const List> snapshot) {
    // Holding the list makes any change during the calls copy it first.
    bool sawDead = false;
    for (const Entry& e : *snapshot) {
        Object* subscriber = e.subscriber.get();
        if (!subscriber) {
            sawDead = true;
            continue;
        }
        // A throwing handler is logged and the ones after it still run.
        try {
            e.handler(*subscriber);
        } catch (const std::exception& failure) {
            Log::error(subscriber->displayName() + " Move: " + failure.what());
        }
    }
    return sawDead;
}

void AiMove::dropDead() {
    List& list = writable();
    std::erase_if(list, [](const Entry& e) { return !e.subscriber; });
}

}  // namespace fen
