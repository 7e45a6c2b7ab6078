/*
 * Stores three flags for each strip as 1 or 0, under a key made of a prefix and the strip's enum
 * name.
 */
#include "story/comics/ComicsUtils.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/services/AnalyticsUtils.h"
#include "core/util/EnumName.h"

namespace Vorsa::ComicsUtils {

namespace {

// These prefixes are part of saved keys. Changing one, or renaming an enum value, cuts existing
// saves off from their flags.
constexpr char ShownPrefix[] = "ComicsUtils_comix_shown_";
constexpr char StartShowPrefix[] = "ComicsUtils_comix_start_show_";
constexpr char RewardPrefix[] = "ComicsUtils_comix_reward_received_";

bool GetFlag(const char* prefix, ComicsType type) { return Context::DataHelper().GetLong(prefix + EnumName(type)) > 0; }

void SetFlag(const char* prefix, ComicsType type, bool set) {
    Context::DataHelper().SetLong(prefix + EnumName(type), set ? 1 : 0);
}

} // namespace

bool IsComicsShown(ComicsType type) { return GetFlag(ShownPrefix, type); }

void SetComicsShown(ComicsType type, bool shown) {
    // Has to run before the flag is written, since it compares with the old state. Setting a shown
    // strip to shown again sends nothing.
    if (shown && !IsComicsShown(type)) AnalyticsUtils::SendComicsShownEvent(type);
    SetFlag(ShownPrefix, type, shown);
}

bool IsComicsStartShow(ComicsType type) { return GetFlag(StartShowPrefix, type); }

void SetComicsStartShow(ComicsType type, bool shown) { SetFlag(StartShowPrefix, type, shown); }

bool IsRewardReceived(ComicsType type) { return GetFlag(RewardPrefix, type); }

void SetComicsRewardReceived(ComicsType type, bool status) { SetFlag(RewardPrefix, type, status); }

} // namespace Vorsa::ComicsUtils
