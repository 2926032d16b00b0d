/*
 * Drives ObSceneController in an engine that is relaunched for each test, with four empty scenes
 * registered so that only the switching itself is under test. The tests cover the pause before a
 * quick load and the input it blocks meanwhile, a load of a name that nobody registered, and the
 * way back from a video to the main scene and out of the app.
 */
#include "engine/storage/preferences.h"
#include "framework/app/ob_list_data_manager.h"
#include "framework/app/ob_scene_controller.h"
#include "framework/ui/ob_base_framework.h"
#include "support/engine_fixture.h"

namespace framework {
namespace {

using namespace engine;

class SceneController : public support::EngineTest {
 protected:
  void SetUp() override {
    Relaunch();
    for (const char* name : {"MainScene", "Activity", "VideoScene", "VideoZone"}) {
      Scenes().Register(name, [](Object&) {});
    }
  }
};

TEST_F(SceneController, AQuickLoadIsHeldBackASecondDuringWhichNothingElseIsHeard) {
  ObSceneController::LoadingGameScene(ContentsNames::BREAD);
  // The first load is still pending here, so this one and the back press below are dropped, and
  // the scene that comes is Activity.
  ObSceneController::LoadingScene("VideoZone");
  Do("back\n wait 0.7");
  EXPECT_TRUE(*ObBaseFramework::isTouchBen);
  EXPECT_EQ(Scenes().CurrentName(), "");
  Wait(2);
  EXPECT_EQ(Scenes().CurrentName(), "Activity");
  EXPECT_FALSE(*ObBaseFramework::isTouchBen);

  EXPECT_EQ(ObListDataManager::GetResourceContentsPath(ResourceTypes::SOUND),
            "gamescenes/games/bread/sounds/");
  EXPECT_TRUE(ObListDataManager::IsGameFirstRun());
  ObListDataManager::SetGameFirstRun();
  EXPECT_FALSE(ObListDataManager::IsGameFirstRun());
  EXPECT_EQ(Preferences().GetInt("games_bread_firstrun"), 1);
}

TEST_F(SceneController, AnUnknownSceneIsLoggedAndBlocksNothing) {
  Scenes().Load("VideoZone");
  Frames();
  ObSceneController::LoadingScene("Nowhere");
  EXPECT_FALSE(ObSceneController::isLoading());
  EXPECT_FALSE(*ObBaseFramework::isTouchBen);
  EXPECT_THAT(LogText(), testing::HasSubstr("Nowhere"));
  Wait(2);
  EXPECT_EQ(Scenes().CurrentName(), "VideoZone");
  ObSceneController::LoadingMainScene();
  Wait(1.5);
  EXPECT_EQ(Scenes().CurrentName(), "MainScene");
}

TEST_F(SceneController, BackClimbsToTheMainSceneWhereOnlyAQuickSecondPressQuits) {
  ObSceneController::LoadingVideoScene(3);
  // The first two presses on the main scene lie 2.5 seconds apart, too far to quit. The second
  // then lies 1.5 seconds before the Hit below, which is close enough.
  Do(R"(until scene VideoScene
        back
        until scene VideoZone
        back
        until scene MainScene
        back
        wait 2.5
        back
        wait 1.5)");
  EXPECT_EQ(Preferences().GetInt("video__index"), 3);
  EXPECT_FALSE(Application().IsQuitting());
  Input().Hit(Key::Back);
  Frames();
  EXPECT_TRUE(Application().IsQuitting());
}

}  // namespace
}  // namespace framework
