/*
 * Passes each read and write to the attached store through store(), so a call with none attached
 * throws instead of returning a default.
 */
#include "platform/prefs/Prefs.h"

#include <stdexcept>

namespace fen {

// Keeps a bare pointer: the caller must keep the store alive until it is detached or replaced.
void Prefs::use(PrefsStore* store) { attached = store; }

PrefsStore& Prefs::store() {
    if (!attached) throw std::logic_error("no preferences store is attached: the engine opens it before any scene");
    return *attached;
}

int Prefs::getInt(std::string_view key, int defaultValue) { return store().getInt(key, defaultValue); }

float Prefs::getFloat(std::string_view key, float defaultValue) { return store().getFloat(key, defaultValue); }

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) {
    return store().getString(key, defaultValue);
}

void Prefs::setInt(std::string_view key, int value) { store().setInt(key, value); }

void Prefs::setFloat(std::string_view key, float value) { store().setFloat(key, value); }

void Prefs::setString(std::string_view key, std::string_view value) { store().setString(key, value); }

}  // namespace fen
