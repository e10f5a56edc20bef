/*
 * Collects the entries of all files in a folder as pointers into the loaded nodes, which must
 * outlive the list.
 */
#include "content/scenery/Catalogued.h"

namespace vantrel {

std::vector<const Node*> CatalogueEntries(const std::string& folder) {
    std::vector<const Node*> entries;
    for (const std::string& file : Resources::List(folder)) {
        for (const Node& entry : Resources::LoadNode(file).entries()) entries.push_back(&entry);
    }
    return entries;
}

}  // namespace vantrel
