/*
 * Walks each canvas's object tree once a frame and turns it into shapes, pictures and glyphs in
 * one batch, recording a hit region for each element that takes taps. draw runs the order: the
 * frameless radar, the canvases, then the focus ring, which needs the regions the canvases have
 * just recorded. On the way down a Context carries the current layout, the fade and the shift that
 * children inherit. Text layouts are kept between frames by component address and dropped after a
 * frame that did not use them.
 */
#include "platform/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/input/EventTrigger.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/render/NineSlice.h"
#include "platform/render/SceneSnapshot.h"
#include "platform/render/SpriteLook.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeOnHide.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LiveComponent.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenZoom.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiHitMap.h"

namespace fen {

namespace {

// Matches by object address in the pressed list. A button that is not interactable never counts as
// pressed, even while it is listed, so it neither sinks nor darkens.
bool isPressed(const GameObject& object, const UiState& state) {
    const Button* button = liveComponent<Button>(object);
    return button && button->interactable &&
           std::find(state.pressed.begin(), state.pressed.end(), &object) != state.pressed.end();
}

Color buttonLook(Color c, const Button* button, bool pressed) {
    if (!button) return c;
    if (!button->interactable) {
        float grey = (c.r + c.g + c.b) / 3.0f;
        return {grey * 0.6f + 0.15f, grey * 0.6f + 0.15f, grey * 0.6f + 0.15f, c.a * 0.6f};
    }
    if (pressed) return {c.r * 0.72f, c.g * 0.72f, c.b * 0.72f, c.a};
    return c;
}

}  // namespace

// The atlas is held by reference, so it must outlive the renderer.
UiRenderer::UiRenderer(bool es, FontAtlas& atlas, std::filesystem::path iconFolder)
    : fonts(atlas), shapes(es), icons(std::move(iconFolder)) {}

void UiRenderer::draw(const SceneSnapshot& scene, glm::ivec2 screen, const UiState& state, RadarSource* radar) {
    regions.clear();
    // Each entry starts the frame unused and layoutText marks it again; what is still unused at
    // the end is erased, so entries of destroyed or hidden components do not pile up.
    for (auto& [key, cached] : texts) cached.used = false;
    // radarShown must be settled before the canvases are drawn, since drawGraphics tests it to
    // draw the radar inside its frame element. Without a source the view is left unread.
    radarShown = radar && radar->read(radarView);
    shapes.begin(screen);
    if (radarShown && !radarView.frame) {
        // No screen element for it: on the left, between the status bars and the stick, under
        // every canvas so that the dialogs cover it.
        drawRadar(RadarView::cornerRect(glm::vec2(screen)));
    }
    // A copy is sorted because the snapshot is const. The stable sort keeps canvases of equal
    // sortingOrder in the snapshot's order, so they do not swap places between frames.
    std::vector<Canvas*> order(scene.canvases.begin(), scene.canvases.end());
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : order) drawCanvas(*canvas, screen, state);
    drawFocusRing(state.focusRing);
    std::erase_if(texts, [](const auto& entry) { return !entry.second.used; });
}

void UiRenderer::drawCanvas(Canvas& canvas, glm::ivec2 screen, const UiState& state) {
    UiLayout fitted(glm::vec2(screen), canvas.referenceResolution);
    GameObject& root = canvas.gameObject();
    // The canvas fills the window; its own rectangle settings do not move it. It is a screen too.
    UiLayout layout =
        fitted.within(fitted.canvasRect(), ScreenZoom::fit(root, fitted.canvasRect().size(), Canvas::wantedZoom()));
    // The layout is a local that the context points to, which holds because the whole tree is
    // drawn before this function returns.
    Context context{&layout, &state, glm::vec2(0.0f)};
    context.onScreen = true;
    UiRect whole = layout.canvasRect();
    drawGraphics(root, whole, layout.toPixels(whole), context);
    for (std::size_t i = 0; i < root.childCount(); ++i) drawElement(*root.child(i), whole, context);
}

