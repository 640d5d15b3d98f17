/*
 * Turns script text into a list of ScriptCommand without running any of it. ParseInputScript cuts
 * the text into lines, words() splits a line, a leading frame stamp is taken off and readCommand
 * fills the command from what is left. The first bad line ends the parse with its number and
 * reason, and no partial list is returned. Seed and screen have to come before the first command
 * that is not a header command.
 */
#include "app/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "bot/Bots.h"
#include "engine/core/CalendarClock.h"

namespace {

// The longest wait a line may ask for, and the latest frame stamp: a day of game time in frames.
constexpr int64_t kLongestWait = 60 * 60 * 60 * 24;

// The whole word has to be a number, but out may be written even on failure: 5x leaves 5 there. A
// leading plus is removed because from_chars takes none, and inf and nan are refused for floating
// types.
template <class T>
bool number(std::string_view s, T& out) {
  if (s.empty()) return false;
  if (s.front() == '+') s.remove_prefix(1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(out)) return false;
  return ec == std::errc() && p == s.data() + s.size();
}

// "2.5s" -> 2.5; false unless the word ends in "s" and the rest is a number.
bool seconds(std::string_view s, double& out) {
  if (s.size() < 2 || s.back() != 's') return false;
  return number(s.substr(0, s.size() - 1), out);
}

// Splits a line into words at blanks, up to a "#" comment. A word in double quotes may hold blanks
// and "#" ("Canvas/Scroll View/Viewport"); the quotes are not part of it. False for a quote left open.
bool words(std::string_view line, std::vector<std::string>& out) {
  out.clear();
  std::string word;
  bool inWord = false, quoted = false;
  for (char ch : line) {
    if (quoted) {
      if (ch == '"') quoted = false;
      else word += ch;
      continue;
    }
    if (ch == '#') break;
    if (ch == '"') {
      // Setting inWord here makes an empty pair of quotes a word of its own, so the words handed
      // on can be empty.
      quoted = inWord = true;
    } else if (ch == ' ' || ch == '\t' || ch == '\r') {
      if (inWord) out.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += ch;
      inWord = true;
    }
  }
  if (inWord && !quoted) out.push_back(std::move(word));
  return !quoted;
}

// A word as it is written back into a message: quoted when it holds a blank or is empty.
std::string written(const std::string& w) {
  return w.empty() || w.find_first_of(" \t#") != std::string::npos ? '"' + w + '"' : w;
}

bool isBotName(const std::string& name) {
  if (name == "first-valid") return true;
  for (const std::string& n : BotNames())
    if (n == name) return true;
  return false;
}

// Reads one command from its words (the "@F" prefix already taken off); the reason when it is bad.
std::string readCommand(const std::vector<std::string>& w, ScriptCommand& c) {
  // Needs at least one word. An empty return means success; after a reason the command may be half
  // filled, and ParseInputScript drops it. The returns with a comma set the fields first and then
  // give the empty reason.
  const std::string& op = w[0];
  size_t n = w.size() - 1;
  auto noArgs = [&](ScriptOp o) -> std::string {
    c.op = o;
    return n == 0 ? "" : op + " takes nothing after it";
  };
  auto point = [&](ScriptOp o) -> std::string {
    c.op = o;
    if (n != 2 || !number(w[1], c.point.x) || !number(w[2], c.point.y))
      return op + " needs a screen point in pixels: " + op + " X Y";
    return "";
  };
  if (op == "wait") {
    // The longest wait is the same in both forms: 86400s times 60 is 5184000 frames. The seconds
    // form needs its s; without it the word has to be a whole number of frames.
    if (n == 1 && seconds(w[1], c.number) && c.number >= 0 && c.number <= kLongestWait / 60.0)
      return c.op = ScriptOp::WaitSeconds, "";
    if (n == 1 && number(w[1], c.whole) && c.whole >= 0 && c.whole <= kLongestWait)
      return c.op = ScriptOp::WaitFrames, "";
    return "wait needs a number of frames (wait 30) or game seconds (wait 2.5s), at most a day of game time";
  }
  if (op == "until") {
    c.op = ScriptOp::UntilIdle;
    return n == 1 && w[1] == "idle" ? "" : "until knows only 'until idle'";
  }
  if (op == "tap") {
    // One word is a path even when it is a number, so tap 300 is taken as an object path. point()
    // then handles the two-word form, and its own reason is replaced by the fuller text.
    if (n == 1 && !w[1].empty()) return c.op = ScriptOp::TapPath, c.text = w[1], "";
    return point(ScriptOp::TapAt).empty()
               ? ""
               : "tap needs an object path (tap Canvas/Menu/Play, in double quotes when a name holds a blank: "
                 "tap \"Canvas/Scroll View\") or a point (tap X Y)";
  }
  if (op == "press") return point(ScriptOp::Press);
  if (op == "drag") return point(ScriptOp::Drag);
  if (op == "release") return point(ScriptOp::Release);
  if (op == "back") return noArgs(ScriptOp::Back);
  if (op == "pause") return noArgs(ScriptOp::Pause);
  if (op == "resume") return noArgs(ScriptOp::Resume);
  if (op == "restart") return noArgs(ScriptOp::Restart);
  if (op == "kill") return noArgs(ScriptOp::Kill);
  if (op == "shoot") {
    c.op = ScriptOp::Shoot;
    if (n == 1 && number(w[1], c.number) && std::abs(c.number) < 90) return "";
    return "shoot needs an aim angle in degrees between -90 and 90";
  }
  if (op == "bot") {
    c.op = ScriptOp::Bot;
    if (n == 1 && isBotName(w[1])) return c.text = w[1], "";
    std::string known = "first-valid";
    for (const std::string& b : BotNames()) known += ", " + b;
    return "bot needs one of " + known;
  }
  if (op == "clock") {
    // A sign picks a move, anything else has to be a date. The move is rounded to whole seconds,
    // +1.5s giving 2, and the bound of 1e12 keeps llround within its range.
    if (n == 1 && (w[1][0] == '+' || w[1][0] == '-')) {
      double s = 0;
      std::string_view v = w[1];
      if ((seconds(v, s) || number(v, s)) && std::abs(s) < 1e12)
        return c.op = ScriptOp::ClockBy, c.whole = std::llround(s), "";
    } else if (n == 1) {
      if (auto utc = engine::CalendarClock::parseIso(w[1])) return c.op = ScriptOp::ClockSet, c.whole = *utc, "";
    }
    c.op = ScriptOp::ClockBy;
    return "clock needs a move (clock +3600s, clock -60s) or a date (clock 2027-02-28T09:00:00)";
  }
  if (op == "report") {
    c.op = ScriptOp::Report;
    if (n == 1) return c.text = w[1], "";
    return "report needs one file name";
  }
  if (op == "seed") {
    c.op = ScriptOp::Seed;
    // Read as unsigned, so -1 is refused, but kept in the signed whole; a seed above the signed
    // range reads negative there until it is cast back.
    uint64_t s = 0;
    if (n == 1 && number(w[1], s)) return c.whole = int64_t(s), "";
    return "seed needs a whole number";
  }
  if (op == "screen") {
    c.op = ScriptOp::Screen;
    auto x = n == 1 ? w[1].find_first_of("xX") : std::string::npos;
    if (x != std::string::npos && number(std::string_view(w[1]).substr(0, x), c.whole) &&
        number(std::string_view(w[1]).substr(x + 1), c.whole2) && c.whole >= 16 && c.whole2 >= 16 &&
        c.whole <= 8192 && c.whole2 <= 8192)
      return "";
    return "screen needs WIDTHxHEIGHT in pixels (16..8192), like 540x960";
  }
  if (op == "idle") {
    c.op = ScriptOp::Idle;
    if (n == 1 && seconds(w[1], c.number) && c.number >= 0 && c.number < 1e6) return "";
    return "idle needs the length of the still gap in seconds (idle 0.75s)";
  }
  return "unknown command '" + op + "'";
}

}  // namespace

