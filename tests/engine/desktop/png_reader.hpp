// Reads back the PNG files the window writes (8-bit RGBA, filters none and up), so
// tests can look at the pixels; every chunk's CRC is checked.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/desktop/png_writer.hpp"

namespace desktoptest {

// PNG stores numbers with the highest byte first: 00 00 05 00 reads as 5 * 256 = 1280. Widening to
// 32 bits before the shift keeps a high first byte out of the sign bit of an int. at() throws
// std::out_of_range if fewer than four bytes are left.
inline std::uint32_t readU32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b.at(at)} << 24) | (std::uint32_t{b.at(at + 1)} << 16) | (std::uint32_t{b.at(at + 2)} << 8) |
         b.at(at + 3);
}

// Works in three stages: walk the chunks to collect the size and the compressed bytes, inflate
// them in one go, then undo the row filters from top to bottom. A mismatch in signature, CRC,
// format, size or filter throws std::runtime_error, which fails the calling test.
inline engine::desktop::Image decodePng(const std::vector<std::uint8_t>& bytes) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin()))
    throw std::runtime_error("not a PNG signature");
  engine::desktop::Image image;
  std::vector<std::uint8_t> compressed;
  for (std::size_t at = 8; at < bytes.size();) {
    const std::uint32_t length = readU32(bytes, at);
    const std::string type(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + 8));
    const std::uint8_t* data = bytes.data() + at + 8;
    // A chunk is length, type, data, CRC. The CRC covers type and data but not the length, hence
    // the start at + 4 and the 4 added to the count.
    const uLong crc = crc32(0L, bytes.data() + at + 4, length + 4);
    if (crc != readU32(bytes, at + 8 + length)) throw std::runtime_error("bad CRC in chunk " + type);
    if (type == "IHDR") {
      image.width = static_cast<int>(readU32(bytes, at + 8));
      image.height = static_cast<int>(readU32(bytes, at + 12));
      // Bytes 8 and 9 follow the two four-byte sizes and hold the bit depth and the colour type,
      // where 6 means RGBA.
      if (data[8] != 8 || data[9] != 6) throw std::runtime_error("not 8-bit RGBA");
    } else if (type == "IDAT") {
      // One zlib stream may be split over several IDAT chunks, so the pieces are joined before
      // inflating.
      compressed.insert(compressed.end(), data, data + length);
    }
    // The 12 bytes are the length, type and CRC fields; a header with 13 data bytes moves on by
    // 25.
    at += 12 + length;
    if (type == "IEND") break;
  }
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  // Each row has one filter byte before its pixels: a picture 2 wide takes 8 + 1 = 9 bytes a row.
  std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(image.height));
  uLongf size = static_cast<uLongf>(raw.size());
  // uncompress sets size to the bytes it really produced. A stream that is valid but too short
  // returns Z_OK, so the size is compared too.
  if (uncompress(raw.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
      size != raw.size())
    throw std::runtime_error("image data does not inflate to its size");
  image.rgba.resize(stride * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t filter = raw[static_cast<std::size_t>(y) * (stride + 1)];
    const std::uint8_t* in = raw.data() + static_cast<std::size_t>(y) * (stride + 1) + 1;
    std::uint8_t* out = image.rgba.data() + static_cast<std::size_t>(y) * stride;
    for (std::size_t i = 0; i < stride; ++i) {
      // The byte above comes from the finished output, not from raw, so rows must be decoded in
      // order; the first row counts it as 0. The sum wraps at 256: 250 + 10 gives 4.
      const std::uint8_t up = y > 0 ? out[i - stride] : 0;
      if (filter == 0)
        out[i] = in[i];
      else if (filter == 2)
        out[i] = static_cast<std::uint8_t>(in[i] + up);
      else
        throw std::runtime_error("filter " + std::to_string(filter) + " is not read here");
    }
  }
  return image;
}

inline engine::desktop::Image readPng(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return decodePng(bytes);
}

}  // namespace desktoptest
