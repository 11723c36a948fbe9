/*
 * Saves a signal as 16-bit WAV or as Ogg Vorbis through libsndfile. One routine writes the samples
 * of both in blocks. An Ogg file is then read back whole, and its pages are given a constant
 * serial number and a new checksum.
 */
#include "sounds/files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <numeric>
#include <stdexcept>

#include <ogg/ogg.h>
#include <sndfile.hh>

namespace bake::sound {
namespace {

namespace fs = std::filesystem;

void require_written(bool written, const fs::path& path) {
  if (!written) throw std::runtime_error("cannot write " + path.string());
}

void write(const fs::path& path, const Signal& signal, int format) {
  // The Vorbis encoder keeps each block that it is given on the stack.
  constexpr int kBlock = 4096;
  SndfileHandle file(path.string(), SFM_WRITE, format, 1, kRate);
  // The last block may be shorter, and an empty signal writes no block at all.
  for (int start = 0; start < signal.size(); start += kBlock) {
    const int count = std::min(kBlock, signal.size() - start);
    require_written(file.write(&signal.samples()[start], count) == count, path);
  }
}

// libsndfile stamps each page of an Ogg stream with a serial number drawn from the clock.
void fix_serial_number(const fs::path& path) {
  constexpr int kSerialAt = 14;
  constexpr int kSerialBytes = 4;
  constexpr int kSegmentCountAt = 26;

  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(file), {});
  for (std::size_t start = 0; start + kSegmentCountAt < bytes.size();) {
    unsigned char* header = &bytes[start];
    unsigned char* segment_sizes = header + kSegmentCountAt + 1;
    unsigned char* body = segment_sizes + header[kSegmentCountAt];
    // The segment sizes add up to the body: two of 255 and 10 give a header of 29 bytes and a body
    // of 265.
    ogg_page page = {header, body - header, body, std::accumulate(segment_sizes, body, 0L)};
    start += page.header_len + page.body_len;
    // Has to precede the checksum, which reads the whole body.
    require_written(start <= bytes.size(), path);
    std::fill_n(header + kSerialAt, kSerialBytes, 1);
    // The checksum covers the serial number, so it is set after it; decoders drop pages whose
    // checksum does not match.
    ogg_page_checksum_set(&page);
  }
  // The length is unchanged, so writing from the start replaces the old bytes exactly.
  file.seekp(0);
  std::ranges::copy(bytes, std::ostreambuf_iterator<char>(file));
  require_written(file.flush().good(), path);
}

}  // namespace

void write_wav(const fs::path& path, const Signal& signal) {
  write(path, signal, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

void write_ogg(const fs::path& path, const Signal& signal) {
  write(path, signal, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
  // By now the writer's handle is gone and the file is closed and complete.
  fix_serial_number(path);
}

}  // namespace bake::sound
