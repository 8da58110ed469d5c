#include "engine/db_password.h"

#include <array>

namespace engine {
namespace {

// All codes are ASCII, so each is the same character in every ANSI code page.
constexpr std::array<char16_t, 16> kCodes = {75, 118, 56, 35, 81, 109, 50, 33,
                                             84, 122, 53, 38, 82, 119, 55, 64};

QString passwordFromCodes() {
  QString password;
  for (const char16_t code : kCodes) password += QChar(code);
  return password;
}

}  // namespace

QString GetDbPassword() { return passwordFromCodes(); }

QString BuildDbPassword() { return passwordFromCodes(); }

}  // namespace engine
