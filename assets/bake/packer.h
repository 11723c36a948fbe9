#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "bake/atlas.h"

namespace bake {

// Packs an atlas into PNG pages below `data` and returns its entry in the catalogue.
nlohmann::json pack(const std::string& name, const Atlas& atlas, const std::filesystem::path& data);

}  // namespace bake
