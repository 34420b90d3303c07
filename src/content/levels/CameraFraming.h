#pragma once

#include "content/levels/LevelSite.h"

/// Keeps what matters in the follow camera's picture. It sits on the level's look target, which it lowers towards the
/// landing during a jump while the camera draws back; in a chase it opens the view behind the bike, and in a wide
/// stretch the view ahead. While a lean is taught it closes in on the bike.
class CameraFraming : public Component {
public:
    TrackRef track;
    Ref<VirtualCamera> camera;
    std::vector<Stretch> chases, wides;

    /// Frames the bike as it stands, without easing.
    void Apply();

private:
    void OnLateUpdate() override;

    float altitude_ = 0;                        ///< eased height of the bike over its landing
    float chase_ = 0, wide_ = 0, closeUp_ = 0;  ///< eased, 0 to 1
};

/// How far along the track the current bike is; 0 while there is none.
float BikeDistance();

/// The main camera with its light and effects, the follow camera and the start-up camera.
void AddCameras(LevelSite& site);
