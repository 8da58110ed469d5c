#pragma once

#include <unistd.h>

#include <QtGlobal>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

// A benchmark that watches windows on an X server runs itself again on a virtual one of its own
// (xvfb-run) when it has no display, on a screen large enough for the program's windows beside
// the word processor's. Returns only when there is a display already; otherwise the run goes on
// in the new process, or the exit code when xvfb-run cannot be started.
inline int runOnOwnScreenUnlessShown(int argc, char** argv, const char* who) {
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) return -1;
  std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                          const_cast<char*>("-s"),
                          const_cast<char*>("-nolisten tcp -screen 0 1600x1000x24")};
  for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  ::execvp("xvfb-run", args.data());
  std::perror((std::string(who) + ": xvfb-run").c_str());
  return 2;
}

}  // namespace bench
