#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "story/locks/GameExtensionItem.h"

namespace Vorsa {

void AddProgressionTypes(TypeRegistry& types) {
    types.Add<ButtonGameExtensionItem, CanvasGroupUIGameExtensionItem, RichTextGameExtensionItem,
              SpriteRendererGameExtensionItem, UpgradeButtonGameExtensionItem, ManagerGameExtensionItem>();
    types.AddConfig<const Value*>("Config/RouletteSettings");
    types.AddConfig<const Value*>("Config/TaskIcons");
}

} // namespace Vorsa
