/*
 * Turns one animal's JSON file into an AnimalDescription, starting from built-in defaults and
 * overwriting what the file gives. Each JSON object is wrapped in a Fields, whose typed readers
 * look keys up through take; take records each name asked for, and finish then rejects any other
 * key. Nested objects get a Fields of their own with a longer place, so a message reads like
 * "wolf.json.neck.rise: expected a number". Problems found on the way leave as std::runtime_error,
 * and no description is returned.
 */
#include "tools/modelgen/AnimalDescription.h"

#include <fstream>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace fen::tools {

namespace {

using nlohmann::json;

// Keeps a reference to the JSON object, not a copy, so the parsed document has to outlive it. A
// key that is absent is no error: the output keeps the value it came in with.
class Fields {
public:
    // The check uses this->where because the parameter of the same name has already been moved
    // from.
    Fields(const json& object, std::string where) : object(object), where(std::move(where)) {
        if (!object.is_object()) throw std::runtime_error(this->where + ": expected an object");
    }
    // After every key is taken: anything left is a key this tool does not know.
    void finish() const {
        // Call this last, since a key not yet taken counts as unknown. A neck with "lenght" stops
        // here: only length, radius and rise were recorded.
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!seen.count(it.key())) throw std::runtime_error(where + ": unknown key \"" + it.key() + "\"");
    }

    void number(const char* key, float& out) {
        if (const json* v = take(key)) {
            if (!v->is_number()) throw std::runtime_error(where + "." + key + ": expected a number");
            out = v->get<float>();
        }
    }
    void integer(const char* key, int& out) {
        if (const json* v = take(key)) {
            // A value written 2.0 is parsed as a floating-point number and refused; 2 passes.
            if (!v->is_number_integer()) throw std::runtime_error(where + "." + key + ": expected a whole number");
            out = v->get<int>();
        }
    }
    void text(const char* key, std::string& out, std::initializer_list<const char*> allowed) {
        if (const json* v = take(key)) {
            if (!v->is_string()) throw std::runtime_error(where + "." + key + ": expected a string");
            out = v->get<std::string>();
            // The list is checked only for a key that is present, so a default in the struct has
            // to be a valid kind by itself.
            for (const char* a : allowed)
                if (out == a) return;
            throw std::runtime_error(where + "." + key + ": \"" + out + "\" is not one of the known kinds");
        }
    }
    // N comes from the caller's array, so the size of that array decides how many numbers the file
    // has to give.
    template <std::size_t N>
    void numbers(const char* key, float (&out)[N]) {
        if (const json* v = take(key)) {
            if (!v->is_array() || v->size() != N)
                throw std::runtime_error(where + "." + key + ": expected " + std::to_string(N) + " numbers");
            for (std::size_t i = 0; i < N; ++i) {
                if (!(*v)[i].is_number()) throw std::runtime_error(where + "." + key + ": expected numbers");
                out[i] = (*v)[i].get<float>();
            }
        }
    }
    void colour(const char* key, glm::vec3& out) {
        // Seeding the array with the present colour makes a missing key write the same colour
        // back.
        float c[3] = {out.r, out.g, out.b};
        numbers(key, c);
        out = glm::vec3(c[0], c[1], c[2]);
    }
    const json* take(const char* key) {
        // Recorded even when the key is absent, which does no harm because finish looks only at
        // keys the object has.
        seen.insert(key);
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    const std::string& place() const { return where; }

private:
    const json& object;
    std::string where;
    std::set<std::string> seen;
};

// A leg may be given in part: with only "upper" in the file, the other three lengths keep their
// defaults.
void readLeg(Fields& parent, const char* key, LegShape& leg) {
    if (const json* v = parent.take(key)) {
        Fields f(*v, parent.place() + "." + key);
        f.number("upper", leg.upper);
        f.number("lower", leg.lower);
        f.number("foot", leg.foot);
        f.number("radius", leg.radius);
        f.finish();
    }
}

void readGait(Fields& parent, const char* key, Gait& gait) {
    if (const json* v = parent.take(key)) {
        Fields f(*v, parent.place() + "." + key);
        f.number("speed", gait.speed);
        f.number("seconds", gait.seconds);
        f.number("duty", gait.duty);
        // numbers binds to a plain array, not a std::array, so the phases go through a copy that
        // starts with the defaults.
        float phases[4] = {gait.phases[0], gait.phases[1], gait.phases[2], gait.phases[3]};
        f.numbers("phases", phases);
        for (int i = 0; i < 4; ++i) gait.phases[static_cast<std::size_t>(i)] = phases[i];
        f.number("lift", gait.lift);
        f.number("bob", gait.bob);
        f.integer("bobsPerCycle", gait.bobsPerCycle);
        f.number("rock", gait.rock);
        f.finish();
        // Tests the gait after defaults and file are merged. Both limits of duty are excluded, so
        // 0.05 itself is refused, while 0 passes for speed and seconds.
        if (gait.speed < 0.0f || gait.seconds < 0.0f || gait.duty <= 0.05f || gait.duty >= 0.95f)
            throw std::runtime_error(f.place() +
                                     ": speed and seconds cannot be negative, and duty is between 0.05 and 0.95");
    }
}

}  // namespace

