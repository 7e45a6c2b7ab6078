#pragma once

#include "core/data/DataStore.h"
#include "engine/scene/Component.h"

namespace Vorsa {

enum class TUTOR_NAME_ID;

/// The game's `DataStore`, kept in "vorsa.db". It loads when the context node is created, and writes out everything
/// pending at a pause and at the end. What one frame writes reaches the file in one transaction, so a kill keeps all
/// of it or none, except in a frame that pauses the game: the pause writes what the frame holds so far, and the rest
/// follows. A statement that SQLite refuses for itself is left out of its frame's transaction. A database that cannot
/// be used ends the game.
class DataHelper : public Component, public DataStore {
public:
    static constexpr char PAUSE_GAME_TIME_PREF[] = "DataHelper_pause_time";

    using DataStore::Get;

    /// The UTC ticks of the last pause or quit; 0 when there has been none.
    int64_t GetPauseTime() { return GetLong(PAUSE_GAME_TIME_PREF); }

    bool GetTutorialStepComplete(TUTOR_NAME_ID step);
    void SetTutorialStepComplete(TUTOR_NAME_ID step);

    /// Raised when the store has been cleared, or replaced by a cloud copy or a rebirth, and holds its new content.
    /// Records that were read before are no longer the store's and must not be set again.
    Event<> Replaced;

protected:
    /// The tables, in the order they are created and loaded.
    virtual RecordTypes GetDatabaseTypes() const;
    virtual std::unique_ptr<IDataContainer> GetNewDataContainer(const RecordTypes& types) const;

private:
    void OnCreated() override;
    void OnPause(bool paused) override;
    void OnDestroyed() override;
    void OnReplaced() override { Replaced(); }
    void OnFrameBeginning();
    void OnFrameEnded();

    /// The store was opened within a frame, whose end comes without a beginning.
    bool _inFrame = false;

    BOOST_DESCRIBE_CLASS(DataHelper, (Component), (), (), ())
};

} // namespace Vorsa
