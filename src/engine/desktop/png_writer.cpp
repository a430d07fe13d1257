/*
 * Encodes an RGBA picture as a PNG in memory and writes it to a file. encodePng checks the sizes,
 * then appends the signature and three chunks in order, with the pixels coming from compressedRows
 * as one zlib stream. Encoding faults travel as exceptions up to writePng, which returns them as
 * text. Rows must already be top-down, so a bottom-up picture has to go through flipRows first.
 */
#include "engine/desktop/png_writer.hpp"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace engine::desktop {

namespace {

// PNG stores numbers with the highest byte first, whatever the machine's own order: 1280 (0x500)
// becomes 0, 0, 5, 0.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

void putChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
  putU32(out, static_cast<std::uint32_t>(data.size()));
  // The length before this point counts the data alone, while the checksum covers the type and the
  // data. An empty chunk such as IEND therefore still gets a checksum, over its four letters.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  putU32(out, static_cast<std::uint32_t>(crc));
}

// The rows compressed one at a time, each with its filter byte: the "up" filter
// (difference to the row above) shrinks the flat areas of a game picture well. Only the
// compressed picture is held, never a filtered copy of the whole one.
std::vector<std::uint8_t> compressedRows(const Image& image) {
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  z_stream z{};
  if (deflateInit(&z, 6) != Z_OK) throw std::runtime_error("zlib could not start compressing the picture");
  std::vector<std::uint8_t> row(stride + 1), out;
  std::uint8_t chunk[16384];
  auto pump = [&](int flush) {
    int status = Z_OK;
    // A completely filled buffer may mean that more output is waiting, so deflate is called again
    // until it leaves some room.
    do {
      z.next_out = chunk;
      z.avail_out = sizeof chunk;
      status = ::deflate(&z, flush);
      out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
    } while (z.avail_out == 0 && status == Z_OK);
    return status;
  };
  int status = Z_OK;
  for (int y = 0; y < image.height && status == Z_OK; ++y) {
    const std::uint8_t* pixels = image.rgba.data() + stride * static_cast<std::size_t>(y);
    // The top row has nothing above it to subtract, so it goes out unfiltered (type 0). The others
    // use type 2, whose difference wraps within a byte: 3 below 10 is stored as 249, and a reader
    // gets 249 + 10 = 259, which is 3 again.
    row[0] = y == 0 ? 0 : 2;
    for (std::size_t i = 0; i < stride; ++i)
      row[i + 1] = y == 0 ? pixels[i] : static_cast<std::uint8_t>(pixels[i] - pixels[i - stride]);
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    status = pump(Z_NO_FLUSH);
  }
  if (status == Z_OK) status = pump(Z_FINISH);
  // Comes before the check, so zlib's memory is released when compression reports a failure too.
  deflateEnd(&z);
  if (status != Z_STREAM_END) throw std::runtime_error("zlib could not compress the picture");
  return out;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Image& image) {
  if (image.width <= 0 || image.height <= 0)
    throw std::invalid_argument("a PNG needs a positive size, not " + std::to_string(image.width) + "x" +
                                std::to_string(image.height));
  // compressedRows finds its rows from the width and height alone, so a shorter buffer would be
  // read past its end.
  if (image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
    throw std::invalid_argument("the picture holds " + std::to_string(image.rgba.size()) + " bytes but " +
                                std::to_string(image.width) + "x" + std::to_string(image.height) + " RGBA needs " +
                                std::to_string(image.width * image.height * 4));
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header;
  putU32(header, static_cast<std::uint32_t>(image.width));
  putU32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  putChunk(out, "IHDR", header);
  putChunk(out, "IDAT", compressedRows(image));
  putChunk(out, "IEND", {});
  return out;
}

std::string writePng(const std::string& path, const Image& image) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = encodePng(image);
  } catch (const std::exception& e) {
    return "screenshot " + path + ": " + e.what();
  }
  // Binary mode matters: a text stream may rewrite line-feed bytes on some platforms and so damage
  // the file.
  std::ofstream file(path, std::ios::binary);
  if (!file) return "screenshot " + path + ": cannot open the file for writing (" + std::strerror(errno) + ")";
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what the stream still holds, so the check after it also catches a write that
  // fails this late.
  file.close();
  if (!file) return "screenshot " + path + ": writing failed (" + std::strerror(errno) + ")";
  return {};
}

// Swaps rows in place from the outside inwards. With 5 rows, 0 trades with 4 and 1 with 3, while
// the middle row stays.
void flipRows(Image& image) {
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(top)),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(top + 1)),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(bottom)));
}

}  // namespace engine::desktop
