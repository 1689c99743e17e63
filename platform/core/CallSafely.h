/*
 * Runs a call and turns a std::exception escaping it into one error line naming the component, so
 * the caller carries on.
 */
#pragma once

#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/runtime/Log.h"

namespace fen {

template <class F>
void callSafely(Component& component, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::error(component.displayName() + " " + what + ": " + e.what());
    }
}

}  // namespace fen
