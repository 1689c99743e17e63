#include "platform/ui/ModalDialog.h"

#include <algorithm>

namespace fen {

std::vector<const ModalDialog*> ModalDialog::open;

ModalDialog::~ModalDialog() { std::erase(open, this); }

void ModalDialog::onEnable() {
    if (std::find(open.begin(), open.end(), this) == open.end()) open.push_back(this);
}

void ModalDialog::onDisable() { std::erase(open, this); }

const ModalDialog* ModalDialog::shown() {
    // The first opened among the lowest order: min_element keeps the first of equals.
    auto first = std::min_element(open.begin(), open.end(), [](const ModalDialog* a, const ModalDialog* b) { return a->order < b->order; });
    return first == open.end() ? nullptr : *first;
}

void ModalDialog::reflect(Reflection<ModalDialog>& r) { r.field("order", &ModalDialog::order).field("backdrop", &ModalDialog::backdrop); }

}  // namespace fen
