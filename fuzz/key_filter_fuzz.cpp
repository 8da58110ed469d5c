// The chemistry key filter over a box with a line edit's selection rules.
// Input: a flags byte (bit 0: automatic capitals), a caret byte and a
// selection byte, then UTF-8: the box's text, a NUL, and the keys typed one
// after the other.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "engine/fake_text_box.h"
#include "engine/key_filter.h"
#include "engine/shared_state.h"
#include "platform/desktop/cp936.h"

namespace {

// Long enough for every look-back of the filter, short enough to stay fast.
constexpr int kMaxChars = 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data) + 3, size - 3);
  const qsizetype nul = input.indexOf(QChar(0));
  const QString text = input.left(nul).left(kMaxChars);
  const QString keys = nul < 0 ? QString() : input.mid(nul + 1).left(kMaxChars);

  engine::shared() = engine::SharedState{};
  engine::shared().AutoUpperCase = data[0] & 1;
  engine::FakeTextBox box(text, data[1] % (text.size() + 1), data[2]);
  for (const char32_t key : keys.toUcs4()) {
    const int code = desktop::cp936Code(key);
    const int returned = engine::FilterChemKey(box, code);
    engine::InsertFilteredKey(box, returned, code, QString::fromUcs4(&key, 1));
  }
  return 0;
}
