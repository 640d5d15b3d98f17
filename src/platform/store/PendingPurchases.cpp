/*
 * Keeps the purchase list in memory and mirrors it to a JSON file. load replaces the whole state
 * from the file, and add and remove change the memory first and then rewrite the file through
 * write. The id counter and the salt are stored with the list, so ids go on from where the last
 * run stopped.
 */
#include "platform/store/PendingPurchases.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/TempFile.h"

namespace platform {

namespace {
std::string freshSalt() {
  std::random_device rd;
  char buf[17];
  // Two 32-bit numbers as eight hex digits each, plus the ending null, fill the 17 bytes exactly.
  std::snprintf(buf, sizeof buf, "%08x%08x", rd(), rd());
  return buf;
}
}  // namespace

void PendingPurchases::load() {
  records_.clear();
  next_ = 1;
  salt_.clear();
  std::error_code ec;
  if (file_.empty() || !std::filesystem::exists(file_, ec)) return;
  // Moves the file aside and empties the list, so a file that fails halfway through does not leave
  // half its purchases. The next write then creates a new file under the usual name.
  auto fail = [&](const std::string& why) {
    std::filesystem::path aside = file_;
    aside += ".unreadable";
    std::filesystem::rename(file_, aside, ec);
    engine::Log::error("[Store] the pending purchases in " + file_.string() + " cannot be read (" + why +
                       "); kept as " + aside.string());
    records_.clear();
  };
  // Tested before reading, so neither a directory nor an oversized file is loaded into memory.
  if (!std::filesystem::is_regular_file(file_, ec) || std::filesystem::file_size(file_, ec) > kMaxFileBytes)
    return fail("not a regular file under the size limit");
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad JSON gives a discarded value. That is not an object, so field
  // returns null for every key and the type test below refuses the file.
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  auto field = [&](const char* key) { return j.is_object() && j.contains(key) ? j[key] : nlohmann::json(); };
  nlohmann::json list = field("pending"), next = field("next"), salt = field("salt");
  if (!list.is_array() || !next.is_number_integer() || !salt.is_string()) return fail("not a purchase list");
  // Taken over before the list is read: if a later entry is bad, the counter and salt still hold
  // and new ids do not repeat old ones.
  next_ = next.get<std::int64_t>();
  salt_ = salt.get<std::string>();
  for (const auto& r : list) {
    if (!r.is_object() || !r.contains("transaction") || !r["transaction"].is_string() || !r.contains("product") ||
        !r["product"].is_string())
      return fail("a purchase without a transaction or product");
    records_.push_back({r["transaction"].get<std::string>(), r["product"].get<std::string>()});
  }
}

PurchaseRecord PendingPurchases::add(const std::string& product) {
  if (salt_.empty()) salt_ = freshSalt();
  // With salt "0123456789abcdef" and next_ at 1 the id is "GPA.0123456789abcdef.1", and next_
  // becomes 2. The counter never goes back on a removal, so a consumed id is not given out again.
  PurchaseRecord r{"GPA." + salt_ + "." + std::to_string(next_++), product};
  records_.push_back(r);
  write();
  return r;
}

bool PendingPurchases::remove(const std::string& transaction) {
  for (auto it = records_.begin(); it != records_.end(); ++it)
    if (it->transaction == transaction) {
      records_.erase(it);
      write();
      return true;
    }
  // An unknown transaction changes nothing, so the file is not rewritten.
  return false;
}

void PendingPurchases::write() {
  if (file_.empty()) return;
  nlohmann::json j = {{"next", next_}, {"salt", salt_}, {"pending", nlohmann::json::array()}};
  for (const PurchaseRecord& r : records_) j["pending"].push_back({{"transaction", r.transaction}, {"product", r.product}});
  std::string text = j.dump(1) + "\n";
  engine::TempFile out(file_);
  // A failed write is only logged: the list in memory keeps the change, and the next successful
  // write stores it.
  if (!out.write(text.data(), text.size()) || !out.commit())
    engine::Log::error("[Store] cannot write the pending purchases to " + file_.string() + ": " + out.error());
}

}  // namespace platform
