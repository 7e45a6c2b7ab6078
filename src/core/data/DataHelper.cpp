/*
 * Opens the game's database and ties its writes to the frame loop, the pause and the end of the
 * game. Each frame's beginning opens a batch and its end closes it, with one flag keeping the two
 * in pairs. A pause records the time and then has the container write out, and destruction goes
 * through the same path after closing the open batch.
 */
#include "core/data/DataHelper.h"

#include "core/data/HashedData.h"
#include "core/data/RecordType.h"
#include "core/data/SqliteDataContainer.h"
#include "core/util/EnumName.h"
#include "core/util/Now.h"
#include "engine/scene/Errors.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"
#include "story/tutorial/TutorNameId.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace Vorsa {

namespace {

std::filesystem::path DatabaseFile() { return Platform::Current().DataDir() / "vorsa.db"; }

} // namespace

// The step's name serves as the key, so renaming an enumerator loses the progress saved under its
// old name.
bool DataHelper::GetTutorialStepComplete(TUTOR_NAME_ID step) { return GetLong(EnumName(step)) == 1; }

void DataHelper::SetTutorialStepComplete(TUTOR_NAME_ID step) { SetLong(EnumName(step), 1); }

RecordTypes DataHelper::GetDatabaseTypes() const {
    return {&RecordType::Of<HashedLong>(), &RecordType::Of<HashedString>(), &RecordType::Of<HashedDouble>()};
}

std::unique_ptr<IDataContainer> DataHelper::GetNewDataContainer(const RecordTypes& types) const {
    return std::make_unique<SqliteDataContainer>(DatabaseFile(), types);
}

void DataHelper::OnCreated() {
    try {
        const RecordTypes types = GetDatabaseTypes();
        Open(GetNewDataContainer(types), types);
        // The handlers are added only once the store is open, since they use its container.
        PerRun<World>().FrameBeginning.Add(this, &DataHelper::OnFrameBeginning);
        PerRun<World>().FrameEnded.Add(this, &DataHelper::OnFrameEnded);
    } catch (const DatabaseError& error) {
        // SQLite names a full disk only when a write fails, not when it cannot make its log files.
        std::error_code unknown;
        // If the space cannot be read, this overload reports the largest possible number instead
        // of throwing, so full is false and the message is the one for a damaged file.
        const bool full = std::filesystem::space(DatabaseFile().parent_path(), unknown).available == 0;
        constexpr char WhenFull[] = " (the disk is full). It has been left as it is. Make room and start again.";
        constexpr char WhenDamaged[] = ". It has been left as it is. Move it out of its folder to start a new game; "
                                       "a cloud copy, if you have one, can then be loaded from the settings (Cloud "
                                       "copy: Load).";
        throw FatalError(fmt::format("The saved game {} cannot be used: {}{}", DatabaseFile().string(), error.what(),
                                     full ? WhenFull : WhenDamaged));
    }
}

void DataHelper::OnFrameBeginning() {
    // A beginning that comes while a batch is open does nothing.
    if (!std::exchange(_inFrame, true)) Data().BeginBatch();
}

void DataHelper::OnFrameEnded() {
    // An end without a beginning, such as that of the frame that opened the store, does nothing.
    if (std::exchange(_inFrame, false)) Data().EndBatch();
}

void DataHelper::OnPause(bool paused) {
    // A store that did not open has no container to write to.
    if (!paused || !IsOpen()) return;
    // The time is set before the container's OnPause, so that it is written out with everything
    // else.
    SetLong(PAUSE_GAME_TIME_PREF, UtcNow());
    Data().OnPause();
}

void DataHelper::OnDestroyed() {
    // The container shuts down with this object, so services that are destroyed after this step can still save.
    spdlog::info("[DataHelper] OnDestroyed");
    // The batch has to end first, so that the last frame's writes are complete before the pause
    // writes everything out.
    OnFrameEnded();
    OnPause(true);
}

} // namespace Vorsa
