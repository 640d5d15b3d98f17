// A child process saves the store over and over and is killed at random moments, the way a phone
// kills a game in the background. After every kill the file must hold the state of the last
// completed save or of the save in progress, complete and consistent, and must open without damage.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "TempDir.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"

using engine::Prefs;

namespace {

constexpr int kKills = 30;
constexpr int kIntKeys = 40;
constexpr int kRingSize = 5;

std::string intKey(int i) { return "int" + std::to_string(i); }
std::string ringKey(int i) { return "ring" + std::to_string(i); }
std::string textFor(int n) { return "state " + std::to_string(n) + std::string(50 + n % 300, '.'); }

// The state after save number n: every key derived from n, some keys present only on some saves,
// and every tenth save starting from an emptied store.
void writeState(Prefs& prefs, int n) {
  if (n % 10 == 0) prefs.deleteAll();
  prefs.setInt("counter", n);
  for (int i = 0; i < kIntKeys; ++i) prefs.setInt(intKey(i), n * 7 + i);
  prefs.setFloat("float", static_cast<float>(n) * 0.25f);
  prefs.setString("text", textFor(n));
  for (int i = 0; i < kRingSize; ++i) {
    if (i == n % kRingSize) {
      prefs.setInt(ringKey(i), n);
    } else {
      prefs.deleteKey(ringKey(i));
    }
  }
}

// Empty string when the store holds exactly the state of save n (0: nothing saved yet).
std::string stateMismatch(const Prefs& prefs, int n) {
  if (n == 0) return prefs.hasKey("counter") || prefs.hasKey("text") ? "expected an empty store" : "";
  for (int i = 0; i < kIntKeys; ++i) {
    if (prefs.getInt(intKey(i), -1) != n * 7 + i) return intKey(i) + " is not from save " + std::to_string(n);
  }
  if (prefs.getFloat("float", -1.0f) != static_cast<float>(n) * 0.25f) return "float differs";
  if (prefs.getString("text") != textFor(n)) return "text differs";
  for (int i = 0; i < kRingSize; ++i) {
    bool present = prefs.hasKey(ringKey(i));
    if (present != (i == n % kRingSize)) return ringKey(i) + " present=" + std::to_string(present);
    if (present && prefs.getInt(ringKey(i)) != n) return ringKey(i) + " differs";
  }
  return "";
}

// Child: continue from the stored counter, save forever, tell the parent after each completed save.
[[noreturn]] void saveForever(const std::filesystem::path& file, int ackFd) {
  Prefs prefs(file);
  if (!prefs.isPersistent() || prefs.recoveredFromDamage()) _exit(2);
  int n = prefs.getInt("counter", 0);
  for (;;) {
    ++n;
    writeState(prefs, n);
    if (!prefs.save()) _exit(3);
    if (write(ackFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
  }
}

// Blocks until one acknowledgement arrives; false when the child ended first.
bool waitForFirstSave(int fd, int& last) {
  int n = 0;
  if (read(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return false;
  last = n;
  return true;
}

TEST(PrefsDurability, KilledWhileSavingLeavesTheLastOrThePendingSave) {
  prefs_test::TempDir dir;
  const auto file = dir.file("prefs.sqlite");
  engine::Random random(20240611);
  int stored = 0;  // the counter found in the file after the previous kill

  for (int round = 0; round < kKills; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      saveForever(file, fds[1]);
    }
    close(fds[1]);

    int lastAcked = stored;
    // Odd rounds let the child get into its loop first; even rounds may kill it while it opens.
    if (round % 2 == 1) {
      ASSERT_TRUE(waitForFirstSave(fds[0], lastAcked)) << "child failed to save";
    }
    usleep(static_cast<useconds_t>(random.range(0, 25000)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself, status " << status;
    for (int n = 0; read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) lastAcked = n;
    close(fds[0]);

    Prefs reopened(file);
    ASSERT_TRUE(reopened.isPersistent()) << "round " << round;
    ASSERT_FALSE(reopened.recoveredFromDamage()) << "round " << round;
    int found = reopened.getInt("counter", 0);
    ASSERT_TRUE(found == lastAcked || found == lastAcked + 1)
        << "round " << round << ": found save " << found << ", last completed " << lastAcked;
    ASSERT_EQ(stateMismatch(reopened, found), "") << "round " << round << ", save " << found;
    stored = found;
  }
  RecordProperty("completed_saves", stored);
  EXPECT_GT(stored, kKills / 2) << "the child should have completed saves in most rounds";
}

}  // namespace
