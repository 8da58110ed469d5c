#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/desktop/event_pump.h"
#include "platform/desktop/xdotool.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"

// After every Qt header: the X11 headers define macros that clash with Qt's names.
#include "platform/desktop/xcb_support.h"

namespace forms {
namespace {

using namespace Qt::StringLiterals;

using desktop::pumpEvents;
using desktop::pumpUntil;

using desktop::ReplyPtr;

// A window manager of the test's own on its own connection to the X server, framing a window the
// way that loses Qt the window's place: the window goes into a frame standing at (0, 0) and is
// moved inside it, the program handles the server's ConfigureNotify while the frame still stands
// there, and then the frame is put where the program asked, which tells the program nothing.
// Real managers do the same in the moment between framing and placing a window; here the moment
// is held open, so that it happens every time.
class FramingManager {
 public:
  FramingManager() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &events);
    // Only one client may redirect the root's children: another manager runs.
    ReplyPtr<xcb_generic_error_t> error(xcb_request_check(connection_, cookie));
    managing_ = !error;
  }
  ~FramingManager() { xcb_disconnect(connection_); }

  bool managing() const { return managing_; }

  // Frames the next window mapped and places it; false when none comes in time.
  bool frameNextWindow() {
    const xcb_window_t client = nextMapRequest();
    if (client == XCB_NONE) return false;
    const ReplyPtr<xcb_get_geometry_reply_t> asked(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, client), nullptr));
    if (!asked) return false;
    const xcb_window_t frame = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, frame, root_, 0, 0, asked->width,
                      asked->height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0,
                      nullptr);
    xcb_reparent_window(connection_, client, frame, 1, 1);
    const uint32_t topLeft[] = {0, 0};
    xcb_configure_window(connection_, client, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, topLeft);
    sync();
    pumpEvents(300);  // the program handles the notify while the frame stands at (0, 0)
    const uint32_t place[] = {uint32_t(asked->x), uint32_t(asked->y)};
    xcb_configure_window(connection_, frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_map_window(connection_, client);
    xcb_map_window(connection_, frame);
    sync();
    return true;
  }

  // Takes the hidden window out of its frame, as a manager does when a window is withdrawn.
  void unframe(const QWidget& window) {
    const xcb_window_t client = xcb_window_t(window.winId());
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, client), nullptr));
    if (!tree || tree->parent == root_) return;
    const QPoint place = placeOf(window);
    xcb_reparent_window(connection_, client, root_, int16_t(place.x()), int16_t(place.y()));
    xcb_destroy_window(connection_, tree->parent);
    sync();
  }

  // Where the window stands on the screen, as the server has it.
  QPoint placeOf(const QWidget& window) {
    const ReplyPtr<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
        connection_,
        xcb_translate_coordinates(connection_, xcb_window_t(window.winId()), root_, 0, 0),
        nullptr));
    return place ? QPoint(place->dst_x, place->dst_y) : QPoint(-1, -1);
  }

 private:
  xcb_window_t nextMapRequest() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
      QCoreApplication::processEvents();  // the program's requests go out
      while (ReplyPtr<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        const int type = event->response_type & 0x7f;
        if (type == XCB_MAP_REQUEST)
          return reinterpret_cast<xcb_map_request_event_t*>(event.get())->window;
        if (type == XCB_CONFIGURE_REQUEST)
          grant(*reinterpret_cast<xcb_configure_request_event_t*>(event.get()));
      }
      QThread::msleep(5);
    }
    return XCB_NONE;
  }
  // Moves or sizes a window not yet framed as its program asks; the stacking is left as it is.
  void grant(const xcb_configure_request_event_t& request) {
    uint16_t mask = 0;
    std::vector<uint32_t> values;
    const auto take = [&](uint16_t field, uint32_t value) {
      if (!(request.value_mask & field)) return;
      mask |= field;
      values.push_back(value);
    };
    take(XCB_CONFIG_WINDOW_X, uint32_t(request.x));
    take(XCB_CONFIG_WINDOW_Y, uint32_t(request.y));
    take(XCB_CONFIG_WINDOW_WIDTH, request.width);
    take(XCB_CONFIG_WINDOW_HEIGHT, request.height);
    if (mask) xcb_configure_window(connection_, request.window, mask, values.data());
  }
  void sync() {
    ReplyPtr<xcb_get_input_focus_reply_t>(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = XCB_NONE;
  bool managing_ = false;
};

// A tool window with a list box, on a real X display whose manager the test plays.
class FormFramedByAManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const QString why = desktop::xdotoolUnavailable(); !why.isEmpty())
      GTEST_SKIP() << why.toStdString();
    manager = std::make_unique<FramingManager>();
    if (!manager->managing())
      GTEST_SKIP() << "A window manager runs on this display; the test must play it.";
    form.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    form.setGeometry(400, 300, 300, 120);
    list.setParent(&form);
    list.setGeometry(30, 40, 160, 24);
    list.setStyle(ComboBox::kDropDownList);
    for (const QString& item : {u"正弦振荡"_s, u"阻尼振荡"_s, u"锯齿"_s}) list.AddItem(item);
  }

  std::unique_ptr<FramingManager> manager;  // outlives the window: its frame holds it
  Form form;
  ComboBox list;
};

// Shown, framed and shown again at another place: each time the window's points map to the
// screen pixels it stands on, so a click at the list's middle opens the list, right under its box.
TEST_F(FormFramedByAManagerTest, ShownWindowKnowsItsPlaceSoTheFirstClickOpensItsList) {
  for (const QPoint at : {QPoint(400, 300), QPoint(700, 520)}) {
    SCOPED_TRACE(at.x());
    form.move(at);
    form.show();
    ASSERT_TRUE(manager->frameNextWindow());
    ASSERT_TRUE(pumpUntil([&] { return form.windowHandle()->isExposed(); }));
    ASSERT_EQ(manager->placeOf(form), at);
    EXPECT_TRUE(pumpUntil([&] { return form.mapToGlobal(QPoint(0, 0)) == at; }))
        << "the program holds " << form.mapToGlobal(QPoint(0, 0)).x() << ","
        << form.mapToGlobal(QPoint(0, 0)).y();

    const QPoint middle = list.mapToGlobal(list.rect().center());
    desktop::runXdotool({u"mousemove"_s, QString::number(middle.x()), QString::number(middle.y())});
    pumpEvents(100);
    desktop::runXdotool({u"click"_s, u"1"_s});
    ASSERT_TRUE(pumpUntil([&] { return list.view()->isVisible(); }, 3000));
    const QRect box(at + list.pos(), list.size());
    const QRect shown = list.view()->window()->geometry();
    EXPECT_LE(std::abs(shown.left() - box.left()), 1);
    EXPECT_LE(std::abs(shown.top() - box.bottom()), box.height());
    list.hidePopup();
    form.hide();
    manager->unframe(form);
    pumpEvents(100);
  }
}

}  // namespace
}  // namespace forms