void UiRenderer::drawElement(GameObject& object, const UiRect& parent, const Context& context) {
    if (!object.activeSelf()) {
        // The children of an inactive object are not visited, so at most its own image is seen
        // while it fades.
        drawFadingOut(object, parent, context);
        return;
    }
    if (const auto* dialog = liveComponent<ModalDialog>(object)) {
        // A dialog waiting for another to close is neither seen nor pressed.
        if (dialog->waiting()) return;
        if (dialog == ModalDialog::shown() && dialog->backdrop.a > 0.0f) {
            // The dim spans the whole screen the dialog lies on, not just the dialog's rectangle.
            // Its region is recorded before those of the dialog and its children, so they lie
            // above it and can still be hit.
            UiRect dimmed = context.layout->toPixels(context.layout->canvasRect());
            shapes.shape(dimmed, dialog->backdrop, 0.0f);
            // What the dim covers takes no taps: they stop on it.
            regions.push_back({dimmed, &object, context.layout->scale()});
        }
    }
    UiRect rect = parent;
    if (const auto* rt = object.getComponent<RectTransform>()) rect = UiLayout::place(parent, *rt);
    Context inner = context;
    // The chain breaks at the first element that does not fill its parent: nothing below it counts
    // as a screen, whatever its own size.
    inner.onScreen = context.onScreen && ScreenZoom::fillsParent(object);
    // A screen that covers what is under it: the same pixels in its own, perhaps larger, canvas
    // units. A layer keeps those of the screen it lies on.
    UiLayout screenLayout = *context.layout;
    if (inner.onScreen && ScreenZoom::covers(object)) {
        // The size is given at the canvas's own scale, so a screen inside an already enlarged one
        // is not judged by the enlarged units.
        float zoom = ScreenZoom::fit(object, context.layout->unzoomedSize(rect), Canvas::wantedZoom());
        screenLayout = context.layout->within(rect, zoom);
        // From here on the rectangle is in the new layout's units and starts at (0, 0); the old
        // values would land elsewhere once converted with the new scale and origin.
        rect = screenLayout.canvasRect();
        inner.layout = &screenLayout;
    }
    // A pressed button sinks a little; its children, placed in its rectangle, go with it.
    glm::vec2 shift = context.offset + (isPressed(object, *context.state) ? glm::vec2(0.0f, -3.0f) : glm::vec2(0.0f));
    rect.min += shift;
    rect.max += shift;
    UiRect pixels = inner.layout->toPixels(rect);
    drawGraphics(object, rect, pixels, inner);
    // The shift is already in rect, which the children are placed in; passing it on as well would
    // move them twice.
    inner.offset = glm::vec2(0.0f);
    // Set after the button's own graphics, which buttonLook has already greyed, so that only the
    // children take this fade. It multiplies down the tree: two such buttons nested give 0.55 *
    // 0.55, about 0.3.
    if (const auto* button = liveComponent<Button>(object); button && !button->interactable) inner.fade *= 0.55f;
    if (auto* stick = liveComponent<OnScreenJoystick>(object))
        inner.offset = glm::vec2(stick->Horizontal(), stick->Vertical()) * stick->movementRange;
    for (std::size_t i = 0; i < object.childCount(); ++i) drawElement(*object.child(i), rect, inner);
}

// Draws a plain square-cornered shape in the image's colour and records no region, so a fading
// element takes no taps.
void UiRenderer::drawFadingOut(const GameObject& object, const UiRect& parent, const Context& context) {
    const auto* fade = object.getComponent<FadeOnHide>();
    const auto* image = object.getComponent<Image>();
    // Opacity stays 0 unless there is an image, so past the early return the image pointer is
    // known to be set.
    float opacity = fade && fade->enabled() && image ? fade->opacity(Time::time()) : 0.0f;
    if (opacity <= 0.0f) return;
    UiRect rect = parent;
    if (const auto* rt = object.getComponent<RectTransform>()) rect = UiLayout::place(parent, *rt);
    Color faded = image->color;
    faded.a *= opacity;
    shapes.shape(context.layout->toPixels(rect), faded, 0.0f);
}

