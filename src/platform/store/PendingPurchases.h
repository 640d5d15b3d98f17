#pragma once
// The desktop store's memory of completed, unconsumed purchases: a small JSON file in the data folder
// ({"next": N, "pending": [{"transaction": ..., "product": ...}]}), rewritten whole through a fresh
// temporary file renamed over the old one, so a kill at any moment leaves the old or the new list.
// With no file path it lives in memory only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/PurchaseService.h"

namespace platform {

class PendingPurchases {
 public:
  // The list kept at `file` (empty: memory only).
  explicit PendingPurchases(std::filesystem::path file) : file_(std::move(file)) {}

  // Reads the file; a missing one is an empty list, an unreadable one is reported and left in place
  // (renamed aside) so nothing is silently lost.
  void load();
  // Adds a purchase under a new transaction id and writes the file; the record added.
  PurchaseRecord add(const std::string& product);
  // Removes a transaction and writes the file; false when it was not pending.
  bool remove(const std::string& transaction);
  // The unconsumed purchases, oldest first.
  const std::vector<PurchaseRecord>& records() const { return records_; }

  // Largest file read, in bytes.
  static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

 private:
  void write();

  std::filesystem::path file_;
  std::vector<PurchaseRecord> records_;
  std::int64_t next_ = 1;
  std::string salt_;
};

}  // namespace platform
