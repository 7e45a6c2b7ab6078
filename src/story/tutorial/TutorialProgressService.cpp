/*
 * Holds the finished steps in a set and writes each change through to the saved data, under one
 * key per step, with 1 for finished and 0 for not.
 */
#include "story/tutorial/TutorialProgressService.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/util/EnumName.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Vorsa {

namespace {
// The enumerator's name is in the key, so renaming one loses its saved progress.
std::string KeyOf(TUTOR_NAME_ID id) { return "TutorialProgressModel_" + EnumName(id); }
} // namespace

void TutorialProgressModel::SetFinished(TUTOR_NAME_ID id) {
    // Only a step new to the set is written.
    if (_completedTutorialIds.insert(id).second) Context::DataHelper().SetLong(KeyOf(id), 1);
}

void TutorialProgressModel::SetNotFinished(TUTOR_NAME_ID id) {
    if (_completedTutorialIds.erase(id) > 0) Context::DataHelper().SetLong(KeyOf(id), 0);
}

void TutorialProgressModel::LoadSteps() {
    _completedTutorialIds.clear();
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<TUTOR_NAME_ID>>([this](auto step) {
        if (step.value != TUTOR_NAME_ID::Null && Context::DataHelper().GetLong(KeyOf(step.value)) == 1)
            _completedTutorialIds.insert(step.value);
    });
}

} // namespace Vorsa