// Draws one object's own graphics from the bottom up: image, input field, text, radar. The region
// is recorded before drawElement goes on to the children, so a child's region comes later and lies
// above its parent's.
void UiRenderer::drawGraphics(GameObject& object, const UiRect&, const UiRect& pixels, const Context& context) {
    const float scale = context.layout->scale();
    const UiState& state = *context.state;
    if (const auto* image = liveComponent<Image>(object)) {
        const Button* button = liveComponent<Button>(object);
        bool pressed = isPressed(object, state);
        Color c = buttonLook(image->color, button, pressed);
        // A lock's cover keeps its own opacity over the dimmed button, or the button's label shows through it.
        if (SpriteLook::shapeOf(image->sprite) != SpriteShape::Cover) c.a *= context.fade;
        drawImage(*image, c, pixels, scale, button != nullptr, pressed);
    }
    if (const auto* field = liveComponent<InputField>(object)) drawInputField(*field, pixels, scale, state);
    if (const auto* text = liveComponent<Text>(object)) {
        const GameObject* parent = object.parent();
        const InputField* owner = parent ? liveComponent<InputField>(*parent) : nullptr;
        // The placeholder is a child of the field, known by its object name. It gives way as soon
        // as the field has text or the focus, even while it is still empty.
        bool hiddenPlaceholder =
            owner && object.name == "Placeholder" && (!owner->text().empty() || state.focused == owner);
        if (!hiddenPlaceholder) drawText(*text, pixels, scale, context.fade);
    }
    if (radarShown && radarView.frame == &object) drawRadar(pixels);
    if (UiHitMap::takesTaps(object)) regions.push_back({pixels, &object, scale});
}

void UiRenderer::drawImage(const Image& image, const Color& color, const UiRect& pixels, float scale, bool isButton,
                           bool pressed) {
    glm::vec2 size = pixels.size();
    float shorter = std::min(size.x, size.y);
    // The rounding follows the shorter side but stops growing at 80 units: at scale 1 a 200 by 50
    // element gets 50 * 0.22 = 11 pixels, and a 300 by 200 one gets 80 * 0.22 = 17.6.
    float corner = std::min(shorter, 80.0f * scale) * 0.22f;
    bool filled = image.fillMethod != FillMethod::None;
    switch (SpriteLook::shapeOf(image.sprite)) {
        case SpriteShape::Frame: shapes.outline(pixels, color, corner, std::max(2.0f, 4.0f * scale)); return;
        case SpriteShape::Disc:
            shapes.shape(pixels, color, std::max(size.x, size.y), image.fillMethod, image.fillAmount());
            return;
        case SpriteShape::Cover: {
            shapes.shape(pixels, color, corner, image.fillMethod, image.fillAmount());
            // The icon sits on the corner, clear of the cover's centred labels.
            float side = std::clamp(shorter * 0.28f, 14.0f * scale, 32.0f * scale);
            // Pixel y points down, so this is the top right corner. With the centre inset by a
            // fifth of the side, the icon sticks out past both edges by three tenths of it.
            glm::vec2 centre(pixels.max.x - side * 0.2f, pixels.min.y + side * 0.2f);
            drawIcon(image.sprite, {centre - glm::vec2(side * 0.5f), centre + glm::vec2(side * 0.5f)}, side,
                     {1, 1, 1, std::min(1.0f, color.a + 0.2f)});
            return;
        }
        case SpriteShape::Icon: {
            // On a button the icon sits on the button's panel in its own colours; alone it takes the tint.
            if (isButton) {
                drawPanel(pixels, color, corner);
                float shade = pressed ? 0.8f : 1.0f;
                drawIcon(image.sprite, pixels, shorter * 0.66f, {shade, shade, shade, color.a});
            } else if (!drawIcon(image.sprite, pixels, shorter, color)) {
                shapes.shape(pixels, color, 0.0f, image.fillMethod, image.fillAmount());
            }
            return;
        }
        case SpriteShape::Picture: {
            const IconLibrary::Picture& picture = icons.picture(image.sprite);
            if (!picture.id) {
                shapes.shape(pixels, color, isButton ? corner : 0.0f, image.fillMethod, image.fillAmount());
                return;
            }
            // Cropped to the element's proportions, never stretched; a pressed card darkens.
            float shown = size.x / std::max(size.y, 1.0f),
                  own = static_cast<float>(picture.width) / static_cast<float>(picture.height);
            // The part of the picture to show, as a fraction of each axis. A square element with a
            // 200 by 100 picture has shown 1 and own 2, so the span is (0.5, 1) and u runs from
            // 0.25 to 0.75: the middle half.
            glm::vec2 span = shown < own ? glm::vec2(shown / own, 1.0f) : glm::vec2(1.0f, own / shown);
            float shade = pressed ? 0.8f : 1.0f;
            shapes.picture(pixels, picture.id, 0.5f - span * 0.5f, 0.5f + span * 0.5f,
                           {color.r * shade, color.g * shade, color.b * shade, color.a});
            return;
        }
        case SpriteShape::Panel:
            if (filled)
                shapes.shape(pixels, color, corner, image.fillMethod, image.fillAmount());
            else
                drawPanel(pixels, color, corner);
            return;
        case SpriteShape::Flat:
            // drawPanel has no way to show a partial fill, so a filled image is drawn as a plain
            // shape even on a button.
            if (isButton && !filled)
                drawPanel(pixels, color, corner);
            else
                shapes.shape(pixels, color, isButton ? corner : 0.0f, image.fillMethod, image.fillAmount());
            return;
    }
}

