/*
 * Registers Probe as a component type, so scene files can name it.
 */
#include "tests/unit/platform/runtime/Probe.h"

using fen::test::Probe;
FEN_REGISTER_COMPONENT(Probe)
