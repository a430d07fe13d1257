/*
 * Classifies addresses by their text alone, without looking anything up or decoding escapes.
 * classifyAddress rejects blanks and control characters first, then tries the web form and last
 * the store prefix, so an http or https address is Web even when it also matches the store prefix.
 */
#include "engine/services/address.hpp"

#include <cctype>

namespace engine::services {

namespace {

bool hasNoBlankOrControl(std::string_view s) {
  // The unsigned type matters: bytes from 0x80 up, as in UTF-8 text, would compare as negative in
  // a signed char and be refused.
  for (unsigned char ch : s)
    if (ch <= 0x20 || ch == 0x7f) return false;
  return true;
}

// Only s is lowered, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// "http://host..." or "https://host...", with a host before any path, query or fragment.
bool isWebAddress(std::string_view s) {
  size_t rest = 0;
  if (startsWithNoCase(s, "https://"))
    rest = 8;
  else if (startsWithNoCase(s, "http://"))
    rest = 7;
  else
    return false;
  std::string_view host = s.substr(rest);
  host = host.substr(0, host.find_first_of("/?#"));
  return !host.empty() && host.front() != '@' && host.front() != ':';
}

}  // namespace

AddressKind classifyAddress(std::string_view address, std::string_view storePrefix) {
  if (address.empty() || !hasNoBlankOrControl(address)) return AddressKind::Refused;
  if (isWebAddress(address)) return AddressKind::Web;
  // The address must be longer than the prefix, so the bare prefix is refused. An empty prefix
  // turns store addresses off.
  if (!storePrefix.empty() && address.size() > storePrefix.size() && address.starts_with(storePrefix))
    return AddressKind::Store;
  return AddressKind::Refused;
}

bool isStorePrefix(std::string_view prefix) {
  if (!hasNoBlankOrControl(prefix)) return false;
  size_t colon = prefix.find("://");
  // Refusing a colon at 0 also guarantees that scheme.front() below has a character to read.
  if (colon == 0 || colon == std::string_view::npos) return false;
  std::string_view scheme = prefix.substr(0, colon);
  if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) return false;
  for (unsigned char ch : scheme)
    if (!std::isalnum(ch) && ch != '+' && ch != '-' && ch != '.') return false;
  // The size test makes this a whole-word match, so a scheme such as "database" is not caught by
  // "data".
  for (std::string_view bad : {"javascript", "file", "data"})
    if (scheme.size() == bad.size() && startsWithNoCase(scheme, bad)) return false;
  return true;
}

bool hasQueryKey(std::string_view address, std::string_view key) {
  size_t q = address.find('?');
  if (q == std::string_view::npos) return false;
  std::string_view query = address.substr(q + 1);
  query = query.substr(0, query.find('#'));
  while (!query.empty()) {
    std::string_view pair = query.substr(0, query.find('&'));
    if (pair.substr(0, pair.find('=')) == key) return true;
    // The last pair has no '&' after it, so it fills the query; stopping here keeps remove_prefix
    // from going past the end.
    if (pair.size() == query.size()) break;
    query.remove_prefix(pair.size() + 1);
  }
  return false;
}

}  // namespace engine::services
