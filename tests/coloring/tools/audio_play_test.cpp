/*
 * Checks that the sound plays only for a press on the board's collider: the tap at 1.2 lies
 * outside the board, whose places run from 0 to 1, so two taps make one sound.
 */
#include "coloring/tools/audio_play.h"

#include "engine/storage/resources.h"
#include "support/board_fixture.h"
#include "support/sound_record.h"

namespace coloring {
namespace {

using namespace engine;

using AudioPlayTest = support::BoardTest;

TEST_F(AudioPlayTest, SoundsWhenItsColliderIsPressed) {
  PlaceBoard();
  board->Owner().Add<AudioSource>().clip = Resources().Load<const AudioClip>("Sound/02_button");
  board->Owner().Add<AudioPlay>();
  const support::SoundRecord record;
  Tap({0.5f, 1.2f});
  Tap({0.5f, 0.5f});
  EXPECT_EQ(record.Sounds().size(), 1U);
}

}  // namespace
}  // namespace coloring
