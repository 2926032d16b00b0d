/*
 * Checks that resources are found by path without extension and by type, that they are shared
 * while in use, and that templates build objects. The first test opens a bundle on a folder of its
 * own; the others provide their resources in code to the app's Resources().
 */
#include "engine/storage/resources.h"

#include "engine/storage/files.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using ResourcesTest = support::EngineTest;

TEST_F(ResourcesTest, FilesAreFoundByPathAndTypeInsideTheirFolderOnly) {
  WriteFile(folder / "bundle/Art/dot.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 3 2'/>");
  WriteFile(folder / "bundle/Art/broken.png", "broken");
  WriteFile(folder / "bundle/note.txt", "hello");
  WriteFile(folder / "secret.txt", "secret");
  ResourceBundle bundle(folder / "bundle");

  // A backslash separates folders just as a slash does.
  const auto sprite = bundle.Load<const Sprite>("Art\\dot");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, "dot");
  // Gives the very same object as before, although it was asked for as const then.
  EXPECT_EQ(bundle.Load<Sprite>("Art/dot"), sprite);
  EXPECT_EQ(bundle.Load<Texture>("Art/dot")->Size(), IVec2(3, 2));
  EXPECT_EQ(*bundle.Load<std::string>("note"), "hello");
  EXPECT_FALSE(bundle.Load<Sprite>("note"));
  EXPECT_FALSE(bundle.Load<Sprite>("Art/broken"));
  // A folder, a way out through the parent and an absolute path. The last two lead to secret.txt,
  // which does exist, so following them would find it.
  for (const std::string& path :
       {std::string("Art"), std::string("../secret"), (folder / "secret").string()}) {
    EXPECT_FALSE(bundle.Exists(path)) << path;
  }
}

TEST_F(ResourcesTest, AProvidedResourceIsMadeAgainOnlyAfterItWasUnloaded) {
  int made = 0;
  Resources().Provide<int>("number", [&made] { return std::make_shared<int>(++made); });
  EXPECT_TRUE(Resources().Exists("number"));
  auto held = Resources().Load<const int>("number");
  // held still uses the object, so it stays and the next Load gives 1 again. Once held is reset it
  // can go, and the factory runs a second time.
  Resources().UnloadUnused();
  EXPECT_EQ(*Resources().Load<int>("number"), 1);
  held.reset();
  Resources().UnloadUnused();
  EXPECT_EQ(*Resources().Load<int>("number"), 2);
}

TEST_F(ResourcesTest, TemplatesBuildObjects) {
  Resources().Provide<Template>("Windows/Popup",
                                Template{"popup", [](Object& popup) { popup.AddChild("ok"); }});
  EXPECT_TRUE(Resources().Instantiate("Windows/Popup", Scenes().Current()));
  EXPECT_TRUE(Scenes().Current().Find("popup/ok"));
  EXPECT_FALSE(Resources().Instantiate("Windows/Missing", Scenes().Current()));
}

}  // namespace
}  // namespace engine
