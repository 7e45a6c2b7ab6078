/*
 * Starts the hand's animator only after its node is on, and stops it before the node goes off.
 */
#include "story/pointers/TutorialArrow.h"

#include "engine/figure/Animator.h"

namespace Vorsa {

void TutorialArrow::SetupClickHand() {
    arrow_object->SetActive(true);
    arrow_object->Require<Animator>().Play();
}

void TutorialArrow::DisableClickHand() {
    arrow_object->Require<Animator>().Stop();
    arrow_object->SetActive(false);
}

} // namespace Vorsa
