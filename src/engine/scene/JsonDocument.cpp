/*
 * Reads a file whole, parses it and turns the library's exceptions into report entries, so callers
 * test the returned optional instead of catching.
 */
#include "engine/scene/JsonDocument.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The reason part of a parse error, without the library's prefix and position.
std::string parseReason(const std::string& what) {
  // The library's prefix spells it "parse_error", so this finds the message proper; the text after
  // its first ": " is the reason.
  size_t at = what.find("parse error");
  std::string rest = at == std::string::npos ? what : what.substr(at);
  size_t colon = rest.find(": ");
  return colon == std::string::npos ? rest : rest.substr(colon + 2);
}

}  // namespace

std::optional<Json> parseJson(std::string_view text, const std::string& file, LoadReport& report) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // e.byte counts from 1 and points at the character that broke the parse.
    size_t end = e.byte == 0 ? 0 : std::min(text.size(), static_cast<size_t>(e.byte - 1));
    int line = 1, column = 1;
    for (size_t i = 0; i < end; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    report.add({file, line, column, "", "", "malformed JSON: " + parseReason(e.what())});
  } catch (const Json::exception& e) {
    report.add({file, 0, 0, "", "", std::string("malformed JSON: ") + e.what()});
  }
  return std::nullopt;
}

std::optional<Json> readJsonFile(const std::string& path, LoadReport& report) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    report.add({path, 0, 0, "", "", "cannot open the file"});
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file gives empty text, which parseJson reports as malformed.
  text << in.rdbuf();
  return parseJson(text.str(), path, report);
}

std::string describeJson(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "an unexpected value";
  }
}

}  // namespace engine
