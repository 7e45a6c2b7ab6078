/*
 * Loads a sheet and the sheets it includes, and cuts out single pieces as SVG documents that stand
 * alone. The constructor runs Load, which goes through the includes recursively and gathers ids
 * and styles from all of them; the pieces come from the main sheet alone. Isolate then copies a
 * piece together with whatever CollectUsed finds that it refers to. The collected nodes are
 * handles into the loaded documents, so those have to stay alive and in place as long as the Sheet
 * is used.
 */
#include "Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Vorsa {
namespace {

bool IsPiece(pugi::xml_node element) { return std::string_view(element.name()) == "g" && element.attribute("id"); }

/// The translation that lays a piece out on its sheet is no part of the picture; a scale or turn after it is.
void DropPlacement(pugi::xml_node piece) {
    // A translation is dropped only at the front: "translate(40 20) scale(2)" keeps its scale,
    // while "scale(2) translate(40 20)" stays as it is.
    const std::string transform = piece.attribute("transform").value();
    if (!transform.starts_with("translate")) return;
    const std::string rest = transform.substr(transform.find(')') + 1);
    if (rest.empty())
        piece.remove_attribute("transform");
    else
        piece.attribute("transform").set_value(rest.c_str());
}

/// Replaces all colours in one pass, so that two can be swapped.
std::string Recolor(std::string svg, const std::string& pairs) {
    // Pairs are separated by spaces, each written old:new with the # included, as in "#111:#222
    // #222:#111". The text must match exactly, so #fff does not stand for #ffffff.
    std::map<std::string, std::string> colors;
    std::istringstream list(pairs);
    for (std::string pair; list >> pair;) colors[pair.substr(0, pair.find(':'))] = pair.substr(pair.find(':') + 1);
    // The search resumes after the # of the text just put in, so a new colour is not looked up
    // again and swapped back.
    for (size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        const size_t length = svg.find_first_of("\"');, \n", at) - at;
        if (const auto found = colors.find(svg.substr(at, length)); found != colors.end())
            svg.replace(at, length, found->second);
    }
    return svg;
}

// Gives the id in href="#a" or in url(#a), and an empty view when there is none. The view points
// into the attribute's own text.
std::string_view ReferenceIn(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) return value.substr(1);
    const size_t url = value.find("url(#");
    return url == std::string_view::npos ? std::string_view() : value.substr(url + 5, value.find(')', url) - url - 5);
}

} // namespace

Sheet::Sheet(std::filesystem::path folder, const std::string& name) : _folder(std::move(folder)) {
    Load(name, _document);
    std::ranges::copy_if(Root().children(), std::back_inserter(_pieces), IsPiece);
}

void Sheet::Load(const std::string& name, pugi::xml_document& document) {
    const std::filesystem::path file = _folder / (name + ".svg");
    // A sheet that was already loaded is skipped, so two sheets may include each other without
    // endless recursion.
    if (!_files.insert(file).second) return;
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result) {
        std::string start(static_cast<size_t>(result.offset), ' ');
        std::ifstream(file).read(start.data(), result.offset);
        throw std::runtime_error(
            fmt::format("{}:{}: {}", file.string(), std::ranges::count(start, '\n') + 1, result.description()));
    }
    const pugi::xml_node root = document.document_element();
    for (const pugi::xml_node element : root.children())
        if (IsPiece(element)) DropPlacement(element);
    // emplace keeps the first node for an id. This sheet's ids go in before its includes are
    // loaded below, so they win.
    for (const pugi::xpath_node& found : root.select_nodes("//*[@id]"))
        _ids.emplace(found.node().attribute("id").value(), found.node());
    // Styles go in front of those already held, which puts an included sheet's before this one's:
    // where CSS rules tie, the later one applies.
    for (const pugi::xpath_node& found : root.select_nodes("//style")) _styles.insert(_styles.begin(), found.node());
    std::istringstream includes(root.attribute("data-include").value());
    // A list keeps its documents in place as it grows, which the nested calls rely on while they
    // fill theirs.
    for (std::string include; includes >> include;) Load(include, _included.emplace_back());
}

void Sheet::CollectUsed(pugi::xml_node element, std::vector<pugi::xml_node>& used) const {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view id = ReferenceIn(attribute);
        if (id.empty()) continue;
        const auto found = _ids.find(id);
        if (found == _ids.end()) throw std::runtime_error(fmt::format("nothing has the id '{}'", id));
        if (std::ranges::find(used, found->second) != used.end()) continue;
        // Added before its own references are followed, so elements that refer to each other in a
        // circle end the recursion.
        used.push_back(found->second);
        CollectUsed(found->second, used);
    }
    for (const pugi::xml_node child : element.children()) CollectUsed(child, used);
}

std::string Sheet::Isolate(pugi::xml_node piece) const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    // The root's attributes carry the namespaces and any inherited presentation. Its size goes,
    // because Drawing expects none and Render sets its own viewBox.
    for (const pugi::xml_attribute attribute : Root().attributes()) root.append_copy(attribute);
    for (const char* name : {"width", "height", "viewBox"}) root.remove_attribute(name);

    std::vector<pugi::xml_node> used = _styles;
    CollectUsed(piece, used);
    // Inside defs, elements that the piece refers to are not drawn by themselves.
    pugi::xml_node definitions = root.append_child("defs");
    for (const pugi::xml_node element : used) definitions.append_copy(element);
    root.append_copy(piece);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    // Recolours the finished text, so copied styles and definitions change along with the piece
    // while the loaded sheet stays untouched for the next one.
    return Recolor(text.str(), piece.attribute("data-recolor").value());
}

} // namespace Vorsa