// Draws the panel in slices so that its border keeps its proportions at any element size. The
// on-screen border is scaled from the wanted corner: a corner of 15 pixels gives a border of 20,
// and one of 30 gives 40. Without the picture a rounded shape takes its place.
void UiRenderer::drawPanel(const UiRect& pixels, const Color& color, float corner) {
    // The panel picture's corners are rounded over 15 of its 64 units and its border takes 20.
    constexpr float pictureSide = 64.0f, pictureCorner = 15.0f, pictureBorder = 20.0f;
    GLuint panel = icons.get("panel", 128);
    if (!panel) {
        shapes.shape(pixels, color, corner);
        return;
    }
    for (const SlicePart& part :
         NineSlice::layout(pixels, corner * pictureBorder / pictureCorner, pictureBorder / pictureSide))
        shapes.picture(part.screen, panel, part.uvMin, part.uvMax, color);
}

bool UiRenderer::drawIcon(const std::string& name, const UiRect& pixels, float side, const Color& color) {
    // Rounded up, so the size asked for is never smaller than the side drawn.
    GLuint picture = icons.get(name, static_cast<int>(std::ceil(side)));
    if (!picture) return false;
    glm::vec2 centre = pixels.centre();
    shapes.picture({centre - glm::vec2(side * 0.5f), centre + glm::vec2(side * 0.5f)}, picture, glm::vec2(0.0f),
                   glm::vec2(1.0f), color);
    return true;
}

// Lays the text out again only when an input differs from the last call. The returned reference
// points into the cache entry, so it is good only until that entry is laid out again or erased.
const TextBlock& UiRenderer::layoutText(CachedText& cache, const std::string& text, int pixelSize, glm::vec2 box,
                                        TextAnchor alignment, const Color& color) {
    cache.used = true;
    // A block with pixelSize 0 is laid out again even if all else matches. Comparing every input
    // also covers a new component at the address of an old one. Colour counts because each glyph
    // carries its own, so a changing fade costs a new layout each time.
    if (cache.block.pixelSize != 0 && cache.text == text && cache.pixelSize == pixelSize && cache.box == box &&
        cache.alignment == alignment && cache.color == color)
        return cache.block;
    cache.text = text;
    cache.pixelSize = pixelSize;
    cache.box = box;
    cache.alignment = alignment;
    cache.color = color;
    cache.block = TextLayout::layout(text, pixelSize, box, alignment, color, fonts);
    return cache.block;
}

void UiRenderer::drawBlock(const TextBlock& block, glm::vec2 origin) {
    for (const PlacedGlyph& g : block.glyphs) {
        // Spaces put nothing on screen but stay in the block, where the caret can still measure
        // past a trailing one.
        if (g.character == ' ') continue;
        // Glyphs are fetched at the block's own pixelSize, not the one requested, so they match
        // the positions the layout worked out.
        shapes.glyph(fonts.glyph(g.character, block.pixelSize), origin + g.position, g.color);
    }
}

