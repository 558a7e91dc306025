// The contact sheet: one PNG with a sample of every generated family, labelled, for a person to
// look over. It reads the written files back, so it shows exactly what the game will load.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Recipe.h"
#include "tools/artgen/TextPainter.h"

namespace artgen {

std::optional<Canvas> LoadPng(const std::filesystem::path& file);
// Returns an error text, empty on success.
std::string WriteContactSheet(const std::filesystem::path& resources, const ArtRecipe& recipe,
                              const std::string& mapName, const std::filesystem::path& sheet, TextPainter& text);

}  // namespace artgen
