// The plinkora program's command line, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ProgramRun.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;

namespace {

// Runs plinkora and keeps only what it wrote on standard error.
Outcome plinkoraErrors(const std::string& args) { return plinkora(args, "2>&1 >/dev/null"); }

// A fresh folder for one test's files, removed afterwards.
struct TempDir {
  fs::path path;
  // The process id separates test processes running at the same time, and the name separates the
  // folders of one process, so no two tests in this file may pass the same name.
  explicit TempDir(const std::string& name)
      : path(fs::temp_directory_path() / ("plinkora-app-" + std::to_string(::getpid()) + "-" + name)) {
    // A killed process can leave its folder behind, and its id can come round again. Clearing
    // first keeps old files out of the checks; a missing path is no error here.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  // Runs on an early return too, so a failed ASSERT still cleans up. Symbolic links are removed
  // themselves and not followed, so the links to /dev/zero leave the device alone.
  ~TempDir() { fs::remove_all(path); }
  std::string file(const std::string& name) const { return (path / name).string(); }
};

// The bytes of a literal, NUL bytes inside included, without its terminator.
template <size_t N>
std::string bytes(const char (&literal)[N]) {
  // N counts the terminator, and the explicit length keeps what follows a NUL. The literal for
  // nul.txt has N = 15 and yields 14 bytes, where building from a plain char pointer would stop
  // after the first 10.
  return std::string(literal, N - 1);
}

void write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Reads the preferences the program left in the folder, so call it once a run has ended. The -1
// default stands for a key that was never stored and cannot be mistaken for a level number.
int storedOpenLevel(const TempDir& data) {
  engine::Prefs prefs(data.path / engine::Prefs::kFileName);
  return prefs.getInt("OpenLevel", -1);
}

}  // namespace

TEST(AppCommand, HeadlessDemoPlaysALevelAndSummarisesIt) {
  Outcome r = plinkora("--headless --demo --seed 3");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("Plinkora demo: the bot played level 1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("shots fired"), std::string::npos);
}

TEST(AppCommand, WithoutADisplayTheWindowRunSaysHowToRunHeadless) {
  Outcome r = plinkora("--level 2");
  // Exit status 2 marks a start that the command line or the lack of a display rules out, as for
  // the bad options below; a level or scene that cannot be opened gives 1 instead.
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
}

TEST(AppCommand, EveryScreenOpensByName) {
  for (const char* scene : {"loading", "menu", "map", "trans"}) {
    Outcome r = plinkora(std::string("--headless --scene ") + scene + " --frames 3");
    EXPECT_EQ(r.status, 0) << scene << ": " << r.out;
    EXPECT_NE(r.out.find("scene '" + std::string(scene) + "'"), std::string::npos) << r.out;
  }
  Outcome missing = plinkora("--headless --scene nowhere --frames 3");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("nowhere"), std::string::npos) << missing.out;
}

TEST(AppCommand, BadCommandLinesGetOneClearLine) {
  struct Case {
    const char* args;
    const char* says;
  };
  const Case cases[] = {
      {"--bogus", "unknown option '--bogus'"},
      {"--headless --level zero", "--level needs a level number"},
      {"--headless --frames -3", "--frames needs a positive whole number"},
      {"--headless --screen big", "--screen needs WIDTHxHEIGHT"},
      {"--headless --level", "--level needs a value"},
  };
  for (const Case& c : cases) {
    Outcome r = plinkora(c.args);
    EXPECT_EQ(r.status, 2) << c.args << ": " << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << ": " << r.out;
  }
  Outcome help = plinkora("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--level N"), std::string::npos);
}

