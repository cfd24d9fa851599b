/*
 * Turns a std::type_info into text through the C++ ABI's demangler, then either puts dots between
 * the namespaces or cuts them off.
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace RiloCore {

namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. When it
    // fails, the raw type name is used instead.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

}  // namespace

std::string DottedTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

std::string ReadableTypeName(const std::type_info& type) {
    // The demangled name is a template's, which the '<' test below would return whole.
    if (type == typeid(std::string)) return "string";
    std::string name = Demangled(type);
    // Template arguments may hold namespaces of their own: such names stay whole.
    if (name.find('<') != std::string::npos) return name;
    const auto lastQualifier = name.rfind("::");
    return lastQualifier == std::string::npos ? name : name.substr(lastQualifier + 2);
}

}  // namespace RiloCore
