/*
 * Keeps the stock of chests as saved numbers. Reading and adding share CountKey, and changing its
 * prefix would leave the existing counts behind.
 */
#include "economy/prizes/ChestUtils.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/util/EnumName.h"

namespace Vorsa {
namespace {

std::string CountKey(ChestType type) { return "PackUtils_pack_count_" + EnumName(type); }

} // namespace

int64_t ChestUtils::GetChestsCount(ChestType type) { return Context::DataHelper().GetLong(CountKey(type)); }

int64_t ChestUtils::AddChests(ChestType type, int64_t count) {
    return Context::DataHelper().AppendLong(CountKey(type), count);
}

} // namespace Vorsa
