// plinkora-synth OUTDIR: writes every sound effect of the game and its music loops as WAV files.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Music.h"
#include "SoundBank.h"
#include "ToolCli.h"
#include "Wav.h"

namespace {

// Silence has no finite decibel value, so -999 stands in for it. A level of 0.5 gives about -6.02.
double toDb(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -999.0; }

void report(const std::string& file, double seconds, double peak, double rms) {
  std::printf("%-22s %6.3f s  peak %6.2f dBFS  rms %6.2f dBFS\n", file.c_str(), seconds, toDb(peak), toDb(rms));
}

constexpr const char* kUsage =
    "usage: plinkora-synth OUTDIR\n"
    "  writes every sound effect and music loop of the game into OUTDIR as WAV files (OUTDIR is created)\n";

}  // namespace

int main(int argc, char** argv) {
  // Help is tested before the dash check below, so a help flag isn't reported as an unknown
  // option.
  if (argc == 2 && toolcli::IsHelp(argv[1])) return toolcli::Help(kUsage);
  if (argc != 2) return toolcli::Wrong("plinkora-synth", argc < 2 ? "name the output folder" : "give one output folder only");
  if (argv[1][0] == '-') return toolcli::Wrong("plinkora-synth", std::string("unknown option ") + argv[1]);
  const std::filesystem::path outDir = argv[1];
  std::error_code error;
  // With an error code the call reports failure here instead of throwing, and a folder that
  // already exists is not an error.
  std::filesystem::create_directories(outDir, error);
  if (error) {
    std::fprintf(stderr, "plinkora-synth: cannot create %s: %s\n", outDir.string().c_str(), error.message().c_str());
    return 1;
  }

  // Effects are made, finished and written one at a time. The first failed write ends the run with
  // status 1, leaving earlier files in place.
  for (const synth::Clip& clip : synth::soundBank()) {
    synth::Samples samples = synth::finishEffect(clip.make());
    const std::string file = clip.name + ".wav";
    if (!synth::writeMonoWav((outDir / file).string(), samples)) {
      std::fprintf(stderr, "plinkora-synth: cannot write %s\n", file.c_str());
      return 1;
    }
    report(file, static_cast<double>(samples.size()) / synth::kSampleRate, synth::peakOf(samples),
           synth::rmsOf(samples));
  }

  // Music skips finishEffect, so its level and edges are written just as the track made them.
  for (const synth::MusicTrack& track : synth::musicTracks()) {
    synth::Stereo music = track.make();
    const std::string file = track.name + ".wav";
    if (!synth::writeStereoWav((outDir / file).string(), music)) {
      std::fprintf(stderr, "plinkora-synth: cannot write %s\n", file.c_str());
      return 1;
    }
    double peak = std::max(synth::peakOf(music.left), synth::peakOf(music.right));
    // Averages the power of the channels, not their levels: 0.3 and 0.4 give about 0.354. The peak
    // above is simply the louder channel's.
    double rms = std::sqrt(0.5 * (std::pow(synth::rmsOf(music.left), 2) + std::pow(synth::rmsOf(music.right), 2)));
    report(file, static_cast<double>(music.left.size()) / synth::kSampleRate, peak, rms);
  }
  return 0;
}
