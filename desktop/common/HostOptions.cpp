/*
 * Gathers host settings from the environment and the command line, then applies them. The channel,
 * seed and journey choices are only stored while parsing, and applyHostOptions() fills the
 * journey's gaps and passes them on, so it must run after both readers. The simulated payment and
 * social outcomes differ: they take effect as soon as their option is parsed.
 */
#include "HostOptions.h"

#include <cstdio>
#include <cstdlib>

#include "JourneyWorld.h"
#include "app/ChannelName.h"
#include "engine/plugin/SimulatedIAP.h"
#include "engine/plugin/SimulatedSocial.h"

bool parseHostInt(const char* text, int& out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  // The first test refuses empty text and the second refuses leftovers, such as the "x" of "12x".
  // The range also catches the clamped value strtol returns on overflow and keeps the cast within
  // int. On failure, out is left untouched.
  if (!text[0] || *end || value < -1000000000L || value > 1000000000L) return false;
  out = static_cast<int>(value);
  return true;
}

bool readHostEnvironment(HostOptions& options) {
  if (const char* env = std::getenv("GAME_CHANNEL"); env && *env) {
    if (!parseHostInt(env, options.channel)) return false;
    options.hasChannel = true;
  }
  return true;
}

OptionResult parseCommonOption(const std::string& arg, const char* value, HostOptions& o,
                               bool& consumedValue) {
  consumedValue = false;
  if (arg == "--demo") {
    o.demo = true;
    return OptionResult::Taken;
  }
  if (arg == "--journey") {
    o.journey = true;
    return OptionResult::Taken;
  }
  if (arg != "--size" && arg != "--channel" && arg != "--seed" && arg != "--pay" && arg != "--social" &&
      arg != "--social-id" && arg != "--journey-fault" && arg != "--journey-dir")
    return OptionResult::NotMine;
  // An option at the end of the line has no value and is bad, with consumedValue still false.
  if (!value) return OptionResult::Bad;
  consumedValue = true;
  if (arg == "--journey-fault") {
    // Parsed only to check the word; the options keep the text itself.
    JourneyWorld::Fault fault;
    if (!JourneyWorld::parseFault(value, fault)) return OptionResult::Bad;
    o.journeyFault = value;
  } else if (arg == "--journey-dir") {
    if (!*value) return OptionResult::Bad;
    o.journeyDir = value;
  } else if (arg == "--size") {
    if (std::sscanf(value, "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0 ||
        o.width > 8192 || o.height > 8192)
      return OptionResult::Bad;
    o.hasSize = true;
  } else if (arg == "--channel") {
    if (!parseHostInt(value, o.channel)) return OptionResult::Bad;
    o.hasChannel = true;
  } else if (arg == "--seed") {
    int seed = 0;
    if (!parseHostInt(value, seed)) return OptionResult::Bad;
    o.seed = seed;
    o.hasSeed = true;
  } else if (arg == "--social") {
    engine::SimulatedSocial::Outcome outcome;
    if (!engine::SimulatedSocial::parseOutcome(value, outcome)) return OptionResult::Bad;
    engine::SimulatedSocial::setOutcome(outcome);
  } else if (arg == "--social-id") {
    if (!*value) return OptionResult::Bad;
    engine::SimulatedSocial::setIdentity(value);
  } else {
    // Only --pay is left here. A new name in the list above needs its own branch before this one,
    // or its value would be read as a payment outcome.
    engine::SimulatedIAP::Outcome outcome;
    if (!engine::SimulatedIAP::parseOutcome(value, outcome)) return OptionResult::Bad;
    engine::SimulatedIAP::setOutcome(outcome);
  }
  return OptionResult::Taken;
}

void applyHostOptions(HostOptions& o) {
  // The journey buys diamonds: a distribution with its own payment service and no logo of its own.
  if (o.journey && !o.hasChannel) {
    o.channel = kJourneyChannel;
    o.hasChannel = true;
  }
  // The same road every time: the same boards.
  if (o.journey && !o.hasSeed && !std::getenv("GAME_SEED")) {
    o.seed = kJourneySeed;
    o.hasSeed = true;
  }
  if (o.hasChannel) ChannelName::shareChannelName()->overrideChannel(o.channel);
  // The final 1 overwrites an existing GAME_SEED, so a seed given as an option wins over the
  // environment.
  if (o.hasSeed) setenv("GAME_SEED", std::to_string(o.seed).c_str(), 1);
  // Copies the environment's seed back so that o.seed can be reported; hasSeed stays false.
  if (const char* env = std::getenv("GAME_SEED"); env && !o.hasSeed) o.seed = std::atol(env);
}
