/*
 * Keeps an ordered list of subscriber and handler pairs and calls them on raise. The list is
 * copied on write, so handlers may subscribe or unsubscribe during a raise: the running pass keeps
 * its snapshot, and changes count from the next raise.
 */
#include "game/state/AiMove.h"

#include <algorithm>
#include <exception>

#include "platform/runtime/Log.h"

namespace fen {

// Every change goes through here first; a list that a running raise still holds is copied, not
// altered.
AiMove::List& AiMove::writable() {
    if (!entries)
        entries = std::make_shared<List>();
    else if (entries.use_count() > 1)
        entries = std::make_shared<List>(*entries);
    return *entries;
}

void AiMove::subscribe(Object& subscriber, Handler handler) {
    writable().items.push_back({Ref<Object>(&subscriber), handler});
}

void AiMove::unsubscribe(Object& subscriber, Handler handler) {
    if (!entries) return;
    const std::vector<Entry>& items = entries->items;
    auto matches = [&](const Entry& e) { return e.handler == handler && e.subscriber.refersTo(&subscriber); };
    auto latest = std::find_if(items.rbegin(), items.rend(), matches);
    if (latest == items.rend()) return;
    // Turns the reverse iterator into a forward index: the last of 3 items gives 3 - 0 - 1 = 2. An
    // index stays valid if writable() replaces the list.
    std::size_t index = static_cast<std::size_t>(items.rend() - latest) - 1;
    List& list = writable();
    // The entry is blanked in place, so the others keep their positions until compaction.
    list.items[index] = Entry{nullptr, nullptr};
    ++list.removed;
    compactIfSparse();
}

void AiMove::raise() {
    if (!entries || size() == 0) return;
    if (callAll(entries)) dropDead();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the point, see below.
bool AiMove::callAll(std::shared_ptr<const List> snapshot) {
    // Holding the list makes any change during the calls copy it first.
    bool sawDead = false;
    for (const Entry& e : snapshot->items) {
        if (!e.handler) continue;
        Object* subscriber = e.subscriber.get();
        if (!subscriber) {
            sawDead = true;
            continue;
        }
        // A std::exception from one handler is logged and the remaining subscribers are still
        // called.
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
    // Blanked entries stay, since `removed` still counts them.
    std::erase_if(list.items, [](const Entry& e) { return e.handler && !e.subscriber; });
    compactIfSparse();
}

void AiMove::compactIfSparse() {
    List& list = *entries;
    // Compacts only when more than half are blank: 2 of 4 stay, 3 of 4 are swept. Callers must
    // have called writable() before.
    if (list.removed * 2 <= list.items.size()) return;
    std::erase_if(list.items, [](const Entry& e) { return !e.handler; });
    list.removed = 0;
}

}  // namespace fen
