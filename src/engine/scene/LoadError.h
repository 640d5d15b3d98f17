#pragma once
// Problems found while reading scene and template files, each naming the file, the object path and
// the field, so one broken value gives one clear line.
#include <string>
#include <vector>

namespace engine {

struct LoadError {
  std::string file;     // the data file, as given to the loader
  int line = 0;         // 1-based, for malformed JSON only (0: not known)
  int column = 0;       // 1-based, for malformed JSON only
  std::string object;   // object path ("Canvas/BottomBar/AddTenBall"), empty for file-level problems
  std::string field;    // "Type.field" or "field", empty when the whole object is at fault
  std::string message;  // what is wrong, naming the missing thing

  // "file:line:col: object [field]: message", leaving out the parts that are empty.
  std::string toString() const;
};

// Every error of one load; loading goes on after an error so a checker sees them all.
class LoadReport {
 public:
  // Records an error.
  void add(LoadError error) { errors_.push_back(std::move(error)); }
  // True when nothing went wrong.
  bool ok() const { return errors_.empty(); }
  const std::vector<LoadError>& errors() const { return errors_; }
  // All errors, one a line.
  std::string toString() const;
  // Forgets every error.
  void clear() { errors_.clear(); }

 private:
  std::vector<LoadError> errors_;
};

}  // namespace engine
