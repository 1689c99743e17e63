#pragma once
// ModalDialog: marks a screen element as a dialog that opens by itself (a story, an objective, the
// reward calendar, a first-run tutorial) and waits its turn: of the open dialogs only one is shown
// and takes presses, the one of the lowest `order`, and of those the one opened first; the others
// stay open, unseen, until it closes. A dialog holding the shown one (a notice inside its panel)
// stays in sight under it. Only what is drawn waits: the dialogs' objects, their
// activation and the game's rules are untouched. A `backdrop` with some alpha dims the whole
// screen behind the shown dialog, and what it dims takes no taps.

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

class ModalDialog : public Component {
public:
    int order = 0;
    Color backdrop{0.0f, 0.0f, 0.0f, 0.0f};

    // A dialog destroyed without being closed first leaves no trace behind.
    ~ModalDialog() override;

    void onEnable() override;
    void onDisable() override;

    // The dialog shown now, or nullptr when none is open.
    static const ModalDialog* shown();
    // Whether this open dialog is out of sight, waiting for the shown one.
    bool waiting() const;

    static void reflect(Reflection<ModalDialog>& r);

private:
    // Open dialogs, in the order they opened; a handful at most.
    static std::vector<const ModalDialog*> open;
};

}  // namespace fen
