/*
 * Turns the words of the command line into an AppOptions value, then puts that value to work on
 * the log level, the assets folder and the settings. Parsing reads only its arguments and stops at
 * the first bad one, leaving a reason in the error string. Overrides are merely collected while
 * parsing; loadSettings applies them later, in the order they were given, on top of the settings
 * file and the environment.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/AssetsDir.h"
#include "level/Settings.h"

#ifndef PLINKORA_DEFAULT_ASSETS
// Used when the build defines no folder of its own; being relative, it depends on the working
// directory.
#define PLINKORA_DEFAULT_ASSETS "assets"
#endif

namespace {

// Accepts a string only if from_chars consumes all of it, so "12x", " 12" and "+5" fail, as does a
// number too large for T. After "12x" out already holds 12 although the result is false, so a
// caller must not use out on failure.
template <class T>
bool parseNumber(const std::string& s, T& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Splits at the first x or X: "540x960" gives w = 540 and h = 960. In "20x30x40" the height part
// is "30x40", which parseNumber refuses. w may already be overwritten when the height fails, so
// the caller has to drop both. The limits 16 and 8192 are themselves allowed.
bool parseSize(const std::string& s, int& w, int& h) {
  auto x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  return parseNumber(s.substr(0, x), w) && parseNumber(s.substr(x + 1), h) && w >= 16 && h >= 16 && w <= 8192 &&
         h <= 8192;
}

}  // namespace

std::string AppOptions::usage() {
  return "usage: plinkora [options]\n"
         "With no mode it opens the game at the level last chosen (level 1 at first).\n"
         "Playing:\n"
         "  --level N             open level N\n"
         "  --level-file PATH     play a level text from a file (as level N with --level)\n"
         "  --scene NAME          open a scene by name (splash, loading, menu, map, game, trans)\n"
         "  --headless            run without a window and print a JSON report of the level\n"
         "  --until-idle          (headless) stop once the level waits for the player\n"
         "  --report FILE         write the JSON report to FILE (a window writes it when it closes)\n"
         "  --input FILE          (headless) play an input script (README: Input scripts)\n"
         "  --record FILE         write the run's input as a script that --input replays\n"
         "  --clock ISO-TIME      (headless) the calendar's start (default 2027-01-01T12:00:00Z)\n"
         "  --shots \"A1 A2 ...\"   (headless) fire at these angles, degrees from straight up\n"
         "  --bot NAME            let a bot play the level to its end (a window closes after it):\n"
         "                        first-valid, random, greedy or swap (seeded by --seed)\n"
         "  --launcher-colors L   the next launcher balls take these kinds, e.g. 1,3,2\n"
         "  --demo                the greedy bot plays level 1 headless; prints a summary\n"
         "Presentation:\n"
         "  --showcase            show the presentation showcase\n"
         "  --bench-frames        print median and p99 frame cost of a busy screen per renderer\n"
         "Common:\n"
         "  --frames N            frames to run (headless) or to show before closing (window)\n"
         "  --screenshot FILE     save the last frame as PNG\n"
         "  --screen WxH          screen size in pixels (window default 540x960, headless 1080x1920)\n"
         "  --renderer R          auto (GL on a graphics device, else software), gl or software\n"
         "  --data-dir DIR        data folder (default: $XDG_DATA_HOME/plinkora)\n"
         "  --assets DIR          assets folder (default: $PLINKORA_ASSETS, else ../share/plinkora\n"
         "                        beside the program, else the build's assets)\n"
         "  --seed S              seed of the game's random source\n"
         "  --set KEY=VALUE       override a setting of assets/settings.json (also PLINKORA_KEY_NAME)\n"
         "  --level-server URL    the level update server (base address ending in \"panda/\")\n"
         "  --verbose             show every log line (the console shows warnings and errors only)\n"
         "  --help                this text\n"
         "Keys in the game window:\n"
         "  Left, Right           turn the aim (held longer, faster)\n"
         "  Up, Space             fire\n"
         "  Tab, Down             swap the launcher balls\n"
         "  Escape                back\n"
         "  F11                   full screen on and off\n"
         "Game controller:\n"
         "  left stick, d-pad     turn the aim\n"
         "  A                     fire\n"
         "  X                     swap the launcher balls\n"
         "  B                     back\n"
         "The mouse and the touch screen aim and fire as well; whichever was used last sets the aim.\n"
         "The window opens where it was left (size, place, full screen), unless --screen is given.\n";
}

// Walks the list once, taking one argument for a flag and two for an option with a value. A
// repeated option replaces its earlier value, except --set and --level-server, which add up.
// --help only sets its flag, so a bad argument after it still fails the parse.
std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Fetches the current option's value and moves i onto it, so that the loop's own ++i lands on
    // the next option. The text in what completes the error message.
    auto value = [&](const char* what) -> std::optional<std::string> {
      // The bounds test must come first, as it guards the read of args[i + 1]. A word starting
      // with "--" counts as a missing value, so "--frames --demo" is an error about --frames; "-5"
      // has a single dash, passes here and is left to the number check.
      if (i + 1 >= args.size() || (args[i + 1].rfind("--", 0) == 0)) {
        error = a + " needs " + what;
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--showcase") o.showcase = true;
    else if (a == "--demo") o.demo = true;
    else if (a == "--bench-frames") o.benchFrames = true;
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--frames") {
      auto v = value("a number of frames");
      if (!v) return std::nullopt;
      // 0 is refused because a frames value of 0 already means that the option was not given.
      if (!parseNumber(*v, o.frames) || o.frames < 1) {
        error = "--frames needs a positive whole number, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      auto v = value("a PNG file name");
      if (!v) return std::nullopt;
      o.screenshot = *v;
    } else if (a == "--screen") {
      auto v = value("a size like 540x960");
      if (!v) return std::nullopt;
      if (!parseSize(*v, o.screenWidth, o.screenHeight)) {
        error = "--screen needs WIDTHxHEIGHT in pixels (16..8192), like 540x960, not '" + *v + "'";
        return std::nullopt;
      }
      // Kept apart from the size, since "--screen 540x960" leaves the same numbers as giving no
      // option.
      o.screenGiven = true;
    } else if (a == "--data-dir") {
      auto v = value("a folder");
      if (!v) return std::nullopt;
      o.dataDir = *v;
    } else if (a == "--assets") {
      auto v = value("a folder");
      if (!v) return std::nullopt;
      o.assetsDir = *v;
    } else if (a == "--seed") {
      auto v = value("a number");
      if (!v) return std::nullopt;
      // Unsigned on purpose for the parser: from_chars takes no minus sign here, so "-1" is
      // refused instead of wrapping round. o.seed stays empty unless a whole number was read.
      uint64_t s = 0;
      if (!parseNumber(*v, s)) {
        error = "--seed needs a whole number, not '" + *v + "'";
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--set") {
      auto v = value("KEY=VALUE");
      if (!v) return std::nullopt;
      // Only the key must have text: "a=" passes and "=b" does not. An empty argument already
      // fails the search for '=', so front() is not reached on an empty string.
      if (v->find('=') == std::string::npos || v->front() == '=') {
        error = "--set needs KEY=VALUE, not '" + *v + "'";
        return std::nullopt;
      }
      o.settings.push_back(*v);
    } else if (a == "--level-server") {
      auto v = value("a URL");
      if (!v) return std::nullopt;
      // rfind from position 0 tests the start of the string only, and it is case-sensitive.
      if (v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0) {
        error = "--level-server needs an http:// or https:// address, not '" + *v + "'";
        return std::nullopt;
      }
      // Becomes an ordinary override, so it keeps its place among the --set values and goes
      // through the same check in loadSettings.
      o.settings.push_back("level_server=" + *v);
    } else if (a == "--renderer") {
      auto v = value("auto, gl or software");
      if (!v) return std::nullopt;
      // Refusing other words here lets runWindow treat whatever is neither gl nor software as
      // auto.
      if (*v != "auto" && *v != "gl" && *v != "software") {
        error = "--renderer must be auto, gl or software, not '" + *v + "'";
        return std::nullopt;
      }
      o.renderer = *v;
    } else {
      // A stray value with no option before it ends up here too.
      error = "unknown option '" + a + "' (see plinkora --help)";
      return std::nullopt;
    }
  }
  // runApp picks the windowless path by headless alone, so --demo has to turn it on.
  if (o.demo) o.headless = true;
  return o;
}

std::string AppOptions::resolvedAssets() const { return engine::AssetsDir::find(assetsDir, PLINKORA_DEFAULT_ASSETS); }

void AppOptions::applyLogLevel() const {
  engine::Log::setConsoleLevel(verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
}

// The order of the steps is the order of precedence: file first, then environment, then overrides.
bool AppOptions::loadSettings(std::string& error) const {
  Settings loaded;
  if (!loaded.loadFile(resolvedAssets() + "/settings.json", error)) return false;
  loaded.applyEnvironment();
  for (const std::string& s : settings)
    if (!loaded.applyOverride(s, error)) return false;
  // Everything was built in a local object, so an early return above leaves the current settings
  // untouched, not half replaced.
  Settings::current() = std::move(loaded);
  return true;
}
