/*
 * Open dialogs enter a shared list when enabled and leave it when disabled or destroyed. shown()
 * picks the front one from that list on each call, and waiting() compares a dialog with it.
 */
#include "platform/ui/ModalDialog.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace fen {

std::vector<const ModalDialog*> ModalDialog::open;

ModalDialog::~ModalDialog() { std::erase(open, this); }

void ModalDialog::onEnable() {
    // A second entry for the same dialog would spoil the order of opening.
    if (std::find(open.begin(), open.end(), this) == open.end()) open.push_back(this);
}

void ModalDialog::onDisable() { std::erase(open, this); }

const ModalDialog* ModalDialog::shown() {
    // The first opened among the lowest order: min_element keeps the first of equals.
    auto first = std::min_element(open.begin(), open.end(),
                                  [](const ModalDialog* a, const ModalDialog* b) { return a->order < b->order; });
    return first == open.end() ? nullptr : *first;
}

bool ModalDialog::waiting() const {
    const ModalDialog* front = shown();
    if (!front || front == this) return false;
    // Climbs from the shown dialog; meeting this object on the way means this dialog contains it
    // and stays in sight.
    for (const GameObject* o = front->gameObject().parent(); o; o = o->parent())
        if (o == &gameObject()) return false;
    return true;
}

void ModalDialog::reflect(Reflection<ModalDialog>& r) {
    r.field("order", &ModalDialog::order).field("backdrop", &ModalDialog::backdrop);
}

}  // namespace fen
