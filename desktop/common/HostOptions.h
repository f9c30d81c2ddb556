#pragma once

#include <string>

// Options both desktop hosts take the same way.
struct HostOptions {
  int width = 0, height = 0;  // 0: the host's own default
  bool hasSize = false;       // given on the command line
  bool hasChannel = false;
  int channel = 0;
  bool hasSeed = false;
  long seed = 0;
  bool demo = false;
  bool journey = false;
  std::string journeyFault = "none";       // what the journey's server does wrong on purpose
  std::string journeyDir = "out/journey";  // where the journey's pictures go
};

// A whole decimal int within ±10^9, nothing else.
bool parseHostInt(const char* text, int& out);

// Reads GAME_CHANNEL (as a deployment would set it); false when it is not a number.
bool readHostEnvironment(HostOptions& options);

// Takes `arg` (with its `value` when it needs one) if it is a common option.
// Returns false on a bad value; `consumedValue` tells whether `value` was used.
enum class OptionResult { NotMine, Taken, Bad };
OptionResult parseCommonOption(const std::string& arg, const char* value, HostOptions& options,
                               bool& consumedValue);

// The distribution a journey plays unless told otherwise.
constexpr int kJourneyChannel = 6;
constexpr int kJourneySeed = 1;

// Applies what the options ask before the start-up runs: the distribution
// override and the fixed seed (the start-up seeds once, from GAME_SEED).
void applyHostOptions(HostOptions& options);
