#pragma once
// BiteMarks: which jaw a landed bite shows at. When an animal takes a blow (its flinch or its fall
// starts), the biter is the animal in view whose jaw is nearest its body, within reach; the mark
// then stays at that jaw, following it, for a moment. A blow with no jaw in reach (a skill, a biter
// out of view) shows none; a mark whose biter leaves the view goes with it. Plain data, no GL: the
// animal renderer feeds it once a frame and draws the marks.

#include <vector>

#include <glm/glm.hpp>

namespace fen {

class BiteMarks {
public:
    // How long a mark shows (seconds of scaled time), and how far from a body's surface a jaw still
    // reaches it (metres).
    static constexpr float seconds = 0.25f;
    static constexpr float reach = 0.5f;

    // One animal in view this frame; `id` names it from frame to frame.
    struct Animal {
        const void* id = nullptr;
        glm::vec3 jaw{0.0f};
        glm::vec3 centre{0.0f};
        float radius = 0.0f;
        // Whether a blow struck it since the last frame.
        bool struck = false;
        // A dead animal bites no more.
        bool dead = false;
    };
    struct Mark {
        const void* biter = nullptr;
        float age = 0.0f;
    };

    // Moves on to `time`: ages the marks, drops the spent ones and those whose biter is out of view,
    // and marks the jaw behind each new blow.
    void update(float time, const std::vector<Animal>& animals);
    const std::vector<Mark>& marks() const { return shown; }

private:
    struct Started {
        const void* biter;
        float time;
    };
    std::vector<Started> started;
    std::vector<Mark> shown;
};

}  // namespace fen
