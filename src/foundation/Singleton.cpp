#include "foundation/Singleton.h"

#include <cxxabi.h>

std::string ZorvGame::Ultilities::PlainTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string name = full ? full.get() : type.name();
    return name.substr(name.rfind(':') + 1);
}
