/*
 * Replaces a file through a temporary sibling, which is removed on failure.
 */
#include "app/TextFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

bool WriteTextFile(const std::string& path, const std::string& text, std::string& error) {
  std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    // Catches a failed open as well as a failed write or flush.
    if (!out) {
      std::remove(temp.c_str());
      error = "cannot write '" + path + "'";
      return false;
    }
  }
  // The block above has closed the stream before the rename.
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::remove(temp.c_str());
    error = "cannot write '" + path + "': " + ec.message();
    return false;
  }
  return true;
}
