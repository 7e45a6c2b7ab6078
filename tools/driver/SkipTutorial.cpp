/*
 * Marks the tutorial steps, comic strips and pointers as done and opens a set of locks, so that a
 * script can start past the introduction. The first three go through their enums and pick up new
 * enumerators by themselves, while the locks and the side games are listed by hand.
 */
#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "driver/Driver.h"
#include "story/comics/ComicsUtils.h"
#include "story/locks/LockUtils.h"
#include "story/pointers/PointerTools.h"
#include "story/tutorial/TutorialModule.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Vorsa {

namespace {

// The enum has to be described to Boost.Describe. Each enumerator arrives as a type of its own,
// hence the generic lambda that unpacks its value.
template <class Enum, class Action> void ForEach(Action action) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto each) { action(each.value); });
}

} // namespace

void Driver::SkipTutorial() {
    // What follows works through Context, so a frame is run first if there is none yet.
    if (!Context::Exists()) RunFrame();
    TutorialController& tutorial = Context::TutorialModule().Controller();
    ForEach<TUTOR_NAME_ID>([&](TUTOR_NAME_ID step) {
        if (step != TUTOR_NAME_ID::AllComplete) tutorial.CompleteTutorialWithoutCallbacks(step);
    });
    ForEach<ComicsType>([](ComicsType strip) {
        if (strip != ComicsType::NONE && strip != ComicsType::DESERT) ComicsUtils::SetComicsShown(strip, true);
    });
    ForEach<INDEPENDENT_POINTER_ID>(PointerTools::SetIndependentPointerShown);

    using enum LockType;
    MainBranchContainer::OpenHiringLocks();
    for (LockType lock : {EnableUpdgradeFloorButton, EnableSnoopManager, EnableButtonChest, EnableMapButton,
                          EnableButtonTask, EscapeGame, WantedPersons, FlyOrDieGame})
        LockUtils::OpenGameExtension(lock);
    for (const std::string game : {"escape", "runner", "fly_or_die"})
        Context::DataHelper().SetLong("GovernorTutorialController_governor_" + game + "_tutorial", 1);
}

} // namespace Vorsa
