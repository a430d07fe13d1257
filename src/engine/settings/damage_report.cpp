#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/settings/detail/sqlite_connection.hpp"

namespace engine::settings::detail {

namespace {

std::uint32_t bigEndian(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

// A file shorter than its header says: where it ends and where it should.
std::string truncation(const std::filesystem::path& file) {
  unsigned char header[100];
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
  std::uint32_t pageSize = bigEndian(header + 16, 2);
  if (pageSize == 1) pageSize = 65536;
  // The page count is only valid while the two change counters agree.
  if (bigEndian(header + 24, 4) != bigEndian(header + 92, 4)) return {};
  const std::uintmax_t expected = std::uintmax_t{pageSize} * bigEndian(header + 28, 4);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size >= expected) return {};
  return "the file ends at byte " + std::to_string(size) + ", its header gives " + std::to_string(expected);
}

// The pages the quick check names, as far as it gets before it gives up.
std::string damagedPages(sqlite3* db) {
  Statement q;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check(8)", -1, q.out(), nullptr) != SQLITE_OK) return {};
  std::string out;
  while (sqlite3_step(q.get()) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(q.get(), 0);
    std::string row = t ? reinterpret_cast<const char*>(t) : "";
    // The first row starts with the name of the database on a line of its own.
    if (row.starts_with("*** in database"))
      row.erase(0, row.find('\n') == std::string::npos ? row.size() : row.find('\n') + 1);
    if (row.empty() || row == "ok") continue;
    if (!out.empty()) out += "; ";
    out += row;
  }
  return out;
}

}  // namespace

std::string damageDetail(sqlite3* db, const std::filesystem::path& file) {
  std::string where = truncation(file);
  if (where.empty()) where = damagedPages(db);
  return where.empty() ? where : ": " + where;
}

}  // namespace engine::settings::detail
