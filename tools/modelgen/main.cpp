// The model tool: reads every animal description in tools/models/*.json and writes its rigged,
// animated model to assets/models/NAME.glb. Rerun it after changing a description:
//   build/tools/modelgen [DESCRIPTIONS_FOLDER [MODELS_FOLDER]]

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "platform/anim/ModelFile.h"
#include "tools/modelgen/AnimalDescription.h"
#include "tools/modelgen/BodyMaker.h"
#include "tools/modelgen/ClipMaker.h"
#include "tools/modelgen/RigMaker.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fs::path descriptions = argc > 1 ? fs::path(argv[1]) : fs::path(FENHOLLOW_SOURCE_DIR "/tools/models");
    fs::path models = argc > 2 ? fs::path(argv[2]) : fs::path(FENHOLLOW_SOURCE_DIR "/assets/models");
    std::vector<fs::path> files;
    std::error_code ec;
    // With an error code, a folder that cannot be opened yields no entries instead of throwing,
    // and the check below reports it.
    for (const auto& entry : fs::directory_iterator(descriptions, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec || files.empty()) {
        std::cerr << "modelgen: no descriptions in " << descriptions.string() << "\n";
        return 1;
    }
    // Directory order is unspecified; sorting keeps the order of work and output the same between
    // runs.
    std::sort(files.begin(), files.end());
    fs::create_directories(models, ec);
    int failed = 0;
    for (const fs::path& file : files) {
        // One bad description is reported and counted, and the rest are still built.
        try {
            fen::tools::AnimalDescription d = fen::tools::AnimalDescription::read(file);
            // The rig comes first because both the body and the clips are made from it and must
            // refer to the same bone indices as the skeleton copied into the model.
            fen::tools::Rig rig = fen::tools::RigMaker::make(d);
            fen::SkinnedModel model;
            model.skeleton = rig.skeleton;
            fen::tools::BodyMaker::make(d, rig, model);
            model.clips = fen::tools::ClipMaker::make(d, rig);
            std::string error;
            fs::path out = models / (d.name + ".glb");
            // Turning a failed save into an exception sends it through the same report and count
            // as the other errors.
            if (!fen::ModelFile::save(model, out, error)) throw std::runtime_error(error);
            std::cout << out.string() << ": " << model.vertices.size() << " vertices, " << model.skeleton.bones.size()
                      << " bones, " << model.clips.size() << " clips\n";
        } catch (const std::exception& e) {
            std::cerr << "modelgen: " << e.what() << "\n";
            ++failed;
        }
    }
    // The count itself is not returned, since many systems keep just the low eight bits of an exit
    // status and 256 failures would read as success.
    return failed ? 1 : 0;
}
