/*
 * Registers Probe as a component that scene files can name.
 */
#include "tests/unit/runtime/Probe.h"

using fen::test::Probe;
FEN_REGISTER_COMPONENT(Probe)
