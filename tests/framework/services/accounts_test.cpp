/*
 * Checks how replies from the account service find their callbacks and how the account pages are
 * guarded. A callback is added first and yields an identifier; a reply is JSON that carries this
 * identifier and a value, itself JSON written as text. The page tests drive ObKOVWrapper and the
 * event links, and read the outcome from what is visible on screen.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/translations.h"
#include "engine/ui/text.h"
#include "framework/services/account/callback_manager.h"
#include "framework/services/account/membership_manager.h"
#include "framework/services/account/ob_kov_wrapper.h"
#include "framework/services/events/ob_event_popup_action.h"
#include "framework/ui/ob_native_popup_controller.h"
#include "scenes/device/device_screens.h"
#include "support/engine_fixture.h"

namespace framework {
namespace {

using namespace engine;
using namespace testing;

class Accounts : public support::EngineTest {
 protected:
  void SetUp() override {
    Relaunch();
    scenes::RegisterMessages();
    scenes::RegisterAccountScreens();
  }

  // Answers the gate's question, or a wrong one.
  void AnswerGate(bool rightly) {
    const std::string question = Visible("gate-question").Require<Text>().text;
    // The question must start with a number, where stoi stops at the first character that is no
    // digit. The sign × takes two bytes in UTF-8 and the space one, so for "7 × 8" find gives 2
    // and the second factor starts at byte 5.
    const int product = std::stoi(question) * std::stoi(question.substr(question.find("× ") + 3));
    Do("type " + std::to_string(rightly ? product : product + 1) + "\ntap gate-ok");
  }
};

TEST_F(Accounts, EachReplyRunsOnlyTheCallbackOfItsOwnRequestAndOnlyOnce) {
  std::vector<std::string> heard;
  const std::string first =
      CallbackManager::AddAction([&](const auto& r) { heard.push_back("1 " + r.AccessToken()); });
  const std::string second =
      CallbackManager::AddAction([&](const auto& r) { heard.push_back("2 " + r.AccessToken()); });
  EXPECT_NE(first, second);
  const auto reply = [](const std::string& id, const std::string& token) {
    return nlohmann::json{{"identifier", id},
                          {"value", nlohmann::json{{"success", true}, {"accessToken", token}}.dump()}}
        .dump();
  };
  // The second request is answered first to show that the identifier decides, not the order. Its
  // repeat and the unknown identifier find no callback, so neither is heard.
  CallbackManager::KOVCallback(reply(second, "b"));
  CallbackManager::KOVCallback(reply(second, "again"));
  CallbackManager::KOVCallback(reply("unknown", "c"));
  CallbackManager::KOVCallback(reply(first, "a"));
  EXPECT_THAT(heard, ElementsAre("2 b", "1 a"));
  EXPECT_THAT(LogText(), Not(HasSubstr("again")));

  std::vector<int> results;
  const std::string gate =
      CallbackManager::AddBooleanResultAction([&](const auto& r) { results.push_back(r.result); });
  const std::string logout =
      CallbackManager::AddStatusResultAction([&](const auto& r) { results.push_back(r.status); });
  // Neither the cut-off text nor the reply without a value throws or uses up the callback. The
  // complete reply after them still reaches it and adds true as 1.
  CallbackManager::OnBooleanResultCallback("{");
  CallbackManager::OnBooleanResultCallback(nlohmann::json{{"identifier", gate}}.dump());
  CallbackManager::OnBooleanResultCallback(
      nlohmann::json{{"identifier", gate}, {"value", R"({"result": true})"}}.dump());
  CallbackManager::OnStatusResultCallback(
      nlohmann::json{{"identifier", logout}, {"value", R"({"status": 7})"}}.dump());
  EXPECT_THAT(results, ElementsAre(1, 7));
  EXPECT_THROW(CallbackManager::OnStatusResultCallback("not json"), std::invalid_argument);
}

TEST_F(Accounts, AReplyNestedTooDeeplyIsRefusedLikeOneThatIsNoJson) {
  // The brackets are balanced, so the text is well-formed JSON 1048576 levels deep, and the
  // refusal is due to its depth alone.
  constexpr std::size_t depth = 1 << 20;
  const std::string reply =
      R"({"identifier": "a", "value": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
  for (const auto callback :
       {&CallbackManager::KOVCallback, &CallbackManager::AndroidKOVCallback,
        &CallbackManager::OnBooleanResultCallback, &CallbackManager::OnStatusResultCallback}) {
    EXPECT_THROW(callback(reply), std::invalid_argument);
  }
}

TEST_F(Accounts, ThePagesOpenOnlyForWhoeverPassesTheGate) {
  ObKOVWrapper::OpenTerms();
  Frames();
  // Tapping about runs past any answer.
  Do("tap gate-5\ntap gate-5\ntap gate-5\ntap gate-5\ntap gate-5\ntap gate-5");
  EXPECT_EQ(Visible("gate-answer").Require<Text>().text, "55555");
  Do("tap gate-ok");
  // With the 55555 above these make three wrong answers, after which the gate closes without
  // opening the page.
  AnswerGate(false);
  AnswerGate(false);
  Frames(2);
  EXPECT_FALSE(IsVisible("gate-question"));
  EXPECT_FALSE(IsVisible("document"));

  ObKOVWrapper::OpenPrivacyPolicy();
  Frames();
  AnswerGate(true);
  Frames(2);
  EXPECT_TRUE(IsVisible("document"));
}

TEST_F(Accounts, AnEventLinkOpensSignInFirstAndNothingOffline) {
  // This puts the handler into selfURLSchemeAction, so it has to run before the link is followed.
  ObKOVEventPopupAction::RegistAction();
  (*ObEventPopupAction::selfURLSchemeAction)("pomberry://open?action=signuppopup&action=loginpopup");
  Frames(2);
  // The link names signuppopup first, yet the sign-in page is the one that opens, so the order
  // within the link does not decide.
  EXPECT_EQ(Visible("signIn/dialog/header/title").Require<Text>().text, "Sign in");
  EXPECT_FALSE(IsVisible("signUp"));
  Do("tap account-close");

  ObKOVEventPopupAction::KOVAction("pomberry://open?action=signuppopup");
  Frames(2);
  EXPECT_TRUE(IsVisible("signUp"));
  Do("tap account-close");

  Do("offline");
  ObKOVWrapper::OnLoginPage();
  Frames(2);
  EXPECT_FALSE(IsVisible("signIn"));
  // The alert shows the translation with its line breaks put in, so the expected text takes the
  // same step.
  EXPECT_EQ(Visible("alert-message").Require<Text>().text,
            WithLineBreaks(Translate("network_not_connected")));
}

}  // namespace
}  // namespace framework