// An unstamped clock command counts as a header command wherever it stands, but unlike seed and
// screen it is also accepted later in the script.
bool IsHeaderCommand(const ScriptCommand& c) {
  return !c.atFrame && (c.op == ScriptOp::Seed || c.op == ScriptOp::Screen || c.op == ScriptOp::ClockSet ||
                        c.op == ScriptOp::ClockBy);
}

std::optional<std::vector<ScriptCommand>> ParseInputScript(std::string_view text, std::string& error) {
  std::vector<ScriptCommand> out;
  bool inHeader = true;
  int lineNo = 0;
  // A last line without a line break ends at text.size(); at then passes the size, which ends the
  // loop even when a blank line skips the break below.
  for (size_t at = 0; at <= text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNo;
    std::vector<std::string> w;
    if (!words(line, w)) {
      error = "line " + std::to_string(lineNo) + ": a double quote is left open (tap \"Canvas/Scroll View\")";
      return std::nullopt;
    }
    if (w.empty()) continue;
    ScriptCommand c;
    c.line = lineNo;
    std::string reason;
    if (!w[0].empty() && w[0][0] == '@') {
      int64_t f = -1;
      if (!number(std::string_view(w[0]).substr(1), f) || f < 0 || f > kLongestWait) {
        reason = "a frame stamp is '@' and a frame number up to a day of frames, like @120";
      } else {
        // With the stamp taken off, the rest is read like an unstamped command: @120 press 300 400
        // becomes Press with atFrame 120. A bare @120 stays RunTo.
        c.atFrame = f;
        w.erase(w.begin());
        c.op = ScriptOp::RunTo;
      }
    }
    if (reason.empty() && !w.empty()) reason = readCommand(w, c);
    if (reason.empty() && (c.op == ScriptOp::Seed || c.op == ScriptOp::Screen) && (!inHeader || c.atFrame))
      reason = (c.op == ScriptOp::Seed ? std::string("seed") : std::string("screen")) +
               " belongs at the top of the script, before the first other command";
    if (!reason.empty()) {
      error = "line " + std::to_string(lineNo) + ": " + reason;
      return std::nullopt;
    }
    if (!IsHeaderCommand(c)) inHeader = false;
    for (const std::string& word : w) c.source += (c.source.empty() ? "" : " ") + written(word);
    if (c.atFrame) c.source = "@" + std::to_string(*c.atFrame) + (c.source.empty() ? "" : " " + c.source);
    out.push_back(std::move(c));
    if (end == text.size()) break;
  }
  return out;
}

std::optional<std::vector<ScriptCommand>> LoadInputScript(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the input script '" + path + "'";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto script = ParseInputScript(text.str(), error);
  if (!script) error = path + " " + error;
  return script;
}
