#pragma once

#include "engine/figure/Figure.h"
#include "engine/scene/Random.h"

namespace Vorsa {

/// Gives the figure on its node one of several skeletons, at random; the clip it was playing starts again.
class SkeletonRandomizer : public Component {
    void OnStart() override {
        auto& figure = GetNode().Require<Figure>();
        const std::string clip(figure.CurrentClip());
        figure.SetData(*Random::Pick(_skeletons));
        if (figure.HasClip(clip)) figure.Loop(clip);
    }

    std::vector<Config<FigureData>> _skeletons;
    BOOST_DESCRIBE_CLASS(SkeletonRandomizer, (Component), (), (), (_skeletons))
};

} // namespace Vorsa
