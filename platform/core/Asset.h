#pragma once
// Asset: a named resource shared by scenes (materials, sound clips). Assets live in the asset table
// for the whole run; fields refer to them by name in scene files.

#include <string>

#include "platform/core/Object.h"

namespace fen {

class Asset : public Object {
public:
    explicit Asset(std::string name) : name(std::move(name)) {}
    std::string name;
    std::string displayName() const override { return name; }
};

}  // namespace fen
