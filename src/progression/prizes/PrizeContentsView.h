#pragma once

#include "engine/content/Config.h"
#include "engine/content/Template.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Vorsa {

struct BonusesSetup;
struct PrizeItem;

/// Names what a pack of several kinds holds, a row for each with its count: the diamonds, each bonus, each kind of
/// chest. A picture alone would leave the player guessing.
class PrizeContentsView : public Component {
public:
    void Show(const PrizeItem& prize);
    void Hide();

private:
    void AddRow(Picture icon, const std::string& textKey, int64_t ratio, int64_t count);

    /// With an `Icon` image, a `Name` text and a `Count` label.
    Template _rowTemplate;
    Config<BonusesSetup> _bonusesSetup;
    BOOST_DESCRIBE_CLASS(PrizeContentsView, (Component), (), (), (_rowTemplate, _bonusesSetup))
};

} // namespace Vorsa
