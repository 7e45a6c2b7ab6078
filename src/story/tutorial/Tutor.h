#pragma once

#include "core/scenes/LocationType.h"
#include "story/comics/ComicsType.h"
#include "story/highlights/TutorialInteractionMaskData.h"
#include "story/tutorial/TutorNameId.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vorsa {

/// The kind of event that finishes a step.
BOOST_DEFINE_ENUM_CLASS(TASK_PRODUCT_TYPE, None, ComicsWatched, StagePurchasing, RobberyInteraction,
                        CollectorInteraction, DeliveryInteraction, RobberyWorkComplete, CollectorWorkComplete,
                        DeliveryWorkComplete, DialogOpen, StageUpgrade, HelperActivationRobberySnoop,
                        HelperActivationLift, HelperActivationBully)

/// One step of the tutorial: what finishes it, what is shown meanwhile and what it unlocks.
struct Tutor {
    using TutorCallback = std::function<void()>;
    static constexpr int AnyWorkplace = -1;

    TUTOR_NAME_ID rawID = TUTOR_NAME_ID::Null;
    TASK_PRODUCT_TYPE productType = TASK_PRODUCT_TYPE::None;

    /// What the event must report, each for the kinds that carry it.
    int workplaceIndex = AnyWorkplace;
    ComicsType comicsType = ComicsType::NONE;
    std::vector<std::string> targetDialogTypes{};

    /// Where the step is shown, `None` for everywhere. Its event counts in any scene.
    LocationType workingScene = LocationType::City;
    bool isNeedPurchasePointer = false;
    /// Which floor or worker gets an arrow, counted from 1.
    int workplaceRobberWorkerPointerIndex = 0;
    int workplaceCollectorWorkerPointerIndex = 0;
    int workplaceDeliveryWorkerPointerIndex = 0;
    int robberWorkplaceUpgradeIndex = 0;
    TutorialHighlightType highlightType = TutorialHighlightType::NONE;
    std::optional<TutorialInteractionMaskData> maskData{};
    /// Empty when the boss keeps quiet.
    std::string bossMessageKey{};

    /// Runs whenever the step is shown, so again after each scene load.
    TutorCallback onBeginCallback{};
    TutorCallback onCompleteCallback{};
};

} // namespace Vorsa
