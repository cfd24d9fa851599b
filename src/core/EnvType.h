#pragma once

namespace RiloCore::RiloCloud {

// Which of the maker's servers the cloud client talks to.
enum class EnvType { LocalHost = 0, Dev = 1, Prod = 2 };

}  // namespace RiloCore::RiloCloud
