/*
 * Ties the name of each shell window to a function that makes it. Defining creates no window: the
 * registry calls the function when a window is first wanted, and a later definition under the same
 * name takes its place, as a test may do to watch a window being created.
 */
#include "shell/shell_windows.h"

#include "platform/forms/form_registry.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/hlp.h"
#include "shell/msg_a.h"
#include "shell/msg_b.h"
#include "shell/rege_code_form.h"
#include "shell/reger0.h"
#include "shell/setwxtool.h"
#include "shell/set_wx.h"
#include "shell/start_d.h"
#include "shell/start_d0.h"
#include "shell/tk_butn.h"
#include "shell/tools.h"
#include "shell/topice.h"
#include "shell/topice2.h"
#include "shell/yj_butn.h"
#include "shell/ympb.h"
#include "shell/zdybutn.h"

namespace shell {
namespace {

// T needs a kFormName and a constructor without arguments.
template <class T>
void defineWindow(forms::FormRegistry& registry) {
  registry.define(QString::fromLatin1(T::kFormName), [] { return new T; });
}

}  // namespace

void defineShellWindows(forms::FormRegistry& registry, bool anotherCopyRuns) {
  // Written out because this constructor takes an argument, captured by value since the function
  // runs after defineShellWindows has returned.
  registry.define(QString::fromLatin1(startD0::kFormName),
                  [anotherCopyRuns] { return new startD0(anotherCopyRuns); });
  defineWindow<startD>(registry);
  defineWindow<MsgB>(registry);
  defineWindow<Tools>(registry);
  defineWindow<hlp>(registry);
  defineWindow<SetWx>(registry);
  defineWindow<YjButn>(registry);
  defineWindow<TkButn>(registry);
  defineWindow<Zdybutn>(registry);
  defineWindow<RegeCodeForm>(registry);
  defineWindow<Topice>(registry);
  defineWindow<Topice2>(registry);
  defineWindow<YMPB>(registry);
  defineWindow<reger0>(registry);
  defineWindow<MsgA>(registry);
  defineWindow<Form1>(registry);
  defineWindow<Form2>(registry);
  defineWindow<Setwxtool>(registry);
}

}  // namespace shell
