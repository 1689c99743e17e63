#pragma once
// OptionsPanel: the settings page beside the quality and sound switches (the display, the sound's
// volumes, the camera and the pad). It has one row per setting, an object named by the setting's
// store key with a "Value" text, and two buttons bound to Lower and Raise with that key. A change
// is stored and takes effect at once; the texts show the stored values whenever the page opens.

#include <string>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class OptionsPanel : public Component {
public:
    void onEnable() override;

    // One step down or up of the setting stored under `key`.
    void Lower(const std::string& key);
    void Raise(const std::string& key);

    static void reflect(Reflection<OptionsPanel>& r);

private:
    void showValues();
};

}  // namespace fen
