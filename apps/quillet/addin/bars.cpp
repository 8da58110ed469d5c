#include <QClipboard>
#include <QGuiApplication>

#include "apps/quillet/addin/connect.h"
#include "apps/quillet/addin/pass_over.h"
#include "apps/quillet/addin/pic_form.h"
#include "platform/desktop/desktop.h"

namespace quillet {
namespace {

constexpr int kButtonWidth = 24;
const QString kFormulaBar = QStringLiteral("Lumo公式");
const QString kExamBar = QStringLiteral("Lumo试题");
const QString kSpecialBar = QStringLiteral("专用工具");

void reportBarFailure(const word::AutomationError& e) {
  desktop::MsgBox(QString::number(e.number()) + QStringLiteral("\r\n") + e.description(),
                  desktop::vbOKOnly, QString());
}

}  // namespace

struct Connect::Bar {
  const QString& name;
  const std::vector<QImage>& faces;
  const QStringList& tips;
  office::CommandBarButtonEvents* members;
  int count;
  bool protectFirst;  // the formula bar sets its protection and place before showing itself
};

void Connect::BuildFormulaBar() {
  buildBar({kFormulaBar, PicForm::btPic(), FormulaTips, xDButton.data(), kFormulaButtons, true});
}

void Connect::BuildExamBar() {
  buildBar({kExamBar, PicForm::tTPic(), ExamTips, tDbutton.data(), kExamButtons, false});
}

void Connect::BuildSpecialToolsBar() {
  buildBar({kSpecialBar, PicForm::zTPic(), SpecialTips, zDbutton.data(), kSpecialButtons, false});
}

// Binds member k to button k of the bar; raises when the bar has fewer buttons.
void Connect::bindButtons(const Bar& bar, const office::CommandBar& commandBar) {
  const office::CommandBarControls controls = commandBar.controls();
  for (int k = 1; k <= bar.count; ++k) bar.members[k - 1].bind(controls.item(k));
}

// An existing bar is only bound again and shown. A bar of the name whose buttons cannot all be
// bound (the user's, or one left short) is deleted and built again, so that no event ever adds
// a second bar of the same name. Failures to find or add the bar are reported; once the bar is
// there, a face or button that fails leaves just that button without it.
void Connect::buildBar(const Bar& bar) {
  office::CommandBars bars;
  bool found = false;
  try {
    bars = office::CommandBars(xDocu);
    for (int i = 1; i <= bars.count(); ++i) {
      const office::CommandBar existing = bars.item(i);
      if (existing.name() != bar.name) continue;
      found = true;
      try {
        bindButtons(bar, existing);
        existing.setEnabled(true);
        existing.setVisible(true);
        existing.setProtection(office::msoBarNoCustomize);
        return;
      } catch (const word::AutomationError&) {
        break;
      }
    }
  } catch (const word::AutomationError& e) {
    reportBarFailure(e);
    return;
  }

  office::CommandBar created;
  if (found) {
    // A failure here goes to the caller, which passes over it.
    bars.item(bar.name).remove();
    created = bars.add(bar.name, true);
  } else {
    try {
      created = bars.add(bar.name, true);
    } catch (const word::AutomationError& e) {
      reportBarFailure(e);
      return;
    }
  }

  QClipboard* clipboard = QGuiApplication::clipboard();
  for (std::size_t i = 0; i < bar.faces.size(); ++i) {
    passOver([&] {
      clipboard->clear();
      clipboard->setImage(bar.faces[i]);
      const office::CommandBarButton button = created.controls().add(true);
      button.setStyle(office::msoButtonIcon);
      button.pasteFace();
      if (int(i) < bar.tips.size()) button.setTooltipText(bar.tips[int(i)]);
      button.setWidth(kButtonWidth);
    });
  }
  passOver([&] {
    if (bar.protectFirst) {
      created.setProtection(office::msoBarNoCustomize);
      created.setPosition(office::msoBarTop);
      created.setEnabled(true);
      created.setVisible(true);
    } else {
      created.setEnabled(true);
      created.setVisible(true);
      created.setProtection(office::msoBarNoCustomize);
      created.setPosition(office::msoBarTop);
    }
  });
  clipboard->clear();
  // A bar left short binds what it has; the members past its end stay unbound.
  const office::CommandBarControls controls = created.controls();
  for (int k = 1; k <= bar.count; ++k) {
    passOver([&] { bar.members[k - 1].bind(controls.item(k)); });
  }
}

void Connect::RemoveBars() {
  for (const QString& name : {kFormulaBar, kExamBar, kSpecialBar}) {
    passOver([&] { office::CommandBars(xDocu).item(name).remove(); });
  }
}

}  // namespace quillet