void UiRenderer::drawText(const Text& text, const UiRect& pixels, float scale, float fade) {
    if (text.text.empty() || text.color.a <= 0.0f) return;
    // Never below one pixel: a font size of 24 at scale 0.5 gives 12, and a tiny scale still gives
    // 1.
    int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)));
    Color color = text.color;
    color.a *= fade;
    const TextBlock& block = layoutText(texts[&text], text.text, size, pixels.size(), text.alignment, color);
    drawBlock(block, pixels.min);
}

void UiRenderer::box(const UiRect& pixels, const Color& color, float cornerRadius) {
    shapes.shape(pixels, color, cornerRadius);
}

void UiRenderer::label(const std::string& value, const UiRect& pixels, int pixelSize, const Color& color) {
    // Keyed by the words themselves, as there is no component to go by. The same words at two
    // sizes share one entry and are laid out again at each switch.
    CachedText& cache = overlayTexts[value];
    drawBlock(layoutText(cache, value, pixelSize, pixels.size(), TextAnchor::MiddleCenter, color), pixels.min);
    // Cleared only after drawing, because the block just drawn lives in this map. draw does not
    // prune these entries, so this limit alone bounds labels whose words keep changing.
    if (overlayTexts.size() > 64) overlayTexts.clear();
}

void UiRenderer::drawInputField(const InputField& field, const UiRect& pixels, float scale, const UiState& state) {
    float pad = 10.0f * scale;
    UiRect inner{pixels.min + glm::vec2(pad, 0), pixels.max - glm::vec2(pad, 0)};
    // The text takes 55% of the field's height, at most 30 units and at least 8 pixels: a field 40
    // pixels high at scale 1 gets 22.
    int size = std::max(8, static_cast<int>(std::lround(std::min(pixels.size().y * 0.55f, 30.0f * scale))));
    const Color ink{0.1f, 0.1f, 0.12f, field.interactable ? 1.0f : 0.5f};
    const TextBlock& block = layoutText(texts[&field], field.text(), size, inner.size(), TextAnchor::MiddleLeft, ink);
    drawBlock(block, inner.min);
    if (state.focused != &field || !state.caretOn) return;
    float lineHeight = fonts.lineHeight(block.pixelSize);
    // With no glyph to follow, the caret is centred by height: a field 40 pixels high with lines
    // of 26 starts it 7 pixels down.
    glm::vec2 caret = inner.min + glm::vec2(0.0f, (inner.size().y - lineHeight) * 0.5f);
    if (!block.glyphs.empty()) {
        const PlacedGlyph& last = block.glyphs.back();
        // The caret stands after the last glyph, on that glyph's line. The advance is used because
        // it includes the spacing after the character.
        caret = inner.min + last.position + glm::vec2(fonts.advance(last.character, block.pixelSize), 0.0f);
    }
    shapes.shape({caret, caret + glm::vec2(std::max(1.5f, 2.0f * scale), lineHeight)}, ink, 0.0f);
}

// Over everything, a little outside the control's edge, so its own look and label stay as they are;
// white, so it is never taken for the yellow frames that mark a chosen option.
void UiRenderer::drawFocusRing(const GameObject* focused) {
    if (!focused) return;
    auto it = std::find_if(regions.begin(), regions.end(),
                           [focused](const HitRegion& r) { return r.object.get() == focused; });
    // A focused control that recorded no region this frame, because it is hidden or takes no taps,
    // gets no ring.
    if (it == regions.end()) return;
    // The gap grows with the scale but keeps a minimum: 7 pixels at scale 1, and 4 rather than 3.5
    // at scale 0.5.
    float gap = std::max(4.0f, 7.0f * it->scale);
    UiRect ring{it->pixels.min - glm::vec2(gap), it->pixels.max + glm::vec2(gap)};
    glm::vec2 size = ring.size();
    float radius = std::min({size.x, size.y, 90.0f * it->scale}) * 0.25f;
    float thickness = std::max(2.5f, 4.0f * it->scale);
    // The dark outline goes first and is 2 pixels thicker, so some of it stays visible beside the
    // light one and the ring stands out on pale backgrounds too.
    shapes.outline(ring, {0.05f, 0.06f, 0.08f, 0.55f}, radius, thickness + 2.0f);
    shapes.outline(ring, {0.96f, 0.98f, 1.0f, 1.0f}, radius, thickness);
}

