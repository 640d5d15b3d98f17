#pragma once
// Writes a sprites folder's sprites.pack (engine/render/SpritePack.h) from its PNGs, decoded exactly
// as the game decodes a PNG, so a packed sprite draws the same pixels as its PNG.
#include <cstddef>
#include <filesystem>
#include <string>

// Packs every sprite the folder's sprites.txt names (every *.png without one) into
// <dir>/sprites.pack, written through a temporary file; false with the reason. Needs SDL started.
bool WriteSpritePack(const std::filesystem::path& dir, size_t& packed, std::string& error);
