#pragma once

#include "economy/records/Manager.h"
#include "engine/render/Picture.h"

#include <array>
#include <string>
#include <vector>

namespace Vorsa {

struct ManagerViewProperties {
    std::string SkinName;
    Picture FaceIcon;
};
BOOST_DESCRIBE_STRUCT(ManagerViewProperties, (), (SkinName, FaceIcon))

struct ManagerBonusViewProperties {
    std::string DescriptionKey;
    Picture BonusIcon;
};
BOOST_DESCRIBE_STRUCT(ManagerBonusViewProperties, (), (DescriptionKey, BonusIcon))

/// How a location's managers look. A value that the lists do not cover, as from a damaged save, gets the first entry.
class ManagersViewSetup {
public:
    static constexpr std::array Required{"_viewsProperties", "_bonusSprites"};

    const ManagerViewProperties& GetViewProperties(ManagerViewType type) const;
    const ManagerBonusViewProperties& GetBonusViewProperties(ManagerBonusType type) const;

    static std::string GetRandomNameKey();
    static std::string GetRandomHistoryKey();

private:
    std::vector<ManagerViewProperties> _viewsProperties;
    std::vector<ManagerBonusViewProperties> _bonusSprites;
    BOOST_DESCRIBE_CLASS(ManagersViewSetup, (), (), (), (_viewsProperties, _bonusSprites))
};

} // namespace Vorsa
