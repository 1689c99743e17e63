#pragma once
// TextureChangeScript: dresses the wolf model it sits on in the material of the wolf the player
// selected ("SelectedBus", 1 to 5), each time it is enabled, so a model shown again after a new
// selection wears the new wolf.

#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Material.h"

namespace fen {

class TextureChangeScript : public Component {
public:
    // One material per wolf, in wolf order (element 0 for wolf 1).
    std::vector<Ref<Material>> mat;

    // A selection without a material leaves the model as it is, with one log line.
    void onEnable() override;

    static void reflect(Reflection<TextureChangeScript>& r);
};

}  // namespace fen
