/*
 * Turns written notes and chord names into MIDI numbers, and mixes clips into a loop of fixed
 * length. Each placed clip is added to a stereo dry bus and, scaled by its send, to a mono effect
 * bus; both wrap at the loop end. The mixdown works on a copy of the dry bus, adds reverb and echo
 * from the effect bus, and sets the level, so it can be called again with other settings.
 */
#include "Arrangement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace synth {

namespace {

int pitchClass(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: throw std::invalid_argument(std::string("bad note letter ") + letter);
  }
}

// Reads a note name at the front of text: letter, accidentals; returns the pitch class and length read.
int readPitch(const std::string& text, std::size_t& pos) {
  // The first letter is always the note, so in "Bb" only the second b is a flat: 11 - 1 = 10. The
  // result may leave 0..11, as "Cb" gives -1 and "B#" gives 12. An empty name throws from at().
  int pc = pitchClass(text.at(pos++));
  while (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) pc += text[pos++] == '#' ? 1 : -1;
  return pc;
}

}  // namespace

std::vector<NoteEvent> parseLine(const std::string& text) {
  std::vector<NoteEvent> events;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    std::size_t colon = token.find(':');
    if (colon == std::string::npos) throw std::invalid_argument("note without length: " + token);
    double beats = std::stod(token.substr(colon + 1));
    std::string name = token.substr(0, colon);
    if (name == "-") {
      events.push_back({-1.0, beats});
      continue;
    }
    std::size_t pos = 0;
    int pc = readPitch(name, pos);
    int octave = std::stoi(name.substr(pos));
    // C4 is 12 * 5 + 0 = 60. An unwrapped pitch class lands in the neighbouring octave as it
    // should: Cb4 is 60 - 1 = 59, the same as B3.
    events.push_back({static_cast<double>(12 * (octave + 1) + pc), beats});
  }
  return events;
}

std::vector<int> chordNotes(const std::string& name, int baseNote) {
  std::size_t pos = 0;
  int pc = readPitch(name, pos);
  bool minor = pos < name.size() && name[pos] == 'm';
  if (minor) ++pos;
  bool seventh = pos < name.size() && name[pos] == '7';
  // Takes the C at or below baseNote, adds the wrapped pitch class, and moves up an octave if that
  // falls short. For "C" with base 57 this gives 48, then 60, so the root lies in
  // baseNote..baseNote + 11.
  int root = baseNote - (((baseNote % 12) + 12) % 12) + ((pc % 12) + 12) % 12;
  if (root < baseNote) root += 12;
  std::vector<int> notes{root, root + (minor ? 3 : 4), root + 7};
  if (seventh) notes.push_back(root + 10);
  return notes;
}

Arrangement::Arrangement(double bpm, int bars)
    : bpm_(bpm), bars_(bars), length_(toSamples(4.0 * bars * 60.0 / bpm)) {
  dry_.left.assign(length_, 0.0f);
  dry_.right.assign(length_, 0.0f);
  send_.assign(length_, 0.0f);
}

void Arrangement::place(const Samples& clip, double beat, double gain, double pan, double send) {
  // Constant-power pan: the squares of both gains add up to the same sum at every position. The
  // factor sqrt(2) makes the centre exactly gain on both sides, while a hard-panned clip reaches
  // about 1.41 times gain on one side.
  double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  double gl = gain * std::cos(angle) * std::sqrt(2.0);
  double gr = gain * std::sin(angle) * std::sqrt(2.0);
  long start = std::lround(beat * beatSeconds() * kSampleRate);
  for (std::size_t i = 0; i < clip.size(); ++i) {
    // The second modulo keeps the index in range for a negative beat, so a pickup before beat 0
    // lands at the loop's end. A clip longer than the loop overlaps itself.
    std::size_t at = static_cast<std::size_t>(((start + static_cast<long>(i)) % length_ + length_) % length_);
    dry_.left[at] += static_cast<float>(clip[i] * gl);
    dry_.right[at] += static_cast<float>(clip[i] * gr);
    send_[at] += static_cast<float>(clip[i] * gain * send);
  }
}

Stereo Arrangement::mixdown(double roomSize, double reverbWet, double echoBeats, double echoFeedback,
                            double peakDb) const {
  const std::size_t n = static_cast<std::size_t>(length_);
  Stereo out = dry_;

  // Effects run round the loop three times; the last lap holds the settled, wrapped tails.
  Reverb reverb(roomSize, 0.55);
  std::size_t delay = static_cast<std::size_t>(toSamples(echoBeats * beatSeconds()));
  std::vector<float> echoLeft(n, 0.0f), echoRight(n, 0.0f);
  OnePole echoTone;
  const int laps = 3;
  for (int lap = 0; lap < laps; ++lap) {
    for (std::size_t i = 0; i < n; ++i) {
      double l = 0.0, r = 0.0;
      reverb.process(send_[i], l, r);
      std::size_t from = (i + n - delay % n) % n;
      // The send enters only the left line, and each line feeds the other, which makes the echo
      // bounce. With feedback 0.5 a hit sounds left after one delay, right at half level after two
      // and left at a quarter after three, before the 4 kHz damping.
      double inL = echoTone.lowpass(send_[i] + echoFeedback * echoRight[from], 4000.0);
      double newLeft = inL;
      double newRight = echoFeedback * echoLeft[from];
      // The echo lines hold what was written one delay ago, so write after reading.
      echoLeft[i] = static_cast<float>(newLeft);
      echoRight[i] = static_cast<float>(newRight);
      // Earlier laps only fill the reverb and echo memory; adding their output as well would count
      // the effects several times.
      if (lap == laps - 1) {
        out.left[i] += static_cast<float>(reverbWet * l + 0.35 * echoLeft[from]);
        out.right[i] += static_cast<float>(reverbWet * r + 0.35 * echoRight[from]);
      }
    }
  }

  // Gentle glue on the bus, then level.
  for (std::size_t i = 0; i < n; ++i) {
    // Quiet samples pass almost unchanged, loud ones are rounded off: 1.0 becomes tanh(0.8) / 0.8,
    // about 0.83.
    out.left[i] = static_cast<float>(softClip(out.left[i] * 0.8) / 0.8);
    out.right[i] = static_cast<float>(softClip(out.right[i] * 0.8) / 0.8);
  }
  // One gain from the louder side keeps the stereo balance; a silent loop is left alone, as it has
  // no peak to divide by.
  double peak = std::max(peakOf(out.left), peakOf(out.right));
  if (peak > 0.0) {
    double gain = std::pow(10.0, peakDb / 20.0) / peak;
    for (float& s : out.left) s = static_cast<float>(s * gain);
    for (float& s : out.right) s = static_cast<float>(s * gain);
  }
  return out;
}

}  // namespace synth

