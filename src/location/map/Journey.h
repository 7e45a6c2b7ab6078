#pragma once

#include <memory>
#include <string>

namespace Vorsa {

class SceneLoad;

/// A change of scene behind an animation: the effects fade and the next scene loads while it plays.
class Journey {
public:
    Journey(std::string sceneName, float fadeSeconds);

    /// Lets the next scene in, after the workplaces of this one have been told to save their loads.
    void Arrive() const;

private:
    std::shared_ptr<SceneLoad> _load;
    float _fadeSeconds;
};

} // namespace Vorsa
