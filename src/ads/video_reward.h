// The rewards a rewarded video can pay, as Game::video_index holds them: the field stays a
// plain int (it is dumped as a number), these name its values. Only videoSuccess grants them.
#pragma once

namespace video_reward {

constexpr int kMeat = 0;        // 50 meat, offered by the not-enough-meat dialog
constexpr int kWeapon0 = 1;     // unlocks the piercing shot
constexpr int kWeapon1 = 2;     // unlocks the double shot
constexpr int kRevive = 3;      // the defeat panel's revive
constexpr int kFullRepair = 4;  // the repair panel's full repair
constexpr int kRecruit = 5;     // the found survivor joins without the meat
constexpr int kNone = 10;       // watched for nothing (help and shop videos)

}  // namespace video_reward
