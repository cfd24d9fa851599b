#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What the fuzz targets share: a quiet log, a world for the resource facade, and scratch files
// for readers that only take a path.
namespace farmfuzz {

// Turns the console log off (readers log every bad input) and makes the world the resource
// facade needs. Call once, from LLVMFuzzerInitialize.
void SetUp();

// Registers the text as the text resource at this path, replacing what was there.
void SetTextResource(const std::string& path, std::string_view text);

// A folder of this process's own, emptied by each call.
std::filesystem::path FreshFolder();

// Writes the bytes to a file of this process's own and returns its path.
std::filesystem::path WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace farmfuzz
