/*
 * Keeps the user's answers about permissions as preferences of 0 or 1, and asks with an alert for
 * those not granted. The operating system is not consulted. A refusal is stored but treated like
 * no answer, so the next request asks again.
 */
#include "device/permissions.h"

#include <map>

#include "device/alerts.h"
#include "engine/storage/preferences.h"
#include "engine/storage/translations.h"

namespace device {

using namespace engine;

namespace {

// This is also the list of permissions that the device knows: one without a question here is never
// asked about.
const std::map<std::string_view, std::string_view> questions{
    {permissions::camera, "permission_ask_camera"},
    {permissions::microphone, "permission_ask_microphone"},
    {permissions::storageRead, "permission_ask_storage_read"},
    {permissions::storageWrite, "permission_ask_storage_write"},
};

std::string KeyOf(std::string_view permission) { return std::string("device.").append(permission); }

}  // namespace

bool IsGranted(std::string_view permission) { return Preferences().GetInt(KeyOf(permission)) == 1; }

void RequestPermission(std::string_view permission, std::function<void(bool granted)> done) {
  // From here on `done` can be called without a test.
  if (!done) done = [](bool) {};
  if (IsGranted(permission) || !questions.contains(permission)) return done(IsGranted(permission));

  const auto answer = [key = KeyOf(permission), done](bool granted) {
    Preferences().SetInt(key, granted);
    done(granted);
  };
  // Dismissing the alert reports false but stores nothing, unlike a denial.
  ShowAlert({.message = Translate(questions.at(permission)),
             .ok = {Translate("permission_allow"), std::bind_front(answer, true)},
             .cancel = AlertButton{Translate("permission_deny"), std::bind_front(answer, false)},
             .dismissed = std::bind_front(done, false)});
}

}  // namespace device
