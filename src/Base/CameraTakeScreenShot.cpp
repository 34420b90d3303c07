/*
 * Renders a camera or the whole screen to an image and writes it as a PNG into the desktop or the
 * data folder. The saving methods share one helper that picks the name, and the routine at the end
 * photographs a list of objects one by one over several frames.
 */
#include "Base/CameraTakeScreenShot.h"

#include "platform/core/Engine.h"
#include "platform/core/Text.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"

namespace {

std::string Save(const Image& picture, const std::string& folder, const std::string& fileName) {
    const std::string name = fileName.empty() ? DateTime::Now().ToString("SS-%Y.%m.%d.%H.%M.%S.png") : fileName;
    // Slashes become underscores, so "a/b.png" is saved as "a_b.png" directly in `folder`.
    const std::string path = folder + "/" + ReplaceAll(name, "/", "_");
    return picture.WritePng(path) ? path : "";
}

}  // namespace

Image CameraTakeScreenShot::Screenshot() const {
    return Renderer::Capture(*cameraMain, cameraMain->PixelSize() * UpScale);
}

std::string CameraTakeScreenShot::SaveScreenshot(const std::string& fileName) const {
    return Save(Screenshot(), Device::DesktopFolder(), fileName);
}

std::string CameraTakeScreenShot::SaveScreenshotToPersistentData(const std::string& fileName) const {
    return Save(Screenshot(), Engine::Options().dataDir, fileName);
}

std::string CameraTakeScreenShot::CaptureScreenshot() {
    return Save(Renderer::Capture(), Device::DesktopFolder(), "");
}

Routine CameraTakeScreenShot::DOTakeAllScreenshot() {
    // The routine is suspended between pictures, so it walks a copy that later edits of
    // `gameObjects` cannot disturb.
    const std::vector<Ref<SceneObject>> subjects = gameObjects;
    for (const Ref<SceneObject>& subject : subjects) {
        for (const Ref<SceneObject>& object : subjects) object->SetActive(object == subject);
        // Lets a frame finish with only this subject switched on before the picture is taken.
        co_await EndOfFrame();
        SaveScreenshot(subject->name + ".png");
        co_await EndOfFrame();
    }
}
