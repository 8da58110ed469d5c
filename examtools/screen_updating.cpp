/*
 * Turns screen updating off and on through one held application handle, ignoring a failure of
 * either call, and wraps two Qt application services.
 */
#include "examtools/screen_updating.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "engine/word_step.h"

namespace examtools {

ScreenUpdatingOff::ScreenUpdatingOff(word::Application app) : app_(std::move(app)) {
  engine::step(engine::ignoreError, [&] { app_.setScreenUpdating(false); });
}

ScreenUpdatingOff::~ScreenUpdatingOff() {
  engine::step(engine::ignoreError, [&] { app_.setScreenUpdating(true); });
}

void letMessagesRun() { QCoreApplication::processEvents(); }

void clearSystemClipboard() {
  // clipboard() needs a QGuiApplication; without one nothing is cleared.
  if (qGuiApp) QGuiApplication::clipboard()->clear();
}

}  // namespace examtools
