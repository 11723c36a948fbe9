#pragma once

#include <filesystem>

#include "sounds/signal.h"

// Both give the same bytes for the same signal, and throw if the file cannot be written.
namespace bake::sound {

void write_wav(const std::filesystem::path& path, const Signal& signal);
void write_ogg(const std::filesystem::path& path, const Signal& signal);

}  // namespace bake::sound
