#pragma once
// Writing 16-bit PCM WAV files at the synth's sample rate.
#include <string>

#include "Dsp.h"

namespace synth {

// Writes a mono 16-bit WAV; samples are clamped to [-1, 1]. Returns false if the file can't be written.
bool writeMonoWav(const std::string& path, const Samples& samples);

// Writes a stereo 16-bit WAV from two equal-length channels. Returns false on failure.
bool writeStereoWav(const std::string& path, const Stereo& stereo);

}  // namespace synth
