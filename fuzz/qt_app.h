#pragma once

namespace fuzz {

// Creates the one application object of the run, on the offscreen platform:
// the harnesses measure text and decode pictures but show nothing. It lives
// until the process ends.
void startQtApp();

}  // namespace fuzz
