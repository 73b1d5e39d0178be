/*
 * Shows one desktop notification by calling Notify on the session bus and reports whether the call
 * was answered with success. Each call opens a private connection, waits for the answer and closes
 * the connection again, so nothing is kept between calls. Failures are told only by the false
 * result, with no log line.
 */
#include "engine/platform/internal/DesktopNotifier.h"

#include <dbus/dbus.h>

#include <cstdint>
#include <cstdlib>

namespace engine {

bool ShowDesktopNotification(const std::string& title, const std::string& body) {
  // Without a session bus address libdbus would try to launch a bus of its own: a desktop without one
  // has nobody to show a notification anyway.
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr || *address == '\0') return false;
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
  if (bus == nullptr) {
    dbus_error_free(&error);
    return false;
  }
  // By default libdbus ends the process when a connection obtained this way drops; losing the bus
  // must not take the game down.
  dbus_connection_set_exit_on_disconnect(bus, FALSE);
  bool shown = false;
  DBusMessage* call = dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                   "org.freedesktop.Notifications", "Notify");
  if (call != nullptr) {
    const char* app = "Dorvelin";
    const char* icon = "";
    const char* summary = title.c_str();
    const char* text = body.c_str();
    dbus_uint32_t replaces = 0;
    dbus_int32_t timeout = -1;
    DBusMessageIter args;
    DBusMessageIter list;
    dbus_message_iter_init_append(call, &args);
    // The arguments must follow the signature Notify expects, susssasa{sv}i, so even the two empty
    // arrays below are appended. libdbus takes the address of each value, hence the named locals.
    bool ok = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &text);
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &list) &&
         dbus_message_iter_close_container(&args, &list);
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &list) &&
         dbus_message_iter_close_container(&args, &list);
    ok = ok && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
    if (ok) {
      // Holds the calling thread for up to 2000 ms. An error reply comes back as null, so shown
      // stays false.
      DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, 2000, &error);
      if (reply != nullptr) {
        shown = dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
        dbus_message_unref(reply);
      }
      dbus_error_free(&error);
    }
    dbus_message_unref(call);
  }
  // A private connection must be closed by its owner before the last reference goes.
  dbus_connection_close(bus);
  dbus_connection_unref(bus);
  return shown;
}

}  // namespace engine
