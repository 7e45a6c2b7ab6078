#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vorsa {

/// An SVG file of named pieces, with the sheets that it includes.
class Sheet {
public:
    Sheet(std::filesystem::path folder, const std::string& name);

    pugi::xml_node Root() const { return _document.document_element(); }
    const std::vector<pugi::xml_node>& Pieces() const { return _pieces; }
    const std::set<std::filesystem::path>& Files() const { return _files; }

    /// An SVG document that shows only this piece, recoloured, with its pivot at the origin.
    std::string Isolate(pugi::xml_node piece) const;

private:
    void Load(const std::string& name, pugi::xml_document& document);
    void CollectUsed(pugi::xml_node element, std::vector<pugi::xml_node>& used) const;

    std::filesystem::path _folder;
    pugi::xml_document _document;
    std::list<pugi::xml_document> _included;
    std::vector<pugi::xml_node> _pieces;
    std::vector<pugi::xml_node> _styles;
    /// The sheet's own ids hide those of the included ones.
    std::map<std::string, pugi::xml_node, std::less<>> _ids;
    std::set<std::filesystem::path> _files;
};

} // namespace Vorsa
