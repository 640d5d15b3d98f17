// The XML encoding of a level: "property" elements (name/value) and 770 "tile" elements (gid).
#include <pugixml.hpp>

#include <cstring>
#include <string>
#include <vector>

#include "level/ColorFallback.h"
#include "level/LevelData.h"
#include "level/LevelText.h"

namespace {

// Every element of the document in document order, walked without recursion.
std::vector<pugi::xml_node> ElementsNamed(const pugi::xml_document& doc, const char* name) {
  std::vector<pugi::xml_node> found;
  pugi::xml_node node = doc.first_child();
  // Walks depth first: children, then the next sibling, then the nearest ancestor's next sibling.
  // For a holding b and c, followed by d, the order is a, b, c, d. Tiles depend on this order,
  // since their position is their cell. Climbing past the last element ends in a null node, which
  // stops the loop.
  while (node) {
    if (node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0) found.push_back(node);
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && !node.next_sibling()) node = node.parent();
    if (node) node = node.next_sibling();
  }
  return found;
}

bool ColorCollected(BallColor c) {
  // Compares the colours and not the keys, because keys only number the order of discovery.
  for (const auto& [k, v] : LevelData::colorsDict) {
    if (v == c) return true;
  }
  return false;
}

}  // namespace

// Properties are read before tiles, so the colour limit is in place when the fallback needs it. A
// failure keeps the values stored up to that point.
LevelLoadResult LevelData::ProcessGameDataFromXML(std::string_view text, std::string_view source) {
  const std::string name(source);
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    return LevelLoadResult::Fail(name + ": malformed XML: " + parsed.description() + " at offset " +
                                 std::to_string(parsed.offset));
  }

  std::vector<pugi::xml_node> properties = ElementsNamed(doc, "property");
  for (size_t i = 0; i < properties.size(); ++i) {
    // Properties and tiles are numbered from 0 in messages, unlike text lines, which start at 1.
    std::string where = leveltext::Where(name, "property", static_cast<long long>(i));
    pugi::xml_attribute n = properties[i].attribute("name");
    pugi::xml_attribute v = properties[i].attribute("value");
    if (!n || !v) return LevelLoadResult::Fail(where + ": a property needs a name and a value");
    std::string_view pname = n.value();
    const bool known = pname == "GM" || pname == "LMT" || pname == "COLORS" || pname == "STAR1" ||
                       pname == "STAR2" || pname == "STAR3";
    // Unknown properties are skipped before their value is parsed, so they may hold any text, but
    // they still need both attributes.
    if (!known) continue;
    auto value = leveltext::ParseInt(v.value());
    if (!value) {
      return LevelLoadResult::Fail(where + ": " + std::string(pname) + " value " + leveltext::Quote(v.value()) +
                                   " is not an integer");
    }
    // Checked before the value is stored, so a COLORS value above 5 never reaches the model from
    // here.
    if (pname == "COLORS" && *value > kMaxColors) {
      return LevelLoadResult::Fail(where + ": COLORS " + std::to_string(*value) +
                                   " is above 5 (there are only five colours)");
    }
    if (pname == "GM") mode = static_cast<ModeGame>(*value);
    if (pname == "LMT") limitAmount = static_cast<float>(*value);
    if (pname == "COLORS") colors = *value;
    if (pname == "STAR1") star1 = *value;
    if (pname == "STAR2") star2 = *value;
    if (pname == "STAR3") star3 = *value;
  }

  std::vector<pugi::xml_node> tiles = ElementsNamed(doc, "tile");
  // Cleared only once all properties were accepted. The key restarts with the dictionary so that
  // the colours are numbered from 0 again.
  colorsDict.clear();
  key = 0;
  for (int index = 0; index < kCells; ++index) {
    std::string where = leveltext::Where(name, "tile", index);
    // With 600 tiles, cells 0 to 599 are already overwritten when index 600 fails. Tiles beyond
    // the 770th are ignored.
    if (static_cast<size_t>(index) >= tiles.size()) {
      return LevelLoadResult::Fail(where + ": only " + std::to_string(tiles.size()) +
                                   " tile elements, 770 needed");
    }
    pugi::xml_attribute gid = tiles[static_cast<size_t>(index)].attribute("gid");
    if (!gid) return LevelLoadResult::Fail(where + ": a tile needs a gid");
    auto value = leveltext::ParseInt(gid.value());
    if (!value) return LevelLoadResult::Fail(where + ": gid " + leveltext::Quote(gid.value()) + " is not an integer");
    map[static_cast<size_t>(index)] = *value;
    // The first sight of a plain colour gives it the next key: red, red, blue yields red at 0 and
    // blue at 1. Other codes go into the map only.
    if (IsPlainColor(*value) && !ColorCollected(static_cast<BallColor>(*value))) {
      colorsDict[key] = static_cast<BallColor>(*value);
      ++key;
    }
  }
  // Reached with no colours when no tile held a plain colour.
  if (colorsDict.empty()) return ApplyColorFallback(name);
  return LevelLoadResult::Ok();
}
