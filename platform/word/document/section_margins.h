#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/word/document/kept_part.h"
#include "platform/word/text/story.h"

namespace word::model {

// The kinds of header and footer: the one most pages show, the section's first page's and the
// even pages'.
constexpr int kPrimaryMargin = 1;
constexpr int kFirstPageMargin = 2;
constexpr int kEvenPagesMargin = 3;

// A header or footer: its story, and the part of the file it was read from, with the
// relationship of the main part to it. Saving writes that part back as read while the story is
// unchanged.
struct Margin {
  std::shared_ptr<Story> story;
  std::optional<KeptPart> part;
  KeptRelation relation;
  bool changed = false;
};

// The headers and footers a section has of its own, by kind (1 to 3). Of a kind it has none of,
// its pages show the section before it's, as far back as one has it; a first section without
// one shows none.
struct SectionMargins {
  std::array<std::shared_ptr<Margin>, 3> headers;
  std::array<std::shared_ptr<Margin>, 3> footers;
  // The order a file named them in (footer or not, kind): saving names them in it again.
  std::vector<std::pair<bool, int>> order;

  std::shared_ptr<Margin>& of(bool footer, int kind) {
    return (footer ? footers : headers).at(size_t(kind - 1));
  }
  const std::shared_ptr<Margin>& of(bool footer, int kind) const {
    return (footer ? footers : headers).at(size_t(kind - 1));
  }
};

}  // namespace word::model
