/*
 * Captures what the game renders and writes it as image files. Shot takes the current screen,
 * Photo adds a temporary camera placed relative to the bike, and Film lets the game run between
 * captures and pastes them, shrunk, into one sheet.
 */
#include "drive/Driver.h"
#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr int kSheetColumns = 4, kSheetRows = 3;
constexpr int kSheetShrink = 3;  ///< pixels of a frame, each way, to one of the sheet

void Write(const Image& picture, const std::string& file) {
    const bool written = file.ends_with(".jpg") ? picture.WriteJpeg(file) : picture.WritePng(file);
    if (!written) throw DriveError("cannot write " + file);
}

Color MeanOfBlock(const Image& image, Vec2i corner) {
    Color mean;
    for (int i = 0; i < kSheetShrink * kSheetShrink; ++i) {
        // A running mean: pixel i enters with weight 1/(i+1), so the first replaces the initial
        // colour and all nine end up counting 1/9. Pixel 5 is column 2, row 1 of the block.
        mean = Lerp(mean, image.At(corner.x + i % kSheetShrink, corner.y + i / kSheetShrink), 1.0f / (i + 1));
    }
    return mean;
}

void PasteSmall(Image& sheet, Vec2i cell, const Image& frame) {
    // Integer division drops leftover pixels: a 1280x720 frame becomes 426x240, losing its last
    // two columns. Cell (1, 2) then starts at (426, 480).
    const Vec2i size = frame.size / kSheetShrink, corner = cell * size;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            sheet.Set(corner.x + x, corner.y + y, MeanOfBlock(frame, Vec2i(x, y) * kSheetShrink));
    }
}

}  // namespace

void Driver::Shot(const std::string& file) {
    Write(Renderer::Capture(), file);
}

void Driver::Photo(const std::string& file, const Viewpoint& view) {
    const Ref<BikeController> bike = LevelManager::Instance().currentBikeController;
    if (!bike) throw DriveError("there is no bike to photograph");
    const Vec3 ahead = bike->sampleBody.forward;
    // The columns are ahead, up and sideways, so a view point of (2, 1, 5) lies 2 m ahead, 1 m up
    // and 5 m to the side.
    const glm::mat3 axes(ahead, kUp, glm::cross(kUp, ahead));

    SceneObject& eye = SceneObject::Create("Photographer");
    eye.SetActive(false);  // or it would become the main camera
    eye.SetPosition(bike->body->Object().Position() + axes * view.from);
    eye.SetRotation(LookRotation(axes * (view.at - view.from)));
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = view.fieldOfView;
    Write(Renderer::Capture(camera, options_.size), file);
    eye.Destroy();
}

void Driver::Film(const std::string& file, double seconds) {
    constexpr int kFrames = kSheetColumns * kSheetRows;
    // Divides before multiplying, to match the cells of PasteSmall: 1280x720 gives a sheet of
    // 1704x720.
    Image sheet = Image::Filled(options_.size / kSheetShrink * Vec2i(kSheetColumns, kSheetRows), kBlack);
    for (int i = 0; i < kFrames; ++i) {
        // Waiting first puts the last picture at the end of the span, not the first at its start.
        Wait(seconds / kFrames);
        PasteSmall(sheet, {i % kSheetColumns, i / kSheetColumns}, Renderer::Capture());
    }
    Write(sheet, file);
}
