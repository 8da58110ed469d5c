// libFuzzer's custom mutator for harnesses whose input is a zip package
// (.docx, .dot): it changes the bytes of one part and packs them again, so
// that the mutations reach the XML readers instead of failing the zip's
// checksums. Input that is no zip is mutated as it is.
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

// How much one mutation may grow a part.
constexpr size_t kGrowth = 256;

struct ZipDiscard {
  void operator()(zip_t* zip) const { zip_discard(zip); }
};
struct SourceFree {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// The whole content of entry `index`; false when it cannot be unpacked.
bool readEntry(zip_t* zip, zip_uint64_t index, std::vector<uint8_t>& bytes) {
  zip_file_t* file = zip_fopen_index(zip, index, 0);
  if (!file) return false;
  uint8_t buffer[16 * 1024];
  zip_int64_t n = 0;
  while ((n = zip_fread(file, buffer, sizeof buffer)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + n);
  return zip_fclose(file) == 0 && n == 0;
}

// Packs the archive and copies it over `data`; 0 when it does not fit.
size_t pack(zip_t* zip, zip_source_t* memory, uint8_t* data, size_t maxSize) {
  if (zip_close(zip) != 0) {
    zip_discard(zip);
    return 0;
  }
  if (zip_source_open(memory) != 0) return 0;
  zip_source_seek(memory, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(memory);
  zip_source_seek(memory, 0, SEEK_SET);
  const bool fits =
      size > 0 && size_t(size) <= maxSize && zip_source_read(memory, data, size) == size;
  zip_source_close(memory);
  return fits ? size_t(size) : 0;
}

size_t mutatePart(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  zip_error_t error;
  zip_error_init(&error);
  // The archive reads a copy, which it owns: packing writes over `data`.
  void* input = std::malloc(size ? size : 1);
  std::memcpy(input, data, size);
  std::unique_ptr<zip_source_t, SourceFree> memory(
      zip_source_buffer_create(input, size, 1, &error));
  if (!memory) {
    std::free(input);
    return 0;
  }
  std::unique_ptr<zip_t, ZipDiscard> zip(zip_open_from_source(memory.get(), 0, &error));
  zip_error_fini(&error);
  if (!zip) return 0;
  zip_source_keep(memory.get());  // the archive owns a reference too
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  if (count <= 0) return 0;
  const zip_uint64_t index = seed % count;
  std::vector<uint8_t> part;
  if (!readEntry(zip.get(), index, part)) return 0;
  const size_t oldSize = part.size();
  part.resize(oldSize + kGrowth);
  const size_t newSize = LLVMFuzzerMutate(part.data(), oldSize, part.size());
  // The archive frees the replacement's bytes when it is done with them.
  void* bytes = std::malloc(newSize ? newSize : 1);
  std::memcpy(bytes, part.data(), newSize);
  zip_source_t* replacement = zip_source_buffer(zip.get(), bytes, newSize, 1);
  if (!replacement) {
    std::free(bytes);
    return 0;
  }
  if (zip_file_replace(zip.get(), index, replacement, 0) != 0) {
    zip_source_free(replacement);
    return 0;
  }
  zip_set_file_compression(zip.get(), index, ZIP_CM_DEFLATE, 1);
  return pack(zip.release(), memory.get(), data, maxSize);
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
  if (const size_t packed = mutatePart(data, size, maxSize, seed)) return packed;
  return LLVMFuzzerMutate(data, size, maxSize);
}
