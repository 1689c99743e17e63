#pragma once
// UiRenderer: draws every live canvas of a snapshot, in sorting order, each element after its parent
// and earlier siblings (so later ones lie above): images with their colour, fill and the look their
// sprite names (SpriteLook), texts
// wrapped and fitted inside their rectangles, input fields with their text and caret, the on-screen
// joystick's handle where the stick is, buttons darker and sunk while pressed and faded while not
// interactable, only the shown one of the open dialogs (ModalDialog), the radar, and last the ring
// round the control with the keyboard's or pad's focus. It records what was drawn where, top last,
// for the pointer to hit.

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ads/AdCanvas.h"
#include "platform/core/Object.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/IconLibrary.h"
#include "platform/render/RadarView.h"
#include "platform/render/UiBatch.h"
#include "platform/render/UiLayout.h"
#include "platform/ui/HitRegion.h"
#include "platform/ui/UiState.h"

namespace fen {

class Canvas;
class GameObject;
class Image;
class InputField;
class Text;
struct SceneSnapshot;

class UiRenderer : public AdCanvas {
public:
    UiRenderer(bool es, FontAtlas& fonts, std::filesystem::path iconFolder);

    // Collects the frame's screens into the batch; batch().flush() draws them, after whatever the
    // overlays add.
    void draw(const SceneSnapshot& scene, glm::ivec2 screen, const UiState& state, RadarSource* radar);
    // Elements in drawing order (the topmost last).
    const std::vector<HitRegion>& hitRegions() const { return regions; }

    // The ad placeholders, drawn over the screens.
    void box(const UiRect& pixels, const Color& color, float cornerRadius) override;
    void label(const std::string& text, const UiRect& pixels, int pixelSize, const Color& color) override;
    UiBatch& batch() { return shapes; }

private:
    struct Context {
        const UiLayout* layout;
        const UiState* state;
        glm::vec2 offset;       // canvas units, the joystick's handle
        float fade = 1.0f;      // what is on a button that is not interactable is faded with it
        bool onScreen = false;  // the parent is a screen, whose filling children are screens too
    };
    struct CachedText {
        std::string text;
        int pixelSize;
        glm::vec2 box;
        TextAnchor alignment;
        Color color;
        TextBlock block;
        bool used;
    };

    void drawCanvas(Canvas& canvas, glm::ivec2 screen, const UiState& state);
    void drawElement(GameObject& object, const UiRect& parent, const Context& context);
    // A hidden element that fades away (FadeOnHide) while it does.
    void drawFadingOut(const GameObject& object, const UiRect& parent, const Context& context);
    void drawGraphics(GameObject& object, const UiRect& rect, const UiRect& pixels, const Context& context);
    void drawImage(const Image& image, const Color& color, const UiRect& pixels, float scale, bool isButton,
                   bool pressed);
    void drawPanel(const UiRect& pixels, const Color& color, float corner);
    // An icon in the square of `side` pixels centred in the rectangle; false when there is no picture.
    bool drawIcon(const std::string& name, const UiRect& pixels, float side, const Color& color);
    void drawText(const Text& text, const UiRect& pixels, float scale, float fade);
    void drawInputField(const InputField& field, const UiRect& pixels, float scale, const UiState& state);
    void drawRadar(const UiRect& pixels);
    void drawFocusRing(const GameObject* focused);
    const TextBlock& layoutText(CachedText& cache, const std::string& text, int pixelSize, glm::vec2 box,
                                TextAnchor alignment, const Color& color);
    void drawBlock(const TextBlock& block, glm::vec2 origin);

    FontAtlas& fonts;
    UiBatch shapes;
    IconLibrary icons;
    std::vector<HitRegion> regions;
    std::unordered_map<const void*, CachedText> texts;
    std::unordered_map<std::string, CachedText> overlayTexts;
    RadarView radarView;
    bool radarShown = false;
};

}  // namespace fen
