/*
 * Stores the chosen vehicle's number beside a mark that tells a real save from an empty store.
 */
#include "minigames/escape/SaveGameScr.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "minigames/escape/GD.h"

namespace Vorsa {
namespace {

constexpr char WrittenKey[] = "SaveGameScr_check";
constexpr char VehicleKey[] = "SaveGameScr_pers";

} // namespace

void SaveGameScr::LoadGame(size_t vehicleCount) {
    const bool written = Context::DataHelper().GetLong(WrittenKey) == 1;
    // A negative number becomes a huge one here, so the range check below turns it down too.
    // Without the mark, the defaults are saved at once.
    const auto stored = static_cast<size_t>(Context::DataHelper().GetLong(VehicleKey));
    GD::Current().curPers = written && stored < vehicleCount ? stored : 0;
    if (!written) SaveGame();
}

void SaveGameScr::SaveGame() {
    Context::DataHelper().SetLong(WrittenKey, 1);
    Context::DataHelper().SetLong(VehicleKey, static_cast<int64_t>(GD::Current().curPers));
}

} // namespace Vorsa
