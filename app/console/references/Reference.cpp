/*
 * Joins the pieces of a reference as written, for use in messages.
 */
#include "app/console/references/Reference.h"

namespace fen {

std::string Reference::textUpTo(std::size_t count) const {
    std::string text = head.text;
    for (std::size_t i = 0; i < count && i < steps.size(); ++i) text += steps[i].text;
    return text;
}

}  // namespace fen
