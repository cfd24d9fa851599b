#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace RiloCore {

std::string ReadableTypeName(const std::type_info& type) {
    if (type == typeid(std::string)) return "string";
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments may hold namespaces of their own: such names stay whole.
    if (name.find('<') != std::string::npos) return name;
    const auto lastQualifier = name.rfind("::");
    return lastQualifier == std::string::npos ? name : name.substr(lastQualifier + 2);
}

}  // namespace RiloCore
