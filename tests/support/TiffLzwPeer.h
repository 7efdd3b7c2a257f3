#pragma once
// libtiff as an independent LZW implementation: a one-strip 8-bit grayscale image held in
// memory, whose raw strip bytes are exactly the LZW-coded data. Users link libtiff-4.
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace lorvane::test {

// A TIFF file in memory, for TIFFClientOpen.
class TiffMemoryFile {
 public:
  std::vector<std::uint8_t> bytes;

  TIFF* Open(const char* mode) {
    position_ = 0;
    return TIFFClientOpen("memory", mode, this, &ReadProc, &WriteProc, &SeekProc, &CloseProc,
                          &SizeProc, &MapProc, &UnmapProc);
  }

 private:
  static TiffMemoryFile& Self(thandle_t h) { return *static_cast<TiffMemoryFile*>(h); }
  static tmsize_t ReadProc(thandle_t h, void* buffer, tmsize_t size) {
    TiffMemoryFile& f = Self(h);
    const std::size_t n = std::min(static_cast<std::size_t>(size),
                                   f.bytes.size() - std::min(f.position_, f.bytes.size()));
    std::copy_n(f.bytes.data() + f.position_, n, static_cast<std::uint8_t*>(buffer));
    f.position_ += n;
    return static_cast<tmsize_t>(n);
  }
  static tmsize_t WriteProc(thandle_t h, void* buffer, tmsize_t size) {
    TiffMemoryFile& f = Self(h);
    const auto n = static_cast<std::size_t>(size);
    if (f.bytes.size() < f.position_ + n) f.bytes.resize(f.position_ + n);
    std::copy_n(static_cast<const std::uint8_t*>(buffer), n, f.bytes.data() + f.position_);
    f.position_ += n;
    return size;
  }
  static toff_t SeekProc(thandle_t h, toff_t offset, int whence) {
    TiffMemoryFile& f = Self(h);
    if (whence == SEEK_SET) f.position_ = offset;
    if (whence == SEEK_CUR) f.position_ += offset;
    if (whence == SEEK_END) f.position_ = f.bytes.size() + offset;
    return f.position_;
  }
  static int CloseProc(thandle_t) { return 0; }
  static toff_t SizeProc(thandle_t h) { return Self(h).bytes.size(); }
  static int MapProc(thandle_t h, void** base, toff_t* size) {
    *base = Self(h).bytes.data();
    *size = Self(h).bytes.size();
    return 1;
  }
  static void UnmapProc(thandle_t, void*, toff_t) {}

  std::size_t position_ = 0;
};

// Collects libtiff's errors and warnings while it lives.
class TiffMessages {
 public:
  TiffMessages() {
    Text().clear();
    previousError_ = TIFFSetErrorHandler(&Collect);
    previousWarning_ = TIFFSetWarningHandler(&Collect);
  }
  ~TiffMessages() {
    TIFFSetErrorHandler(previousError_);
    TIFFSetWarningHandler(previousWarning_);
  }
  const std::string& Get() const { return Text(); }

 private:
  static std::string& Text() {
    static std::string text;
    return text;
  }
  static void Collect(const char* module, const char* format, va_list args) {
    char line[512];
    std::vsnprintf(line, sizeof line, format, args);
    Text() += std::string(module ? module : "") + ": " + line + "\n";
  }
  TIFFErrorHandler previousError_;
  TIFFErrorHandler previousWarning_;
};

inline void SetGrayStripFields(TIFF* tif, std::size_t size) {
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(size));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 1u);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 1u);
}

// A TIFF whose single strip is data, compressed by libtiff (data must not be empty).
inline TiffMemoryFile WriteTiffWithLibtiffLzw(std::span<const std::uint8_t> data) {
  TiffMemoryFile file;
  TIFF* tif = file.Open("w");
  SetGrayStripFields(tif, data.size());
  TIFFWriteEncodedStrip(tif, 0, const_cast<std::uint8_t*>(data.data()),
                        static_cast<tmsize_t>(data.size()));
  TIFFClose(tif);
  return file;
}

// The raw strip of a TIFF: its LZW-coded data.
inline std::vector<std::uint8_t> ReadRawStrip(TiffMemoryFile& file) {
  TIFF* tif = file.Open("r");
  if (!tif) return {};
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(TIFFRawStripSize(tif, 0)));
  raw.resize(static_cast<std::size_t>(std::max<tmsize_t>(
      0, TIFFReadRawStrip(tif, 0, raw.data(), static_cast<tmsize_t>(raw.size())))));
  TIFFClose(tif);
  return raw;
}

inline std::vector<std::uint8_t> LibtiffLzwEncode(std::span<const std::uint8_t> data) {
  TiffMemoryFile file = WriteTiffWithLibtiffLzw(data);
  return ReadRawStrip(file);
}

// A TIFF of size pixels whose strip is the given coded bytes, unchanged.
inline TiffMemoryFile WriteTiffWithRawStrip(std::span<const std::uint8_t> coded, std::size_t size) {
  TiffMemoryFile file;
  TIFF* tif = file.Open("w");
  SetGrayStripFields(tif, size);
  TIFFWriteRawStrip(tif, 0, const_cast<std::uint8_t*>(coded.data()),
                    static_cast<tmsize_t>(coded.size()));
  TIFFClose(tif);
  return file;
}

// Decodes the strip into out (its size is the image's); the count libtiff reports, -1 on error.
inline tmsize_t ReadEncodedStrip(TiffMemoryFile& file, std::span<std::uint8_t> out) {
  TIFF* tif = file.Open("r");
  if (!tif) return -1;
  const tmsize_t got = TIFFReadEncodedStrip(tif, 0, out.data(), static_cast<tmsize_t>(out.size()));
  TIFFClose(tif);
  return got;
}

}  // namespace lorvane::test
