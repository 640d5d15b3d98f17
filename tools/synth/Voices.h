#pragma once
// Ready-made voices the sound effects are built from.
#include <cstdint>
#include <utility>

#include "Dsp.h"

namespace synth {

// Renders seconds of sound by calling f(t) once per sample, t in seconds from the start.
template <class F>
Samples render(double seconds, F&& f) {
  Samples out(static_cast<std::size_t>(toSamples(seconds)));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(f(static_cast<double>(i) / kSampleRate));
  return out;
}

// Bell-like chime with slightly inharmonic partials; brightness 0..1 adds upper partials. Fades out by its end.
Samples chime(double hz, double seconds, double brightness);

// Plucked string (Karplus-Strong) from seeded noise; decay 0..1 sets how long it rings. Fades out by its end.
Samples pluck(double hz, double seconds, std::uint64_t seed, double decay);

// Band-pass noise whose centre glides from fromHz to toHz (exponentially), shaped by env.
Samples noiseSweep(double seconds, double fromHz, double toHz, double q, std::uint64_t seed, const Adsr& env);

// Sine glide from fromHz to toHz (exponential), shaped by env over the whole length.
Samples sineGlide(double seconds, double fromHz, double toHz, const Adsr& env);

// Mixes a dry clip with a small room; the result is longer by the tail.
Samples withRoom(const Samples& dry, double roomSize, double wet, double tailSeconds);

// Adds feedback echoes at delaySeconds; the result is longer by the echo tail.
Samples withEcho(const Samples& dry, double delaySeconds, double feedback, int repeats);

// Mixes clips together, each starting at its time in seconds.
Samples sequence(std::initializer_list<std::pair<double, Samples>> parts);

// A copy of a clip scaled by gain.
Samples scaled(Samples clip, double gain);

}  // namespace synth
