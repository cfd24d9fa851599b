#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace RiloCore {

// The base address that stands in for the maker's hosts (the cloud service, the catalogue, the
// picture storage) when one is given on the command line, so that tests and self-hosters reach
// their own server. Only there is plain http accepted.
class ServerHost {
  public:
    ServerHost() = delete;

    // An http or https address with a host and nothing after its path, without a trailing "/";
    // nothing for anything else.
    static std::optional<std::string> Normalized(std::string_view url);
    // False, and nothing changes, for an address that Normalized refuses.
    static bool SetOverride(std::string_view url);
    static void ClearOverride();
    // "" when none is set.
    static const std::string& Override();
    // The override when set, otherwise the given base address.
    static std::string Or(std::string_view base);
};

}  // namespace RiloCore
