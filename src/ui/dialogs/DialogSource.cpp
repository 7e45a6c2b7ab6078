/*
 * Resolves dialog names to templates, either by folder path or from a map.
 */
#include "ui/dialogs/DialogSource.h"

#include <stdexcept>

namespace Vorsa {

Template OptimizedDialogSource::Lookup(const std::string& name) const {
    if (name == StatsName) return _statsDialog;
    if (name == ViewVideoName) return _viewVideoDialog;
    if (name == UpgradesName) return _updateLvlTemplate;
    // For example, "dialog_shop" becomes "Dialogs/dialog_shop".
    return Template(TEMPLATES_FOLDER + name);
}

Template TemplateDialogSource::Lookup(const std::string& name) const {
    const auto found = _templates.find(name);
    // A missing name fails here, with the name in the message.
    if (found == _templates.end()) throw std::runtime_error("no template for " + name);
    return found->second;
}

} // namespace Vorsa
