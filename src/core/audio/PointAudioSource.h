#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"

namespace Vorsa {

/// Places its node's audio source in the world. The sound carries as far as the first scene's camera sees.
class PointAudioSource : public Component {
public:
    void SetPosition(glm::vec2 point) { GetNode().SetPosition(point); }
    void ResetMaxDiastance(float distance) { GetNode().Require<AudioSource>().maxDistance = distance; }

private:
    void OnStart() override {
        if (const Camera* camera = Camera::Main()) ResetMaxDiastance(camera->orthographicSize);
    }
};

} // namespace Vorsa
