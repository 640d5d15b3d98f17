/*
 * Turns the calibration record into a line chart and, unless an SVG is asked for, has an external
 * program convert it to PNG. CurveSvg sorts the entries by level, fits a Plot to their range and
 * sends each series through it, so one vertical scale from 0 to 1 serves rates, stars and moves.
 * WriteCurve writes that SVG to disk first, because the converter is given a path and not the
 * text.
 */
#include "Curve.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

// POSIX leaves this declaration to the program; it is passed on so that the converter runs with
// the tool's own environment.
extern char** environ;

namespace {
constexpr double kWidth = 1600, kHeight = 640;
constexpr double kLeft = 70, kRight = 70, kTop = 50, kBottom = 60;

struct Plot {
  int first = 1, last = 1;
  // The least top of the moves axis. CurveSvg only ever raises it, so dividing by it cannot be a
  // division by zero.
  double maxMoves = 10;
  double x(double level) const {
    // With levels 1 to 301, level 151 lands at 70 + 150 / 300 * 1460 = 800. The max keeps a record
    // of one level from dividing by zero and puts it at the left edge.
    return kLeft + (level - first) / std::max(1, last - first) * (kWidth - kLeft - kRight);
  }
  // SVG's y grows downward, hence 1 - share: a share of 1 is at 50, 0.5 at 315 and 0 at 580.
  double y(double share) const { return kTop + (1 - share) * (kHeight - kTop - kBottom); }
};

std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}

std::string polyline(const std::vector<std::pair<double, double>>& pts, const char* colour, double width,
                     const char* dash = nullptr) {
  std::string s = "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"" + num(width) + "\"";
  if (dash) s += std::string(" stroke-dasharray=\"") + dash + "\"";
  s += " points=\"";
  for (auto [x, y] : pts) s += num(x) + "," + num(y) + " ";
  return s + "\"/>\n";
}

// The string t goes in unescaped, so it must hold no markup characters; the callers below pass
// numbers and fixed words.
std::string text(double x, double y, const std::string& t, const char* anchor = "middle", const char* colour = "#334") {
  return "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" text-anchor=\"" + anchor + "\" fill=\"" + colour +
         "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"15\">" + t + "</text>\n";
}
}  // namespace

std::string CurveSvg(const nlohmann::ordered_json& record) {
  Plot p;
  std::vector<nlohmann::ordered_json> rows(record.begin(), record.end());
  // The order matters twice: front and back give the level range, and a polyline joins its points
  // in the order given.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.value("level", 0) < b.value("level", 0); });
  if (!rows.empty()) {
    p.first = rows.front().value("level", 1);
    p.last = rows.back().value("level", 1);
  }
  // Needs a pass of its own, as the points below are scaled by the final maximum.
  for (const auto& r : rows) p.maxMoves = std::max(p.maxMoves, r.value("meanShots", 0.0));
  std::vector<std::pair<double, double>> pass, intended, moves, stars;
  for (const auto& r : rows) {
    double x = p.x(r.value("level", 1));
    pass.emplace_back(x, p.y(r.value("pass", 0.0)));
    intended.emplace_back(x, p.y(r.value("intended", 0.0)));
    // Moves are drawn as a share of the axis top: a mean of 15 with maxMoves 20 is 0.75, at the
    // height of a 75 % pass rate.
    moves.emplace_back(x, p.y(r.value("meanShots", 0.0) / p.maxMoves));
    const auto& s = r.value("stars", nlohmann::ordered_json::array({0, 0, 0, 0}));
    double runs = 0, sum = 0;
    // s[i] is the number of runs that ended with i stars. For [2, 3, 4, 1] that is 10 runs and 3 +
    // 8 + 3 = 14 stars, a mean of 1.4, plotted as 1.4 / 3 = 0.47; with no runs it is 0.
    for (size_t i = 0; i < s.size() && i < 4; ++i) runs += s[i].get<double>(), sum += s[i].get<double>() * double(i);
    stars.emplace_back(x, p.y(runs > 0 ? sum / runs / 3 : 0));
  }
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight << "\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#f7f8fb\"/>\n";
  for (int pct = 0; pct <= 100; pct += 25) {
    double y = p.y(pct / 100.0);
    svg << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << num(y) << "\" y2=\"" << num(y)
        << "\" stroke=\"#dde\"/>\n"
        << text(kLeft - 8, y + 5, std::to_string(pct) + "%", "end")
        << text(kWidth - kRight + 8, y + 5, num(p.maxMoves * pct / 100), "start", "#c60");
  }
  for (double share : {0.05, 0.95}) {
    double y = p.y(share);
    svg << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << num(y) << "\" y2=\"" << num(y)
        << "\" stroke=\"#e88\" stroke-dasharray=\"6 4\"/>\n";
  }
  // Integer division rounds the step down to a multiple of ten: levels 1 to 300 give 299 / 15 =
  // 19, then 10. A span below 150 gives 0, which the max lifts to 1 so that the loop advances.
  int step = std::max(1, (p.last - p.first) / 15 / 10 * 10);
  for (int level = p.first; level <= p.last; level += step)
    svg << text(p.x(level), kHeight - kBottom + 22, std::to_string(level));
  // Later lines are painted over earlier ones, so the pass rate stays on top.
  svg << polyline(intended, "#99a", 2, "5 4") << polyline(moves, "#e80", 1.5) << polyline(stars, "#3a3", 1.5)
      << polyline(pass, "#25c", 2.5)
      << text(kLeft, 30, "greedy bot per level: pass rate (blue), intended (grey), stars of 3 (green); moves used (orange, right axis)", "start")
      << text(kWidth / 2, kHeight - 12, "level") << "</svg>\n";
  return svg.str();
}

bool WriteCurve(const nlohmann::ordered_json& record, const std::string& out, const std::string& converter, std::string& error) {
  std::string svg = CurveSvg(record);
  // The size test comes first because size() - 4 would wrap around on a shorter name.
  bool png = !(out.size() >= 4 && out.compare(out.size() - 4, 4, ".svg") == 0);
  std::string svgPath = png ? out + ".svg" : out;
  {
    // The inner scope closes the stream before the converter opens the file.
    std::ofstream f(svgPath, std::ios::binary | std::ios::trunc);
    f << svg;
    // A failed open or write leaves the stream in a failed state, so this one test after flushing
    // catches both.
    if (!f.flush()) {
      error = "cannot write " + svgPath;
      return false;
    }
  }
  if (!png) return true;
  // The converter gets its arguments as they are: no shell reads the file names.
  std::vector<std::string> args{converter, "--format=png", "--output=" + out, svgPath};
  // These pointers lead into the strings of args, which must stay unchanged until the spawn; the
  // list has to end with a null pointer.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int status = 0;
  // The wait runs only when the spawn succeeded. A converter that is killed by a signal or exits
  // non-zero counts as failed.
  bool ok = ::posix_spawnp(&pid, converter.c_str(), nullptr, nullptr, argv.data(), environ) == 0 &&
            ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // The intermediate SVG goes whether or not the conversion worked.
  std::filesystem::remove(svgPath);
  if (!ok) error = "the SVG converter " + converter + " could not make " + out;
  return ok;
}
