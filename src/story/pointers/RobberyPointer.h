#pragma once

#include "story/pointers/CustomPointer.h"

namespace Vorsa {

class Image;

/// An arrow that hops over a worker or a sign. It fades in, and fades out before it destroys itself.
class RobberyPointer : public CustomPointer {
    void AnimatePointer() override;
    void RemovePointer() override;

    Ref<Image> _tutorialArrow;
    BOOST_DESCRIBE_CLASS(RobberyPointer, (Component), (), (), (_tutorialArrow))
};

} // namespace Vorsa
