#pragma once
// LoadingScript: the loading screen between the wolf selection and the gameplay scene. A fixed
// ten-second routine shows five status lines and asks for its ads while the progress bar (the image
// on child 0 of child 0) fills in five seconds; then it loads the gameplay scene.

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

namespace fen {

class LoadingScript : public Component {
public:
    Ref<GameObject> LoadingText;
    bool isloading = false;

    void start() override;
    void update() override;

    Routine LT();
    Routine ShowAppOpenAdWithDelay();

    static void reflect(Reflection<LoadingScript>& r);

private:
    void showStatus(const char* line);
    Image* progressBar() const;
};

}  // namespace fen