TEST(AppCommand, ALevelThatCannotBePlayedExitsOneWithItsReasonAndNoReport) {
  TempDir dir("unplayable");
  ::mkfifo(dir.file("pipe.txt").c_str(), 0600);
  // /dev/zero has no end, so reading it to end of file would never return, and opening the pipe
  // above for reading would wait for a writer. Both have to be refused by their file type.
  fs::create_symlink("/dev/zero", dir.path / "zero.txt");
  fs::create_directories(dir.path / "folder.txt");
  write(dir.file("empty.txt"), "");
  // The literal is split because a hex escape takes in all hex digits that follow it: E is one, so
  // unsplit the escape would no longer mean the single byte 7f.
  write(dir.file("binary.txt"), bytes("\x7f" "ELF\x02\x01\x00\x00\xff\xfe"));
  write(dir.file("nul.txt"), bytes("MODE 0\n1 2\0 3\n"));
  // The text in UTF-16, low byte first after the mark ff fe. The literal is split before the digit
  // 0 because a NUL escape directly followed by 0 would be read as one NUL byte.
  write(dir.file("utf16.txt"), bytes("\xff\xfeM\0O\0D\0E\0 \0" "0\0\n\0"));
  write(dir.file("colours.txt"), "COLOR LIMIT 9\n1 2 3\n");
  write(dir.file("huge-number.txt"), "LIMIT 0/99999999999999\n1 2 3\n");
  write(dir.file("oversized.txt"), std::string(2 << 20, '1'));
  // Level files in the data folder that are no regular files.
  fs::create_directories(dir.path / "data/quillaby/levels");
  fs::create_symlink("/dev/zero", dir.path / "data/quillaby/levels/3.txt");
  ::mkfifo(dir.file("data/quillaby/levels/4.txt").c_str(), 0600);
  fs::create_directories(dir.path / "data/quillaby/levels/6.txt");
  const std::string data = " --data-dir " + dir.file("data");
  struct Case {
    std::string args;
    const char* says;
  };
  const Case cases[] = {
      {"--level 301", "level 301: there is no such level"},
      {"--level 999", "level 999: there is no such level"},
      {"--level-file " + dir.file("pipe.txt"), "is a named pipe"},
      {"--level-file " + dir.file("zero.txt"), "is a device"},
      {"--level-file " + dir.file("folder.txt"), "is a directory"},
      {"--level-file " + dir.file("empty.txt"), "the file is empty"},
      {"--level-file " + dir.file("missing.txt"), "No such file"},
      {"--level-file " + dir.file("oversized.txt"), "larger than the limit"},
      {"--level-file " + dir.file("binary.txt"), "is not an integer"},
      {"--level-file " + dir.file("nul.txt"), "is not an integer"},
      {"--level-file " + dir.file("utf16.txt"), "is not an integer"},
      {"--level-file " + dir.file("colours.txt"), "COLOR LIMIT 9 is above 5"},
      {"--level-file " + dir.file("huge-number.txt"), "LIMIT"},
      {"--level 3" + data, "3.txt: is a device"},
      {"--level 4" + data, "4.txt: is a named pipe"},
      {"--level 6" + data, "6.txt: is a directory"},
  };
  // Two runs per case, because the report has two destinations. With --report no file may appear,
  // and as the cases share one path, a report left by one would fail the later ones too; without
  // it, standard output must lack the report's "board" key.
  for (const Case& c : cases) {
    std::string report = dir.file("report.json");
    Outcome r = plinkora("--headless --until-idle --report " + report + " " + c.args);
    EXPECT_EQ(r.status, 1) << c.args << ": " << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << ": " << r.out;
    EXPECT_FALSE(fs::exists(report)) << c.args;
    Outcome toStdout = plinkora("--headless --until-idle " + c.args);
    EXPECT_EQ(toStdout.out.find("\"board\""), std::string::npos) << c.args << ": " << toStdout.out;
  }
}

TEST(AppCommand, TheOpenedLevelIsStoredOnAFirstStartAndNeverWhenItCannotBePlayed) {
  TempDir data("opened");
  const std::string common = "--headless --until-idle --report /dev/null --data-dir " + data.path.string();
  // The runs share one folder, so their order matters. The first names no level and stores 1,
  // level 5 replaces it, the refused 301 must leave the 5 in place, and the last run opens 5 from
  // the stored value.
  ASSERT_EQ(plinkora(common).status, 0);
  EXPECT_EQ(storedOpenLevel(data), 1);
  ASSERT_EQ(plinkora(common + " --level 5").status, 0);
  EXPECT_EQ(plinkora(common + " --level 301").status, 1);
  EXPECT_EQ(storedOpenLevel(data), 5);
  Outcome next = plinkora("--headless --scene game --until-idle --data-dir " + data.path.string());
  EXPECT_EQ(next.status, 0) << next.out;
  EXPECT_NE(next.out.find("{\"level\":5,"), std::string::npos) << next.out;
}

TEST(AppCommand, TheConsoleShowsWarningsAndErrorsUnlessVerbose) {
  Outcome quiet = plinkoraErrors("--headless --level 1 --shots \"0 -30\"");
  EXPECT_EQ(quiet.status, 0) << quiet.out;
  EXPECT_EQ(quiet.out, "");
  Outcome verbose = plinkoraErrors("--headless --level 1 --shots \"0 -30\" --verbose");
  EXPECT_EQ(verbose.status, 0) << verbose.out;
  EXPECT_NE(verbose.out.find("[debug] 从Resources加载成功 1"), std::string::npos) << verbose.out;
}

TEST(AppCommand, ADataFolderThatCannotBeWrittenIsReportedHeadlessToo) {
  TempDir dir("datafile");
  write(dir.file("plain-file"), "not a folder");
  // Neither path can become a folder: the first is a regular file and the second lies below one.
  // Unlike permission bits, this also holds for a test run as root. The run still has to succeed
  // and only report the problem.
  for (const std::string& folder : {dir.file("plain-file"), dir.file("plain-file/below")}) {
    Outcome r = plinkoraErrors("--headless --level 1 --until-idle --data-dir " + folder);
    EXPECT_EQ(r.status, 0) << folder << ": " << r.out;
    EXPECT_NE(r.out.find("kept in memory only"), std::string::npos) << folder << ": " << r.out;
  }
}

