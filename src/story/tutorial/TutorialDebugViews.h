#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Label;
struct Tutor;

/// For developers: names a step and the kind of event that it waits for.
class TutorialViewDebug : public Component {
public:
    void Refresh(const Tutor& step) const;

private:
    Ref<Label> id;
    Ref<Label> task;
    BOOST_DESCRIBE_CLASS(TutorialViewDebug, (Component), (), (), (id, task))
};

/// For developers: logs every finished step, at a level that is always shown.
class TutorHelperArrowActivator : public Component {
    void OnStart() override;
};

} // namespace Vorsa
