#include "SimPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <variant>
#include <nlohmann/json.hpp>

#include "SimBots.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"

namespace {
using Json = nlohmann::json;

Json toJson(const SimResult& r) {
  const BotRun& b = r.run;
  return Json{{"seed", r.seed}, {"ok", r.ok}, {"error", r.error}, {"seconds", r.seconds},
              {"won", b.won}, {"state", b.state}, {"shots", b.shots}, {"swaps", b.swaps},
              {"mispredicted", b.mispredicted}, {"movesLeft", b.movesLeft}, {"score", b.score},
              {"rawScore", b.rawScore}, {"stars", b.stars}, {"targets", b.targets},
              {"totalTargets", b.totalTargets}, {"frames", b.frames}, {"report", b.report}};
}

SimResult fromJson(const Json& j) {
  SimResult r;
  r.seed = j.at("seed").get<uint64_t>();
  r.ok = j.at("ok").get<bool>();
  r.error = j.at("error").get<std::string>();
  r.seconds = j.at("seconds").get<double>();
  BotRun& b = r.run;
  b.won = j.at("won").get<bool>();
  b.state = j.at("state").get<std::string>();
  b.shots = j.at("shots").get<int>();
  b.swaps = j.at("swaps").get<int>();
  b.mispredicted = j.at("mispredicted").get<int>();
  b.movesLeft = j.at("movesLeft").get<int>();
  b.score = j.at("score").get<int>();
  b.rawScore = j.at("rawScore").get<int>();
  b.stars = j.at("stars").get<int>();
  b.targets = j.at("targets").get<int>();
  b.totalTargets = j.at("totalTargets").get<int>();
  b.frames = j.at("frames").get<long>();
  b.report = j.at("report").get<std::string>();
  return r;
}

void writeAll(int fd, const std::string& s) {
  size_t done = 0;
  while (done < s.size()) {
    ssize_t n = ::write(fd, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// A run in flight: its child, the read end of its pipe and what came through so far.
struct Child {
  pid_t pid = -1;
  int fd = -1;
  uint64_t seed = 0;
  size_t slot = 0;
  std::string data;
};

SimResult finish(Child& c) {
  ::close(c.fd);
  int status = 0;
  while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
  }
  SimResult r;
  r.seed = c.seed;
  if (WIFSIGNALED(status)) {
    r.error = std::string("the run died of signal ") + std::to_string(WTERMSIG(status)) + " (" +
              strsignal(WTERMSIG(status)) + ")";
    return r;
  }
  try {
    r = fromJson(Json::parse(c.data));
  } catch (const std::exception& e) {
    r.ok = false;
    r.error = std::string("the run sent no readable result (") + e.what() + ")";
  }
  r.seed = c.seed;
  return r;
}
}  // namespace

namespace {
// Plays one run on a session: one built here, or the parent's screen (`built`), only seeded and begun.
SimResult playOn(BotSession& session, bool built, const SimJob& job, uint64_t seed) {
  SimResult r;
  r.seed = seed;
  auto t0 = std::chrono::steady_clock::now();
  if (!IsSimBot(job.bot)) {
    r.error = "unknown bot '" + job.bot + "'";
    return r;
  }
  if (built) {
    session.setSeed(seed);
    if (!session.begin(r.error)) return r;
  } else if (!session.open(job.level, seed, job.assets, r.error, job.documents)) {
    return r;
  }
  auto bot = MakeSimBot(job.bot, seed, session.runner());
  r.run = PlayLevel(session, *bot, job.reports);
  r.ok = true;
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return r;
}

// The game's preference store as it was, put back when this goes: the shared screen's teardown in
// this process writes to the store (a life timer), and the next level's runs must start from the
// store the first ones started from.
class KeptPrefs {
 public:
  KeptPrefs() : values_(engine::Prefs::global().values()) {}
  ~KeptPrefs() {
    engine::Prefs& prefs = engine::Prefs::global();
    prefs.deleteAll();
    for (const auto& [key, value] : values_) {
      if (const int* i = std::get_if<int>(&value)) prefs.setInt(key, *i);
      else if (const float* f = std::get_if<float>(&value)) prefs.setFloat(key, *f);
      else prefs.setString(key, std::get<std::string>(value));
    }
  }
  KeptPrefs(const KeptPrefs&) = delete;
  KeptPrefs& operator=(const KeptPrefs&) = delete;

 private:
  std::map<std::string, engine::PrefValue, std::less<>> values_;
};

// The level's game screen built once in this process, for every forked run to seed and begin: null
// when it cannot be built or its build drew a random number (a run must then build its own, after
// its seed). A run that opens the screen itself runs the same build after its seed, so both ways
// play alike.
std::unique_ptr<BotSession> sharedScreen(const SimJob& job, uint64_t seed) {
  if (!job.shareScreen || !IsSimBot(job.bot)) return nullptr;
  auto session = std::make_unique<BotSession>();
  session->setSeed(seed);
  std::string error;
  engine::Log::setConsole(false);  // as in a run: its own build says nothing on the console
  const bool built = session->build(job.level, job.assets, error, job.documents);
  engine::Log::setConsole(true);
  if (!built || engine::Random::global().next() != engine::Random(seed).next()) return nullptr;
  return session;
}
}  // namespace

SimResult PlayOne(const SimJob& job, uint64_t seed) {
  BotSession session;
  return playOn(session, false, job, seed);
}

std::vector<SimResult> PlayRuns(const SimJob& job, int runs, uint64_t seed, int jobs, const SimProgress& progress) {
  std::vector<SimResult> out(static_cast<size_t>(std::max(runs, 0)));
  std::vector<Child> active;
  int next = 0, done = 0;
  jobs = std::max(jobs, 1);
  KeptPrefs kept;  // outlives the shared screen
  std::unique_ptr<BotSession> shared = runs > 0 ? sharedScreen(job, seed) : nullptr;
  while (done < runs) {
    while (next < runs && static_cast<int>(active.size()) < jobs) {
      int fds[2];
      if (::pipe(fds) != 0) {
        out[static_cast<size_t>(next)].seed = seed + static_cast<uint64_t>(next);
        out[static_cast<size_t>(next)].error = std::string("cannot start a run: ") + std::strerror(errno);
        ++next;
        ++done;
        continue;
      }
      std::fflush(nullptr);
      Child c;
      c.seed = seed + static_cast<uint64_t>(next);
      c.slot = static_cast<size_t>(next);
      c.pid = ::fork();
      if (c.pid == 0) {
        ::close(fds[0]);
        engine::Log::setConsole(false);
        // The process ends right after the run: its engine is left to the exit, not taken apart.
        const bool built = shared != nullptr;
        BotSession* session = built ? shared.release() : new BotSession;
        SimResult r = playOn(*session, built, job, c.seed);
        writeAll(fds[1], toJson(r).dump());
        ::close(fds[1]);
        ::_exit(0);
      }
      ::close(fds[1]);
      if (c.pid < 0) {
        ::close(fds[0]);
        out[c.slot].seed = c.seed;
        out[c.slot].error = std::string("cannot start a run: ") + std::strerror(errno);
        ++next;
        ++done;
        continue;
      }
      c.fd = fds[0];
      active.push_back(std::move(c));
      ++next;
    }
    if (active.empty()) continue;
    std::vector<pollfd> polls;
    for (const Child& c : active) polls.push_back({c.fd, POLLIN, 0});
    if (::poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
    for (size_t i = polls.size(); i-- > 0;) {
      if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Child& c = active[i];
      char buf[65536];
      ssize_t n = ::read(c.fd, buf, sizeof buf);
      if (n > 0) {
        c.data.append(buf, static_cast<size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      out[c.slot] = finish(c);
      active.erase(active.begin() + static_cast<long>(i));
      ++done;
      if (progress) progress(done, runs);
    }
  }
  return out;
}
