#pragma once

#include "core/data/RecordSet.h"
#include "engine/scene/Component.h"

namespace Vorsa {

/// Copies the whole saved state to the cloud store, or back, when the player asks. Nothing is merged.
/// One request runs at a time: another made meanwhile is dropped, and its handler never called.
class SavingHelper : public Component {
public:
    /// Called in a later frame, with whether it worked. After a failure both copies are as they were.
    using OperationCompletedHandler = std::function<void(bool)>;

    static constexpr char DATA_KEY[] = "data";
    /// Far above what any game writes: its few hundred rows take some tens of kilobytes. A larger copy is refused.
    static constexpr size_t LargestCopyBytes = 50 * 1024 * 1024;

    /// Without a handler nothing is stored.
    void SaveGame(OperationCompletedHandler handler);
    /// After a success the caller starts the game again from its first scene.
    void LoadCloudData(OperationCompletedHandler handler);
    bool InAction() const { return _request.has_value(); }

    static std::string SerializeSavingData(const SavedData& data);
    /// Empty when the cloud has no copy, or one that cannot be used.
    static SavedData DeserializeData();

private:
    enum class Direction { Save, Load };
    struct Request {
        Direction direction;
        OperationCompletedHandler handler;
    };

    void OnEnabled() override { _request.reset(); }
    void OnFrame() override;

    void Begin(Request request);
    static bool CarryOut(const Request& request);

    std::optional<Request> _request;
};

} // namespace Vorsa
