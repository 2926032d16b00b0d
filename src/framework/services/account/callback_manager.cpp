/*
 * Turns the text messages of the account library into typed results and hands each to the callback
 * that waits for it. A request first stores its callback under a fresh identifier; the reply bears
 * that identifier, and the handler for its kind parses it, takes the callback out of the table and
 * runs it. MembershipCallbackReceiver subscribes the handlers, so it has to exist before a request
 * is made.
 */
#include "framework/services/account/callback_manager.h"

#include <nlohmann/json.hpp>

#include "device/accounts/account_library.h"
#include "device/random.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "framework/services/json_values.h"

namespace framework {

using namespace engine;
using nlohmann::json;

namespace {

struct JsonConstant {
  static constexpr auto JSON_IDENTIFIER = "identifier";
  static constexpr auto JSON_VALUE = "value";
  static constexpr auto JSON_RESULT = "result";
  static constexpr auto JSON_STATUS = "status";
};

// The parser's own complaint would quote the text, and with it a token, in the log. A reply nested so deeply
// that writing it to the log would exhaust the stack is refused too.
json ParseReply(const std::string& text) {
  if (!IsJsonObject(text)) throw std::invalid_argument("A reply of the account library is not a JSON object");
  return json::parse(text);
}

// The value is itself JSON text inside a string, as in
// {"identifier":"a","value":"{\"success\":true}"}, and needs a second parse. A missing value
// becomes "{}", which then reads as no success and an empty token.
struct CallbackPayload {
  explicit CallbackPayload(const std::string& message) {
    const json envelope = ParseReply(message);
    identifier = envelope.value(JsonConstant::JSON_IDENTIFIER, "");
    value = envelope.value(JsonConstant::JSON_VALUE, "{}");
  }

  std::string identifier;
  std::string value;
};

// Reads a reply whose value is one member, which goes into `Data`'s field of that name.
template <class Data, auto field>
class ResultMaker {
 public:
  ResultMaker(const std::string& message, const char* member) : member_(member) { Init(message); }

  Data data;

 private:
  void Init(const std::string& message) {
    const json reply = ParseReply(message);
    // With fewer than two members the reply cannot hold both identifier and value, so the data
    // keeps its defaults. Its identifier is then the word "identifier", which matches no generated
    // key, and the answer is dropped.
    if (reply.size() > 1) ProcessOwnedItemData(reply);
  }

  void ProcessOwnedItemData(const json& reply) {
    LogInfo("ProcessOwnedItemData start {}", reply.dump());
    for (const auto& [name, content] : reply.get_ref<const json::object_t&>()) {
      LogInfo("JSON_IDENTIFIER {}", name);
      if (name == JsonConstant::JSON_IDENTIFIER && content.is_string()) data.identifier = content;
      if (name == JsonConstant::JSON_VALUE) ReadValue(content.is_string() ? ParseReply(content) : content);
    }
  }

  void ReadValue(const json& value) {
    if constexpr (std::same_as<Data, StatusResultData>) LogInfo("statusResultData.Status {}", data.status);
    // The field's present value is the fallback: a reply without the member gives -1 for a status
    // and false for a boolean.
    data.*field = value.value(member_, data.*field);
  }

  const char* member_;
};

using BooleanResultMaker = ResultMaker<BooleanResultData, &BooleanResultData::result>;
using StatusResultMaker = ResultMaker<StatusResultData, &StatusResultData::status>;

template <class Callback>
std::string Add(std::map<std::string, Callback>& table, Callback callback) {
  return table.emplace(device::RandomGuid(), std::move(callback)).first->first;
}

template <class Result>
void Answer(std::map<std::string, ResultCallback<Result>>& table, const std::string& identifier,
            const Result& result) {
  // The entry leaves the table before its callback runs, so a callback runs at most once and may
  // itself add a new request. An unknown identifier yields an empty node, and an empty callback is
  // removed without a call.
  const auto waiting = table.extract(identifier);
  if (waiting && waiting.mapped()) waiting.mapped()(result);
}

}  // namespace

std::string CallbackManager::AddAction(AccountCallback callback) {
  return Add(*actions, std::move(callback));
}

std::string CallbackManager::AddBooleanResultAction(BooleanCallback callback) {
  return Add(*actionsBooleanResult, std::move(callback));
}

std::string CallbackManager::AddStatusResultAction(StatusCallback callback) {
  return Add(*actionsStatusResult, std::move(callback));
}

void CallbackManager::KOVCallback(const std::string& message) {
  LogInfo("OnKOVCallback");
  const CallbackPayload payload(message);
  const json value = ParseReply(payload.value);
  Answer(*actions, payload.identifier, {value.value("success", false), value.value("accessToken", "")});
}

void CallbackManager::AndroidKOVCallback(const std::string& message) {
  LogInfo("OnAndroidKOVCallback");
  Answer(*actionsForAndroidKOV, CallbackPayload(message).identifier, {});
}

void CallbackManager::OnBooleanResultCallback(const std::string& message) {
  // Text shorter than "{}" cannot be an object; it is ignored here, where ParseReply would throw.
  if (message.size() < 2) return;
  const BooleanResultMaker maker(message, JsonConstant::JSON_RESULT);
  Answer(*actionsBooleanResult, maker.data.identifier, maker.data);
}

void CallbackManager::OnStatusResultCallback(const std::string& message) {
  if (message.size() < 2) return;
  const StatusResultMaker maker(message, JsonConstant::JSON_STATUS);
  Answer(*actionsStatusResult, maker.data.identifier, maker.data);
}

MembershipCallbackReceiver& MembershipCallbackReceiver::instance() {
  // Nothing is assigned here: the return relies on Awake having set instance_ by the time Add is
  // done.
  if (!instance_) Scenes().Persistent().AddChild("TaviskID").Add<MembershipCallbackReceiver>();
  return *instance_;
}

void MembershipCallbackReceiver::Awake() {
  // A second receiver removes its object before it subscribes. Otherwise one closing of the
  // more-apps page would raise its event twice.
  if (instance_) return Owner().Destroy();
  instance_ = this;
  Owner().KeepAcrossScenes();

  device::AccountLibrary& library = device::Accounts();
  library.accountReply.Subscribe(*this, CallbackManager::KOVCallback);
  library.booleanReply.Subscribe(*this, CallbackManager::OnBooleanResultCallback);
  library.statusReply.Subscribe(*this, CallbackManager::OnStatusResultCallback);
  library.moreAppsClosed.Subscribe(*this, MembershipEventManager::MoreAppsCloseCallback);
}

}  // namespace framework
