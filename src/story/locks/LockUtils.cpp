/*
 * Keeps each lock as a number in the data store, where 1 means open, and raises one shared event
 * when a state changes.
 */
#include "story/locks/LockUtils.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/util/EnumName.h"
#include "engine/scene/PerRun.h"

namespace Vorsa {
namespace {

constexpr double FirstUpgradePrice = 50;

struct LockEvents {
    Event<LockType> stateChange;
};

// Map, for example, is stored under "LockUtils.ExtensionKeyMap".
std::string StateKey(LockType type) { return "LockUtils.ExtensionKey" + EnumName(type); }

void SetOpen(LockType type, bool open) {
    // Without this test, listeners would act again on a lock that has not changed.
    if (LockUtils::IsAvailable(type) == open) return;
    Context::DataHelper().SetLong(StateKey(type), open ? 1 : 0);
    // Raised after the store is written, because listeners such as GameExtensionItem read the
    // state back.
    LockUtils::GameExtensionStateChange()(type);
}

} // namespace

bool LockUtils::IsAvailable(LockType type) {
    return type != LockType::None && Context::DataHelper().GetLong(StateKey(type)) == 1;
}

void LockUtils::OpenGameExtension(LockType type) { SetOpen(type, true); }

void LockUtils::CloseGameExtension(LockType type) { SetOpen(type, false); }

double LockUtils::GetUnlockPrice(LockType type) { return type == LockType::FirstUpgrade ? FirstUpgradePrice : 0; }

Event<LockType>& LockUtils::GameExtensionStateChange() { return PerRun<LockEvents>().stateChange; }

} // namespace Vorsa
