#pragma once
// A store fixture whose input (keys, axes, the pad) starts and ends released, so that what one test
// holds down does not reach the next.

#include "platform/input/Input.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {

class InputFixture : public StoreFixture {
protected:
    void SetUp() override {
        Input::reset();
        StoreFixture::SetUp();
    }
    void TearDown() override {
        StoreFixture::TearDown();
        Input::reset();
    }
};

}  // namespace fen::test
