#include "engine/word_caption.h"

namespace engine {
namespace {

const QString kCaption = QStringLiteral("Corvane2012-A");

// The word processor's caption before the program named itself there; empty, the word
// processor's own default.
QString& captionBefore() {
  static QString before;
  return before;
}

}  // namespace

void showProgramCaption(const word::Application& app) {
  const QString was = app.caption();
  if (was != kCaption) captionBefore() = was;
  app.setCaption(kCaption);
}

void restoreWordCaption(const word::Application& app) {
  if (app.caption() == kCaption) app.setCaption(captionBefore());
}

}  // namespace engine
