// Filters: a state-variable filter whose cutoff may move every sample (for sweeps and vowel
// formants), a one-pole smoother and a fixed biquad used by the loudness meter.
#pragma once

namespace soundgen {

/// Simultaneous outputs of the state-variable filter.
struct SvfOutput {
    float low;
    float band;
    float high;
};

/// Topology-preserving state-variable filter (stable under fast cutoff modulation).
class Svf {
public:
    /// Filters one sample; q around 0.7 is flat, higher rings.
    SvfOutput process(float x, double cutoffHz, double q);
    /// Low-pass output only.
    float lowpass(float x, double cutoffHz, double q = 0.7071) { return process(x, cutoffHz, q).low; }
    /// Band-pass output scaled to unit gain at the centre.
    float bandpass(float x, double cutoffHz, double q);
    /// High-pass output only.
    float highpass(float x, double cutoffHz, double q = 0.7071) { return process(x, cutoffHz, q).high; }

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

/// One-pole low- and high-pass (6 dB per octave).
class OnePole {
public:
    /// Low-pass one sample.
    float lowpass(float x, double cutoffHz);
    /// High-pass one sample (input minus its low-pass).
    float highpass(float x, double cutoffHz) { return x - lowpass(x, cutoffHz); }

private:
    double state_ = 0.0;
};

/// Second-order section with fixed coefficients (direct form I, double precision).
class Biquad {
public:
    /// High shelf (Audio EQ Cookbook).
    static Biquad highShelf(double hz, double gainDb, double q);
    /// High pass (Audio EQ Cookbook).
    static Biquad highPass(double hz, double q);
    /// Filters one sample.
    double process(double x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace soundgen
