#pragma once
// A runtime with scenes built in code and a fresh preferences store in a temporary folder.

#include <cmath>
#include <memory>
#include <sstream>

#include "platform/prefs/Prefs.h"
#include "platform/runtime/ScratchFolder.h"
#include "tests/unit/platform/runtime/RuntimeFixture.h"

namespace fen::test {

class StoreFixture : public RuntimeFixture {
protected:
    ScratchFolder folder;
    std::ostringstream diagnostics;
    std::unique_ptr<PrefsStore> store;

    void SetUp() override {
        store = PrefsStore::open(folder.path(), diagnostics);
        Prefs::use(store.get());
        RuntimeFixture::SetUp();
    }
    void TearDown() override {
        RuntimeFixture::TearDown();
        Prefs::use(nullptr);
        store.reset();
    }

    // Runs the frames that `seconds` of game time take at the fixture's step.
    void seconds(double s) { frames(static_cast<int>(std::ceil(s / dt - 1e-9))); }
};

}  // namespace fen::test
