#include "content/Content.h"

#include "content/scenes/LoadingScene.h"

void RegisterContent() {
    RegisterLoadingScene();
}
