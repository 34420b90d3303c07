/*
 * Cuts "Spring, Summer" into "Spring" and "Summer". Any run of commas and spaces is one separator,
 * so no name is empty. The views point into `text`, which must outlive them.
 */
#include "platform/core/EnumNames.h"

#include <algorithm>

std::vector<std::string_view> SplitNames(std::string_view text) {
    std::vector<std::string_view> names;
    for (std::size_t start = text.find_first_not_of(", "); start != text.npos;) {
        const std::size_t end = std::min(text.find_first_of(", ", start), text.size());
        names.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(", ", end);
    }
    return names;
}
