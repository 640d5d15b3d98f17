#pragma once
// The calendar clock: "now" as a date, for everything that counts days and hours across runs (lives
// refill, daily bonus, spins, time stamps). Windowed runs follow the system clock; headless runs use a
// virtual calendar that starts at a given instant and moves only with unscaled game time and explicit
// moves, so a run is repeatable. Game code never reads the wall clock itself.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Time;

class CalendarClock {
 public:
  // A system clock; `time` is the engine clock a virtual calendar moves with.
  explicit CalendarClock(const Time* time) : time_(time) {}

  // Seconds since the Unix epoch, UTC.
  std::int64_t utcNow() const;
  // Local time minus UTC in seconds (the system zone, or the virtual calendar's fixed offset).
  std::int64_t localOffset() const;
  // Local wall time as seconds since the epoch (utcNow + localOffset): for day and week arithmetic.
  std::int64_t localNow() const { return utcNow() + localOffset(); }

  // Switches to a virtual calendar at `utc` (local offset `offset`), moving with unscaled game time.
  void setVirtual(std::int64_t utc, std::int64_t offset = 0);
  // Back to the system clock.
  void setSystem();
  // True while the virtual calendar runs.
  bool isVirtual() const { return virtual_; }
  // Moves a virtual calendar by `seconds` (may be negative); ignored on the system clock.
  void advance(std::int64_t seconds);
  // Sets a virtual calendar to `utc`; ignored on the system clock.
  void set(std::int64_t utc);

  // "2027-02-28T09:00:00" (UTC), with an optional "Z" or "+hh:mm"/"-hh:mm" suffix; nullopt if malformed.
  static std::optional<std::int64_t> parseIso(std::string_view text);
  // `utc` as "YYYY-MM-DDTHH:MM:SSZ".
  static std::string formatIso(std::int64_t utc);
  // The default start of a headless run's calendar: 2027-01-01T12:00:00Z.
  static constexpr std::int64_t kDefaultVirtualStart = 1798804800;

 private:
  const Time* time_;
  bool virtual_ = false;
  std::int64_t base_ = 0;         // virtual UTC at game time `baseGameTime_`
  double baseGameTime_ = 0;       // unscaled game time when `base_` was set
  std::int64_t offset_ = 0;
};

}  // namespace engine
