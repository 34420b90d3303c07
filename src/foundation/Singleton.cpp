/*
 * Demangles a type's name into readable form, or returns the raw name if that fails.
 */
#include "foundation/Singleton.h"

#include <cxxabi.h>

std::string ZorvGame::Ultilities::FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so it must be released with free.
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return full ? full.get() : type.name();
}
