#pragma once

#include <string>
#include <typeinfo>

namespace RiloCore {

// A type's name as log lines show it: without its namespaces ("AudioClip", "int", "string").
std::string ReadableTypeName(const std::type_info& type);

// The whole name with its namespaces, each followed by a dot ("RiloCore.ForParents").
std::string DottedTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return ReadableTypeName(typeid(T));
}

}  // namespace RiloCore
