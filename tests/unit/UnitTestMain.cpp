// The unit tests' start, as the game's: every engine and game type registered once, then the probe
// components the tests share, then the tests.

#include <gtest/gtest.h>

#include "game/registry/GameTypes.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/scene/EngineTypes.h"
#include "tests/unit/app/console/ConsoleProbe.h"
#include "tests/unit/platform/runtime/Probe.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    fen::registerEngineTypes();
    fen::registerGameTypes();
    fen::ComponentRegistry::add<fen::test::Probe>("Probe");
    fen::ComponentRegistry::add<fen::test::ConsoleProbe>("ConsoleProbe");
    fen::ComponentRegistry::add<fen::test::ConsoleStatic>("ConsoleStatic");
    return RUN_ALL_TESTS();
}
