#pragma once

namespace sound {

// How a body's motion sets its tone. Each is a plain function of one tick's
// values; the voices glide between them.

inline constexpr int kNotes = 4;

// The chord the voices sit on, A major from A3: A3, C#4, E4, A4.
double noteFrequency(int note);

// The note raised with the speed (twips per tick): a body at rest sounds
// the note itself, one moving at 4 twips a tick three and a half semitones
// above it, and no speed reaches seven semitones:
//     f = note × 2^((7/12) × v / (v + 4)).
// The highest note so stays below 660 Hz, its overtone below 1.4 kHz.
double toneFrequency(int note, double speed);

// The tone's loudness, 0 to 1, from the body's acceleration a (twips per
// tick squared), compressed with a soft ceiling:
//     x = (a / 0.005)^0.75,  loudness = x / (1 + x).
// The start-up planet (a ≈ 0.0026) sounds at 0.38; the sun, pulled a
// hundred times more weakly, at 0.019, 26 dB under it; a body 500 twips
// from the sun at 0.83, and a close approach swells towards 1, never past
// it. No pull is silence.
double toneLoudness(double acceleration);

// Where a body at x (twips) sounds between left (0) and right (1) across
// the window's outer width, and the equal-power gains of that place.
double balance(double x, double width);
double leftGain(double balance);
double rightGain(double balance);

}  // namespace sound