TEST(AppCommand, UntilIdleReportsTheStateAfterTheGamesOwnEndCheck) {
  // A level without moves is lost at the first check once play begins.
  TempDir dir("idle");
  std::ifstream in(PLINKORA_SOURCE_DIR "/assets/levels/1.txt");
  std::string text, line;
  while (std::getline(in, line)) text += (line.rfind("LIMIT", 0) == 0 ? "LIMIT 0/0" : line) + "\n";
  write(dir.file("no-moves.txt"), text);
  Outcome r = plinkora("--headless --until-idle --level-file " + dir.file("no-moves.txt"), "2>/dev/null");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("\"state\":\"GameOver\""), std::string::npos) << r.out;
}

TEST(AppCommand, UntilIdleAfterAScriptWaitsAsTheScriptsOwnUntilIdleDoes) {
  // The flag after a script that plays the level to its end: the report of the screen once the win
  // dialog has counted in, the same as a script that ends with "until idle" itself.
  TempDir dir("script-idle");
  write(dir.file("play.txt"), "seed 1\nbot greedy\n");
  write(dir.file("play-idle.txt"), "seed 1\nbot greedy\nuntil idle\n");
  Outcome flag = plinkora("--headless --level 1 --until-idle --input " + dir.file("play.txt"), "2>/dev/null");
  Outcome line = plinkora("--headless --level 1 --input " + dir.file("play-idle.txt"), "2>/dev/null");
  ASSERT_EQ(flag.status, 0) << flag.out;
  ASSERT_EQ(line.status, 0) << line.out;
  // Checked before the comparison because two runs that both stopped short of the win dialog would
  // also be equal. Both scripts set seed 1, so the two games can be compared output for output.
  EXPECT_NE(flag.out.find("\"MenuComplete\""), std::string::npos) << flag.out;
  EXPECT_EQ(flag.out, line.out);
}

TEST(AppCommand, AWindowRunSaysWhatIsWrongInOneLineEach) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  // On a virtual display, with the machine's own sound choice; only standard error is kept.
  auto window = [](const std::string& args) {
    // Both driver variables are removed so that inherited values do not choose SDL's drivers, and
    // -a picks a free display number. The redirections work left to right: standard error joins
    // the captured stream first, then standard output alone is dropped; reversed, nothing would be
    // captured.
    return RunCommand("env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER xvfb-run -a " PLINKORA_BINARY_DIR
                      "/src/app/plinkora " + args, "2>&1 >/dev/null");
  };
  TempDir data("window");
  Outcome played = window("--level 1 --frames 20 --data-dir " + data.path.string());
  EXPECT_EQ(played.status, 0) << played.out;
  int soundLines = 0;
  std::istringstream lines(played.out);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(line.rfind("[warning] ", 0) == 0 || line.rfind("[error] ", 0) == 0) << line;
    // The condition adds 0 or 1, so a line with both words counts once. A machine without sound
    // may thus cause one line about it, not a series.
    soundLines += line.find("sound") != std::string::npos || line.find("ALSA") != std::string::npos;
  }
  EXPECT_LE(soundLines, 1) << played.out;

  Outcome missing = window("--level 301 --frames 20 --data-dir " + data.path.string());
  EXPECT_EQ(missing.status, 1) << missing.out;
  EXPECT_NE(missing.out.find("level 301: there is no such level"), std::string::npos) << missing.out;
  EXPECT_EQ(storedOpenLevel(data), 1);

  ::mkfifo(data.file("pipe.txt").c_str(), 0600);
  Outcome pipe = window("--frames 20 --level-file " + data.file("pipe.txt") + " --data-dir " + data.path.string());
  EXPECT_EQ(pipe.status, 1) << pipe.out;
  EXPECT_NE(pipe.out.find("is a named pipe"), std::string::npos) << pipe.out;
}

TEST(AppCommand, FilesTheRunWritesGoThroughAFreshTemporaryFileNeverAPlantedLink) {
  TempDir dir("planted");
  write(dir.file("outside"), "outside");
  // The link sits at the recording's name plus .part. Writing through it would replace the text in
  // outside, so the unchanged first line below shows that the link was not followed.
  fs::create_symlink(dir.path / "outside", dir.path / "recording.txt.part");
  Outcome r = plinkora("--headless --level 1 --until-idle --record " + dir.file("recording.txt"), "2>&1 >/dev/null");
  EXPECT_EQ(r.status, 0) << r.out;
  std::ifstream outside(dir.file("outside")), recording(dir.file("recording.txt"));
  std::string first;
  std::getline(outside, first);
  EXPECT_EQ(first, "outside");
  std::getline(recording, first);
  EXPECT_EQ(first.rfind("# Plinkora recording", 0), 0u) << first;
}
