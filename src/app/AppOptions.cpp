#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>

#ifndef PLINKORA_DEFAULT_ASSETS
#define PLINKORA_DEFAULT_ASSETS "assets"
#endif

namespace {

template <class T>
bool parseNumber(const std::string& s, T& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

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
         "  --assets DIR          assets folder (default: $PLINKORA_ASSETS, else the build's assets)\n"
         "  --seed S              seed of the game's random source\n"
         "  --set KEY=VALUE       override a deployment setting of assets/settings.json\n"
         "  --level-server URL    the level update server (base address ending in \"panda/\")\n"
         "  --help                this text\n";
}

std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> std::optional<std::string> {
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
    else if (a == "--frames") {
      auto v = value("a number of frames");
      if (!v) return std::nullopt;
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
      uint64_t s = 0;
      if (!parseNumber(*v, s)) {
        error = "--seed needs a whole number, not '" + *v + "'";
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--set") {
      auto v = value("KEY=VALUE");
      if (!v) return std::nullopt;
      auto eq = v->find('=');
      if (eq == 0 || eq == std::string::npos) {
        error = "--set needs KEY=VALUE, not '" + *v + "'";
        return std::nullopt;
      }
      o.settings.emplace_back(v->substr(0, eq), v->substr(eq + 1));
    } else if (a == "--level-server") {
      auto v = value("a URL");
      if (!v) return std::nullopt;
      if (v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0) {
        error = "--level-server needs an http:// or https:// address, not '" + *v + "'";
        return std::nullopt;
      }
      o.settings.emplace_back("level_server", *v);
    } else if (a == "--renderer") {
      auto v = value("auto, gl or software");
      if (!v) return std::nullopt;
      if (*v != "auto" && *v != "gl" && *v != "software") {
        error = "--renderer must be auto, gl or software, not '" + *v + "'";
        return std::nullopt;
      }
      o.renderer = *v;
    } else {
      error = "unknown option '" + a + "' (see plinkora --help)";
      return std::nullopt;
    }
  }
  if (o.demo) o.headless = true;
  return o;
}

std::string AppOptions::resolvedAssets() const {
  if (!assetsDir.empty()) return assetsDir;
  if (const char* env = std::getenv("PLINKORA_ASSETS"); env && *env) return env;
  return PLINKORA_DEFAULT_ASSETS;
}