void UiRenderer::drawRadar(const UiRect& pixels) {
    glm::vec2 centre = pixels.centre();
    float radius = std::min(pixels.size().x, pixels.size().y) * 0.5f;
    // The largest square centred in the rectangle, so the radar stays round in a frame that is not
    // square.
    UiRect disc{centre - glm::vec2(radius), centre + glm::vec2(radius)};
    shapes.shape(disc, {0.9f, 0.92f, 0.85f, 0.85f}, radius);
    // Inset by 3 pixels, which leaves the pale disc beneath showing as a rim.
    UiRect inside{disc.min + glm::vec2(3.0f), disc.max - glm::vec2(3.0f)};
    shapes.shape(inside, {0.12f, 0.2f, 0.14f, 0.82f}, radius);
    for (float ring : {0.33f, 0.66f}) {
        UiRect r{centre - glm::vec2(radius * ring), centre + glm::vec2(radius * ring)};
        shapes.shape(r, {0.5f, 0.8f, 0.55f, 0.25f}, radius);
        UiRect hole{r.min + glm::vec2(1.5f), r.max - glm::vec2(1.5f)};
        shapes.shape(hole, {0.12f, 0.2f, 0.14f, 0.82f}, radius);
    }
    float turn = glm::radians(radarView.heading);
    float c = std::cos(turn), s = std::sin(turn);
    for (const RadarBlip& blip : radarView.blips) {
        // Only x and z count; a difference in height does not move a blip.
        glm::vec2 d(blip.position.x - radarView.centre.x, blip.position.z - radarView.centre.z);
        // Turn into the player's frame: forward (+Z) is up on the radar, +X to the right.
        glm::vec2 local(d.x * c - d.y * s, d.x * s + d.y * c);
        // Distances become fractions of the range. With heading 90 and range 50, a blip 25 units
        // along +X turns into (0, 25) and then (0, 0.5): straight ahead, halfway to the edge.
        local /= radarView.range;
        float length = glm::length(local);
        // A blip farther out is pulled in to 0.92 of the radius along its own bearing, so it still
        // shows which way to look: one at 1.5 ranges lands at 0.92.
        if (length > 0.92f) local *= 0.92f / length;
        // y is negated because pixel y points down while forward must be up.
        glm::vec2 at = centre + glm::vec2(local.x, -local.y) * radius;
        if (blip.minor) {
            // Another animal: a smaller dot without a rim, fainter.
            float dot = std::max(2.5f, radius * 0.045f);
            Color faint = blip.color;
            faint.a *= 0.6f;
            shapes.shape({at - glm::vec2(dot), at + glm::vec2(dot)}, faint, dot);
            continue;
        }
        // Dots grow with the radar but keep a readable minimum: a radius of 100 gives 7 pixels
        // here against 4.5 for a minor blip.
        float dot = std::max(4.0f, radius * 0.07f);
        shapes.shape({at - glm::vec2(dot + 1.5f), at + glm::vec2(dot + 1.5f)}, {0.05f, 0.05f, 0.05f, 0.8f}, dot + 2.0f);
        shapes.shape({at - glm::vec2(dot), at + glm::vec2(dot)}, blip.color, dot);
    }
    // The player: a white arrow head at the centre, pointing up (its heading).
    float p = std::max(6.0f, radius * 0.1f);
    shapes.shape({centre - glm::vec2(p * 0.5f), centre + glm::vec2(p * 0.5f)}, {1, 1, 1, 1}, p);
    shapes.shape({centre + glm::vec2(-p * 0.2f, -p * 1.3f), centre + glm::vec2(p * 0.2f, -p * 0.3f)}, {1, 1, 1, 1},
                 p * 0.2f);
}

}  // namespace fen
