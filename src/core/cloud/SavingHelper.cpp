/*
 * Runs a cloud request in two steps: it asks the store to synchronize, then acts on the answer in
 * a later frame. The pending request is also the busy mark. A save writes the snapshot text of all
 * records, and a load reads and checks the whole text before it replaces anything in the data
 * store.
 */
#include "core/cloud/SavingHelper.h"

#include "core/Context.h"
#include "core/cloud/Snapshot.h"
#include "core/data/DataHelper.h"
#include "core/data/SqlManager.h"
#include "core/util/Now.h"
#include "platform/Platform.h"
#include "platform/services/CloudStore.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace Vorsa {

void SavingHelper::SaveGame(OperationCompletedHandler handler) { Begin({Direction::Save, std::move(handler)}); }

void SavingHelper::LoadCloudData(OperationCompletedHandler handler) { Begin({Direction::Load, std::move(handler)}); }

void SavingHelper::Begin(Request request) {
    if (InAction()) return;
    _request = std::move(request);
    Platform::Current().Cloud().Synchronize();
}

void SavingHelper::OnFrame() {
    const std::optional<bool> synchronized = Platform::Current().Cloud().PollSynchronized();
    // An answer that comes when no request is pending, as after the component was enabled anew, is
    // passed over.
    if (!synchronized || !_request) return;

    // The request is taken out before its handler runs, so InAction() is false by then and the
    // handler may begin another request.
    const Request request = *std::exchange(_request, std::nullopt);
    const bool success = *synchronized && CarryOut(request);
    if (request.handler) request.handler(success);
}

bool SavingHelper::CarryOut(const Request& request) {
    DataHelper& store = Context::DataHelper();
    // The handler is tested first, so a save without one ends before the store is touched.
    if (request.direction == Direction::Save)
        return request.handler && Platform::Current().Cloud().SetString(DATA_KEY, SerializeSavingData(store.GetData()));

    const SavedData data = DeserializeData();
    // Empty data means there is nothing usable to load, and applying it would replace the current
    // game with nothing.
    if (data.empty()) return false;
    try {
        store.ApplyData(data);
    } catch (const DatabaseError& error) {
        // The game on the machine stays as it was.
        spdlog::warn("[SavingHelper] The cloud copy cannot be used : {}", error.what());
        return false;
    }
    return true;
}

std::string SavingHelper::SerializeSavingData(const SavedData& data) { return Snapshot::Write(data, UtcNow()); }

SavedData SavingHelper::DeserializeData() {
    const std::string text = Platform::Current().Cloud().GetString(DATA_KEY).value_or("");
    spdlog::info(text.empty() ? "SavingHelper -- DATA NOT EXIST" : "SavingHelper -- DATA EXIST");
    if (text.empty()) return {};

    try {
        // The size is checked before parsing, which would need several times the text's memory.
        // Throwing here lets the handler below report both kinds of refusal.
        if (text.size() > LargestCopyBytes)
            throw Snapshot::Error(fmt::format("it is larger than any game writes ({} bytes)", text.size()));
        return Snapshot::Read(text, Context::DataHelper().Types());
    } catch (const Snapshot::Error& error) {
        spdlog::warn("[SavingHelper] The cloud copy cannot be used : {}", error.what());
        return {};
    }
}

} // namespace Vorsa