AnimalDescription AnimalDescription::read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    json doc;
    try {
        doc = json::parse(in);
    } catch (const json::exception& e) {
        // The parser's own exception is rethrown with the file's name in front.
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    AnimalDescription d;
    // The gaits' defaults: a four-beat walk, a diagonal trot, a rotary gallop.
    d.trot = {0.0f, 0.0f, 0.45f, {0.0f, 0.5f, 0.5f, 0.0f}, 0.16f, 0.025f, 2, 0.0f};
    // Values follow the order of Gait's members, so a member inserted in the middle of that struct
    // would shift them. Speed and seconds stay 0, and the walk keeps the struct's own defaults.
    d.gallop = {0.0f, 0.0f, 0.27f, {0.0f, 0.55f, 0.1f, 0.45f}, 0.22f, 0.055f, 1, 5.0f};
    {
        Fields f(doc, file.filename().string());
        // A name that is not a string is passed over here and then reported as missing by the next
        // check.
        if (const json* v = f.take("name"); v && v->is_string()) d.name = v->get<std::string>();
        if (d.name.empty()) throw std::runtime_error(file.string() + ": needs a \"name\"");
        f.colour("color", d.color);
        f.colour("belly", d.belly);
        if (const json* v = f.take("body")) {
            Fields b(*v, f.place() + ".body");
            b.number("length", d.bodyLength);
            b.number("width", d.bodyWidth);
            b.number("depth", d.bodyDepth);
            b.text("coat", d.coat, {"smooth", "wool", "shaggy"});
            b.finish();
        }
        readLeg(f, "hindLeg", d.hind);
        readLeg(f, "frontLeg", d.front);
        if (const json* v = f.take("neck")) {
            Fields n(*v, f.place() + ".neck");
            n.number("length", d.neckLength);
            n.number("radius", d.neckRadius);
            n.number("rise", d.neckRise);
            n.finish();
        }
        if (const json* v = f.take("head")) {
            Fields h(*v, f.place() + ".head");
            h.number("size", d.headSize);
            h.number("snout", d.snout);
            h.text("snoutKind", d.snoutKind, {"long", "short", "flat"});
            h.text("ears", d.ears, {"pointed", "long", "round", "floppy"});
            h.text("headwear", d.headwear, {"none", "antlers", "palms", "curvedHorns", "curledHorns"});
            h.finish();
        }
        if (const json* v = f.take("tail")) {
            Fields t(*v, f.place() + ".tail");
            t.number("length", d.tailLength);
            t.number("radius", d.tailRadius);
            t.number("droop", d.tailDroop);
            t.text("kind", d.tail, {"bushy", "puff", "short", "curl"});
            t.finish();
        }
        readGait(f, "walk", d.walk);
        readGait(f, "trot", d.trot);
        readGait(f, "gallop", d.gallop);
        f.finish();
    }
    return d;
}

}  // namespace fen::tools
