#include "app/TextFile.h"

#include "engine/net/TempFile.h"

bool WriteTextFile(const std::string& path, const std::string& text, std::string& error) {
  // A fresh temporary file beside the target, never an existing name or a link planted there.
  engine::TempFile file(path);
  if (file.write(text.data(), text.size()) && file.commit()) return true;
  error = "cannot write '" + path + "': " + file.error();
  return false;
}
