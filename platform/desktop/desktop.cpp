/*
 * Holds the one table of service pointers that the accessors read, filled with the Qt
 * implementations. ScopedServices overwrites slots in that same table and puts the old ones back,
 * so a replacement is seen by every later services() call.
 */
#include "platform/desktop/desktop.h"

namespace desktop {

namespace {

// The services are built on the first call; the table comes last because it takes their addresses.
Services& current() {
  static QtScreenMetrics screen;
  static QtCursorService cursor;
  static QtTimerService timers;
  static QtMessageBoxService messageBoxes;
  static QtCommonDialogs dialogs;
  static QtWindowServices windows;
  static QtSystemServices system;
  static KeyboardLayouts keyboard;
  static QtClipboardService clipboard;
  static Services services{&screen,  &cursor, &timers,   &messageBoxes, &dialogs,
                           &windows, &system, &keyboard, &clipboard};
  return services;
}

template <typename T>
void replace(T*& slot, T* replacement) {
  if (replacement) {
    slot = replacement;
  }
}

}  // namespace

const Services& services() { return current(); }

// The whole table is copied before a slot changes. Nested scopes must therefore end in reverse
// order, or an older copy would overwrite a newer one.
ScopedServices::ScopedServices(const Services& replacement) : previous_(current()) {
  Services& s = current();
  replace(s.screen, replacement.screen);
  replace(s.cursor, replacement.cursor);
  replace(s.timers, replacement.timers);
  replace(s.messageBoxes, replacement.messageBoxes);
  replace(s.dialogs, replacement.dialogs);
  replace(s.windows, replacement.windows);
  replace(s.system, replacement.system);
  replace(s.keyboard, replacement.keyboard);
  replace(s.clipboard, replacement.clipboard);
}

ScopedServices::~ScopedServices() { current() = previous_; }

}  // namespace desktop
