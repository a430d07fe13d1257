// Which addresses the game may hand to the system: web pages (http, https) and pages of
// the store, whose address prefix is a setting. Everything else (javascript:, file:,
// an address with blanks or control characters) is refused.
#pragma once

#include <string_view>

namespace engine::services {

enum class AddressKind { Web, Store, Refused };

AddressKind classifyAddress(std::string_view address, std::string_view storePrefix);
inline bool isAllowedAddress(std::string_view address, std::string_view storePrefix) {
  return classifyAddress(address, storePrefix) != AddressKind::Refused;
}
// A store's details-page prefix: "scheme://..." with no blanks, of any scheme but those
// that run or read things (javascript, file, data).
bool isStorePrefix(std::string_view prefix);
// Whether the address's query holds KEY ("...?id=a&referrer=b" holds "referrer").
bool hasQueryKey(std::string_view address, std::string_view key);

}  // namespace engine::services
