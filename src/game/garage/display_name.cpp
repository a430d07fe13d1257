/*
 * Walks the stored bytes one UTF-8 sequence at a time, copying each sequence that is whole and no
 * control character until the limit is reached.
 */
#include "game/garage/display_name.hpp"

namespace game::garage {

namespace {

// The length of the UTF-8 sequence starting at S[I], or 0 when it is broken.
std::size_t sequenceLength(std::string_view s, std::size_t i) {
  auto lead = static_cast<unsigned char>(s[i]);
  std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  // This test must come before the loop, which reads up to n - 1 bytes past the lead.
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return 0;
  return n;
}

bool isControl(std::string_view s, std::size_t i, std::size_t n) {
  auto lead = static_cast<unsigned char>(s[i]);
  if (n == 1) return lead < 0x20 || lead == 0x7F;
  // C1 controls U+0080..U+009F are 0xC2 0x80..0x9F.
  return n == 2 && lead == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0;
}

}  // namespace

std::string displayName(std::string_view stored, std::size_t maxCharacters) {
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < stored.size() && characters < maxCharacters;) {
    std::size_t n = sequenceLength(stored, i);
    if (n == 0) {
      // Skipping one byte, not a whole sequence, keeps good text after a broken lead: 0xC3
      // followed by "A" still gives "A".
      ++i;
      continue;
    }
    if (!isControl(stored, i, n)) {
      out.append(stored.substr(i, n));
      // Counts code points kept, not bytes; dropped ones use up none of the limit.
      ++characters;
    }
    i += n;
  }
  return out;
}

}  // namespace game::garage
