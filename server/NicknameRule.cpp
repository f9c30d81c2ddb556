/*
 * Walks the name once, a UTF-8 sequence at a time, and stops at the first byte that breaks the
 * encoding or the ASCII set. Emptiness and length are judged only after the walk.
 */
#include "NicknameRule.h"

#include "GameRules.h"

std::string NicknameRule::check(const std::string& name) {
  int characters = 0;
  bool visible = false;
  for (std::size_t i = 0; i < name.size();) {
    const unsigned char lead = static_cast<unsigned char>(name[i]);
    int length;
    // The lead byte's top bits give the length: 0xE4 starts three bytes, while a lone 0x80 matches
    // no branch.
    if (lead < 0x80) {
      length = 1;
    } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
      length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
      length = 4;
    } else {
      return "nickname_chars";
    }
    // Must come before the loop below, which would otherwise read past a truncated sequence.
    if (i + static_cast<std::size_t>(length) > name.size()) return "nickname_chars";
    for (int k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(name[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80)
        return "nickname_chars";
    if (length == 1) {
      const bool allowed = (lead >= 'a' && lead <= 'z') || (lead >= 'A' && lead <= 'Z') ||
                           (lead >= '0' && lead <= '9') || lead == ' ' || lead == '_' || lead == '-';
      if (!allowed) return "nickname_chars";
      if (lead != ' ') visible = true;
    } else {
      visible = true;
    }
    i += static_cast<std::size_t>(length);
    ++characters;
  }
  if (!visible) return "nickname_empty";
  // Counts characters, not bytes.
  if (characters > GameRules::kMaxNicknameLength) return "nickname_long";
  return {};
}
