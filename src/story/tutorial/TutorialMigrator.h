#pragma once

#include <functional>

namespace Vorsa {

/// Gives a save whose floors were bought without the tutorial the steps, locks and story flags that go with them.
class TutorialMigrator {
public:
    /// Runs every migration that this save has not had yet, and then the callback.
    void Migrate(const std::function<void()>& onComplete = {}) const;
};

} // namespace Vorsa
