#pragma once

#include "platform/render/Image.h"
#include "platform/scene/Component.h"

class Camera;

/// A developer's tool for large pictures. The operations that save return the file's path, or an empty one after a
/// logged error. An empty `fileName` is made from the time; a name is never a path.
class CameraTakeScreenShot : public Component {
public:
    int UpScale = 4;
    Ref<Camera> cameraMain;
    std::vector<Ref<SceneObject>> gameObjects;

    /// What `cameraMain` sees, `UpScale` times as wide and as high.
    Image Screenshot() const;
    /// To the desktop.
    std::string SaveScreenshot(const std::string& fileName = "") const;
    std::string SaveScreenshotToPersistentData(const std::string& fileName = "") const;
    /// The screen as it is, to the desktop.
    static std::string CaptureScreenshot();
    /// Saves a picture of each of `gameObjects` alone, named after it.
    void SaveAllScreenshot() { Start(DOTakeAllScreenshot()); }

private:
    Routine DOTakeAllScreenshot();
};
